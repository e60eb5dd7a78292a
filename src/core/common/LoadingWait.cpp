/*
 * Puts a loading overlay on a parent and takes it away when the errand ends or its time runs out.
 * The wait owns a record of the overlay, and the overlay's timer holds that record weakly, so a
 * timer that outlives its wait removes just its own layer.
 */
#include "core/common/LoadingWait.h"

#include "core/common/CommonLoadingLayer.h"
#include "core/common/CommonModuleUtils.h"

namespace zx {

// Only the wait holds it, so that the overlay's time-out can tell whether the wait is still there.
struct LoadingWait::Shown {
    LoadingWait* wait;
    engine::WeakRef<CommonLoadingLayer> layer;
    std::function<void()> onGiveUp;
};

void LoadingWait::show(engine::Node* parent, Options options) {
    // Drops the old record, so the old overlay's timer can no longer give up the new wait.
    end();
    if (!parent)
        return;
    CommonLoadingLayer* layer = CommonModuleUtils::getLoadingLayer();
    layer->setConsumeBackKey(options.consumeBackKey);
    m_shown = std::make_shared<Shown>(Shown{this, layer, std::move(options.onGiveUp)});
    layer->timers().after(options.timeoutSeconds,
                          [shown = std::weak_ptr<Shown>(m_shown), layer = engine::WeakRef<CommonLoadingLayer>(layer)] {
                              if (const auto waiting = shown.lock(); waiting && waiting->layer == layer)
                                  waiting->wait->giveUp();
                              else if (layer)
                                  layer->removeFromParent();
                          });
    parent->addChild(layer);
}

void LoadingWait::end() {
    if (const auto shown = std::exchange(m_shown, nullptr); shown && shown->layer)
        shown->layer->removeFromParent();
}

bool LoadingWait::isShown() const {
    return m_shown && m_shown->layer;
}

void LoadingWait::giveUp() {
    // This copy keeps the callback alive after end() clears the member, even if the callback shows
    // a new overlay or destroys the wait.
    const auto shown = m_shown;
    if (!shown)
        return;
    end();
    engine::invokeCopy(shown->onGiveUp);
}

} // namespace zx
