/*
 * Waits for a full-screen ad behind a spinner and lets only one outcome through: the ad's close or
 * the giving up. Both compete for the token m_waiting: whichever comes first drops it, and a close
 * that finds it gone does nothing.
 */
#include "monetisation/ads/AdWait.h"

#include "core/common/ViewManager.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/NormalPopup.h"
#include "monetisation/ads/AdsHandler.h"

namespace zx {
namespace {

bool showAd(AdKind kind, AdsHandler::Callback onClosed) {
    switch (kind) {
    case AdKind::Video: return AdsHandler::showVideoAd(std::move(onClosed));
    case AdKind::OfferWall: return AdsHandler::showOfferWall(std::move(onClosed));
    case AdKind::Interstitial: return AdsHandler::showInterstitialAd(std::move(onClosed));
    // A banner does not cover the screen and reports no close, so there is nothing to wait for.
    case AdKind::Banner: return false;
    }
    return false;
}

// The title and the message.
std::pair<std::string_view, std::string_view> givenUpTexts(AdKind kind) {
    if (kind == AdKind::OfferWall)
        return {"Offers_slow_title", "Offers_slow_desc"};
    return {"Video_slow_title", "Video_slow_desc"};
}

} // namespace

bool AdWait::show(AdKind kind, engine::Node* parent, Callback onClosed, Callback onGivenUp, bool isAsked) {
    // Held locally until the ad is known to start, so that a refused show does not disturb an ad
    // already waited for. The callback has only a weak reference: once the owner is destroyed the
    // token is gone, and `this` is not touched.
    auto waiting = std::make_shared<bool>();
    const auto onAdClosed = [this, waiting = std::weak_ptr<bool>(waiting), onClosed = std::move(onClosed)] {
        if (waiting.expired())
            return;
        // Dropped before the callback runs, so a repeated close is ignored and the callback may
        // show the next ad.
        m_waiting.reset();
        m_wait.end();
        engine::invokeCopy(onClosed);
    };
    if (!showAd(kind, onAdClosed))
        return false;
    m_waiting = std::move(waiting);
    m_wait.show(parent, {.onGiveUp = [this, kind, isAsked, onGivenUp = std::move(onGivenUp)] {
                    giveUp(kind, isAsked, onGivenUp);
                }});
    return true;
}

void AdWait::giveUp(AdKind kind, bool isAsked, const Callback& onGivenUp) {
    // From here on a late close finds the token expired, and cannot pay or report a second time.
    m_waiting.reset();
    if (isAsked) {
        const auto [title, message] = givenUpTexts(kind);
        ViewManager::showPopup(NormalPopup::createSingleButtonPopup(localized(title), localized(message),
                                                                    localized("Ok_button"), /*cancelable=*/true));
    }
    engine::invokeCopy(onGivenUp);
}

} // namespace zx
