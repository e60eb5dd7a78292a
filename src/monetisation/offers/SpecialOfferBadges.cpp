/*
 * Builds a badge from its layout and plays it through: Appear, then Idle or the two Attention
 * sections, then Disappear. The end of one section starts the next, and the event callback hears
 * of the stages in between. A one-second timer meanwhile counts down the time shown.
 */
#include "monetisation/offers/SpecialOfferBadges.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/TextUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/SoundsHandler.h"
#include "engine/animation/Layout.h"
#include "monetisation/offers/OfferGutter.h"

namespace zx {

// Members are built in declared order: the layout is added before its timeline runs, and m_panel
// exists before the label looked up in it.
ISpecialOfferBadge::ISpecialOfferBadge(const SpecialOfferDataModel& offer, const Look& look)
    : m_offer(offer),
      m_panel(ui::addScreenLayout(this, look.layoutFile)->require("leftCenter")->require(look.panel)),
      m_timeline(engine::runTimeline(this, look.layoutFile)),
      m_timeLabel(m_panel, "time"),
      m_timeLeft(static_cast<double>(offer.getTimeLeft())) {
    setName("SpecialOfferBadge");
    OfferGutter::place(m_panel->parent(), OfferGutter::kBadgeY);
    ui::setText(m_panel, "title", localized(look.titleKey));
    ui::setText(m_panel, "multiplyCount", "x" + TextUtils::formatWithCommas(offer.values.multiplier));
    showTimeLeft();
}

void ISpecialOfferBadge::show(engine::Node* host, bool attention, float speed) {
    SoundsHandler::playSfx("fx-popup");
    host->addChild(this);
    timers().every("countdown", 1, [this](double elapsed) { onUpdate(elapsed); });
    m_timeline->setSpeed(speed);
    m_timeline->playThen("Appear", [this, attention] {
        _callCallback(SpecialOfferBadgeEvent::Shown);
        // A layout without Attention_idle takes the quiet path: Shown and Hidden are still
        // reported, AttentionStarted and AttentionEnded are not.
        if (attention && m_timeline->hasSection("Attention_idle"))
            m_timeline->playThen("Attention_idle", [this] { drawAttention(); });
        else
            m_timeline->playThen("Idle", [this] { _hide(); });
    });
}

void ISpecialOfferBadge::showTimeLeft() {
    // Rounds to whole seconds and stops at zero: 59.6 counts as 60, and -2 as 0 when the badge
    // outlasts its offer.
    m_timeLabel.setText(CommonModuleUtils::getFormattedTimeString(std::llround(std::max(m_timeLeft, 0.0))));
}

void ISpecialOfferBadge::onUpdate(double elapsed) {
    showTimeLeft();
    m_timeLeft -= elapsed;
}

void ISpecialOfferBadge::drawAttention() {
    _callCallback(SpecialOfferBadgeEvent::AttentionStarted);
    m_timeline->playThen("Attention_glow", [this] {
        _callCallback(SpecialOfferBadgeEvent::AttentionEnded);
        _hide();
    });
}

void ISpecialOfferBadge::_hide() {
    m_timeline->playThen("Disappear", [this] {
        // Reported while the badge is still in the scene. Removal comes last because it may
        // release the badge.
        _callCallback(SpecialOfferBadgeEvent::Hidden);
        removeFromParent();
    });
}

} // namespace zx
