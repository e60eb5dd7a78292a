/*
 * Carries a share offer from its popup to its result. showSharePopup keeps the parent and the
 * callback on the single handler and puts up the offer. OK opens the share screen over the bridge,
 * and then either the bridge's reply or the end of the wait leads to finish, where the other
 * buttons go directly. initialize has to run first, as it asks for the backend's terms and
 * registers for the reply. The time of the last share stays in the settings and holds back the
 * next offer.
 */
#include "core/social/XPlatformShareHandler.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "core/common/TextUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/ExcitingPopup.h"
#include "core/popups/NormalPopup.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/bridge/Bridge.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"

#include <algorithm>

namespace zx {
namespace {

constexpr const char* kShareTimeKey = "XPlatformShare_Time_";
constexpr int kOfferTag = 1;
constexpr int kSuccessNoteTag = 2;

} // namespace

void XPlatformShareUtils::setShareTime() {
    engine::settings().setInt64(kShareTimeKey, engine::epochSeconds());
    engine::settings().flush();
}

std::int64_t XPlatformShareUtils::getShareTime() {
    return engine::settings().getInt64(kShareTimeKey);
}

// Counts up, not down: at epoch second 1000, a `time` of 400 gives 600. If the clock has been set
// back behind `time` the result is negative, and isShareEnabled then stays false for any wait of
// zero or more days.
double XPlatformShareUtils::getResultTimeLeft(std::int64_t time) {
    const double elapsed = static_cast<double>(engine::epochSeconds()) - static_cast<double>(time);
    engine::log::debug("TIme=={:f}", elapsed);
    return elapsed;
}

XPlatformShareHandler* XPlatformShareHandler::getInstance() {
    return &engine::immortal<XPlatformShareHandler>();
}

void XPlatformShareHandler::initialize() {
    XPlatformShareHandler* const handler = getInstance();
    const std::string root = "ModuleXPlatformShareResources";
    for (const std::string& folder : {root + "/" + ResolutionSelector::getResultionString(), root, root + "/Configs"})
        engine::files().addSearchPath(folder);
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile(root + "/LocalizedStrings/", "localizable");
    CommonModuleUtils::setupJavaModule("com/zunovexa/androidxplatformshare/ModuleXPlatformShare");
    // Both lambdas below keep a bare pointer to the handler and may run long after this method has
    // returned, so the handler must never be destroyed.
    handler->m_remote.loadThenFetch(RemoteClass::Fresh::AppliesAtOnce,
                                    [handler](const engine::ValueList& rows) { handler->applyConfiguration(rows); });
    engine::bridge().addCallback("ModuleXPlatformShareSelector", "sharingCompleteCallback",
                                 [handler](const engine::Value& reply) { handler->sharingCompleteCallback(reply); });
}

// Until this has run, the field defaults stand: no days to wait and no reward. A negative amount
// becomes 0, which callers read as no reward, so -50 can never be taken off a player's balance.
void XPlatformShareHandler::applyConfiguration(const engine::ValueList& rows) {
    const engine::Value row = rowForPlatform(rows);
    m_waitDays = row["DaysWait"].asInt();
    m_rewardAmount = std::max(0, row["Value"].asInt());
    m_isRewarded = row["Rewarded"].asBool();
    m_rewardText = row["Reward"].asString();
    m_shareUrl = row["ShareURL"].asString();
}

// A stored time of 0 allows the share without looking at the clock. Otherwise the days are turned
// into a double before they are multiplied, so a large number cannot overflow an int. With
// DaysWait at 2, the share opens again once 172800 seconds have passed.
bool XPlatformShareHandler::isShareEnabled() {
    const std::int64_t lastShare = XPlatformShareUtils::getShareTime();
    const double waitSeconds = static_cast<double>(getInstance()->m_waitDays) * kSecondsPerDay;
    return lastShare == 0 || XPlatformShareUtils::getResultTimeLeft(lastShare) >= waitSeconds;
}

void XPlatformShareHandler::showSharePopup(engine::Node* parent, ResultCallback onResult) {
    // A caller that cannot be served still gets its callback, with an amount of 0, so it can go on
    // without asking isShareEnabled first.
    if (!parent || !isShareEnabled()) {
        engine::invokeOnce(onResult, 0, std::string());
        return;
    }
    XPlatformShareHandler& handler = *getInstance();
    handler.m_parent = parent;
    handler.m_onResult = std::move(onResult);
    handler.showOffer();
}

void XPlatformShareHandler::showOffer() {
    DialogPopup* offer = nullptr;
    // Only the rewarded offer names an amount, and finish pays by the same flag.
    if (m_isRewarded) {
        offer = ExcitingPopup::createDoubleButtonPopup(
            "special_offer.png", localized("special_offer_title_text"),
            localized("special_offer_dialog_text", TextUtils::formatWithCommas(m_rewardAmount), m_rewardText),
            localized("special_offer_btn_share"), localized("special_offer_btn_close"), /*cancelable=*/true);
    } else {
        offer = NormalPopup::createDoubleButtonPopup(localized("special_offer_share_msg_title"),
                                                     localized("special_offer_share_msg_desc"),
                                                     localized("special_offer_share_btn_share"),
                                                     localized("special_offer_share_btn_close"), /*cancelable=*/true);
    }
    offer->setDelegate(this);
    // The offer and the success note report to the same handler methods, and the tag is what tells
    // them apart in onOkButtonPressed.
    offer->setTag(kOfferTag);
    m_parent->addChild(offer);
}

// Shown after an unrewarded share only. Nothing is stored yet: the share counts when the note's
// button leads to finish(true). The note is not cancelable because the cancel and close handlers
// end in finish(false), which would leave the share unrecorded.
void XPlatformShareHandler::showSuccessNote() {
    auto* note = NormalPopup::createSingleButtonPopup(
        localized("special_offer_success_msg_title"), localized("special_offer_success_msg_desc"),
        localized("special_offer_success_btn_close"), /*cancelable=*/false);
    note->setPicture(DialogPicture::Heart);
    note->setDelegate(this);
    note->setTag(kSuccessNoteTag);
    m_parent->addChild(note);
}

void XPlatformShareHandler::onOkButtonPressed(engine::Node* popup) {
    if (popup->tag() == kSuccessNoteTag) {
        finish(true);
    } else if (popup->tag() == kOfferTag) {
        // Set before the request goes out, since sharingCompleteCallback drops any reply that
        // finds the flag down.
        m_isShareScreenOpen = true;
        m_shareWait.show(m_parent, {.onGiveUp = [this] { onShareGivenUp(); }});
        engine::bridge().send("ndk-receiver-xplatformshare-module", "showShareScreen", {{"ShareURL", m_shareUrl}});
        engine::dispatch(kShareTaskStarted);
    }
}

// A share screen that answers after its wait has gone counts for nothing.
void XPlatformShareHandler::onShareGivenUp() {
    // With the flag down, a late reply is dropped, so it can neither store a share time nor pay
    // after the player has been told of the failure.
    m_isShareScreenOpen = false;
    // The parent is held weakly and may have gone during the wait. This popup gets no delegate, so
    // its button does not lead back here, and finish runs at once without waiting for it.
    if (m_parent)
        m_parent->addChild(NormalPopup::createSingleButtonPopup(localized("special_offer_slow_msg_title"),
                                                                localized("special_offer_slow_msg_desc"),
                                                                localized("special_offer_success_btn_close"),
                                                                /*cancelable=*/true));
    finish(false);
}

void XPlatformShareHandler::sharingCompleteCallback(const engine::Value& reply) {
    // Reads and clears the flag in one step, so a second reply for the same share screen is
    // ignored.
    if (!std::exchange(m_isShareScreenOpen, false))
        return;
    m_shareWait.end();
    const bool shared = reply["isShareDone"].asBool();
    // An unrewarded share is thanked here, and finish waits for the note's button. A rewarded one
    // goes straight to finish, because the caller shows the reward. Without a parent there is
    // nowhere to put the note, so finish runs at once and the caller still hears back.
    if (shared && !m_isRewarded && m_parent)
        showSuccessNote();
    else
        finish(shared);
}

void XPlatformShareHandler::finish(bool shared) {
    // Stored before the callback runs, so a callback that asks isShareEnabled already sees the new
    // wait. An unrewarded share starts the wait too, though it reports an amount of 0.
    if (shared)
        XPlatformShareUtils::setShareTime();
    const bool pays = shared && m_isRewarded;
    engine::invokeOnce(m_onResult, pays ? m_rewardAmount : 0, pays ? m_rewardText : std::string());
}

} // namespace zx
