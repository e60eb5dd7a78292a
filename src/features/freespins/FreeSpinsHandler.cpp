/*
 * Offers a gift of free spins within the limits of a configuration. A popup takes two steps:
 * showFreeSpinsPopup keeps the parent and the callback and dispatches a trigger, and
 * showFreeSpinWithData, called in answer to it, builds the popup from them. If no popup comes of
 * it, the callback gets false. The same object adds up the time played, on which the kind of popup
 * can depend, and registers a reminder when the game goes to the background.
 */
#include "features/freespins/FreeSpinsHandler.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"
#include "features/freespins/FreeSpinsNormalPopup.h"
#include "services/notifications/LocalNotificationHandler.h"

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kFirstSessionKey = "FREESPINS_FIRST_SESSION";
constexpr std::string_view kTimePlayedKey = "FREESPINS_TOTAL_TIME_PLAYED";
constexpr int kNotificationTextCount = 5;

} // namespace

FreeSpinsHandler::FreeSpinsHandler() {
    m_subscriptions += listen(kFreeSpinsForegroundNotifications, kDefaultPriority, [this] { onEnterForeground(); });
    m_subscriptions += listen(kFreeSpinsBackgroundNotifications, kDefaultPriority, [this] { onEnterBackground(); });
}

void FreeSpinsHandler::initialize() {
    FreeSpinsHandler* handler = getInstance();
    addSearchPath();
    setupLocalization();
    handler->m_remote.loadThenFetch(RemoteClass::Fresh::AppliesAtNextStart,
                                    [handler](const ValueList& rows) { handler->parseFreeSpinsConfig(rows); });
    handler->m_sessionStart = epochSeconds();
    // Has to be read before the next line overwrites it. The key is missing on the first run,
    // which gives true, and later runs find false.
    handler->m_isFirstRun = settings().getBool(kFirstSessionKey, true);
    settings().setBool(kFirstSessionKey, false);
    settings().flush();
}

void FreeSpinsHandler::addSearchPath() {
    const std::string root = "ModuleFreeSpinsResources";
    for (const std::string& folder : {root, root + "/Configs", root + "/" + ResolutionSelector::getResultionString()})
        files().addSearchPath(folder);
}

void FreeSpinsHandler::setupLocalization() {
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile("ModuleFreeSpinsResources/localizations/", "localizable");
}

// An empty row leaves m_config as it was. While that is unset, no popup is shown and no reminder
// is registered.
void FreeSpinsHandler::parseFreeSpinsConfig(const ValueList& rows) {
    const Value row = rowForPlatform(rows, PlatformRule::LastAndroid);
    if (row.isEmpty())
        return;
    m_config = {.incentivised = row["Incentivised"].asBool(),
                .incentOverride = static_cast<FreeSpinsConfigModel::IncentOverride>(row["IncentOverride"].asInt()),
                .multiplier = row["Multiplier"].asBool(),
                .maxSessions = row["MaxSessions"].asInt(),
                .maxDaily = row["MaxDaily"].asInt(),
                .notificationsEnabled = row["NotificationsEnabled"].asBool(),
                .notificationTimer = row["NotificationTimer"].asInt(),
                .externalTrigger = row["ExternalTrigger"].asString(),
                .notificationTexts = {}};
    // The keys count from 1 to 5 and the list from 0 to 4; registerLocalNotifications relies on
    // there being exactly five.
    for (int number = 1; number <= kNotificationTextCount; ++number)
        m_config->notificationTexts.push_back(localized("FREESPINS/NOTIFICATIONS/KEY" + std::to_string(number)));
}

bool FreeSpinsHandler::shouldShowFreeSpinsPopup() {
    const FreeSpinsHandler& self = *getInstance();
    return self.m_config && self.isFreeSpinValidForCurrentSession() && self.isFreeSpinValidForCurrentDay();
}

void FreeSpinsHandler::showFreeSpinsPopup(Node* parent, AnswerCallback done, bool forced) {
    FreeSpinsHandler& self = *getInstance();
    if (!parent || self.m_popup || !shouldShowFreeSpinsPopup())
        return invokeOnce(done, false);
    self.m_parent = parent;
    // The parent and the callback wait here for showFreeSpinWithData, which takes both. It has to
    // be called before dispatch returns, because a callback that is still held then is answered
    // with false.
    self.m_done = std::move(done);
    self.m_isForced = forced;
    dispatch(kTriggerFreeSpinPopup, self.m_config->externalTrigger);
    // Unless a popup has taken the callback, the game could make nothing of the trigger.
    invokeOnce(self.m_done, false);
}

void FreeSpinsHandler::showFreeSpinWithData(IFreeSpinsPopup::PopupData data, AnswerCallback onTriggerResult) {
    FreeSpinsHandler& self = *getInstance();
    // Taking the parent uses the request up, so a second answer to the same trigger, or one that
    // nobody asked for, gets false.
    Node* parent = std::exchange(self.m_parent, nullptr);
    if (!parent)
        return onTriggerResult(false);

    // Carries its own copy of the forced flag and the callback itself, so a later request cannot
    // change how this popup is answered.
    const auto onAnswer = [done = std::exchange(self.m_done, nullptr), forced = self.m_isForced,
                           onTriggerResult = std::move(onTriggerResult)](bool answer) {
        // A forced popup counts as accepted however the player leaves it, in the analytics as well
        // as for both callbacks.
        const bool accepted = forced || answer;
        AnalyticsHandler::postCustomEvent(
            accepted ? "DisplayMegaFreeSpinsPopup_Accepted" : "DisplayMegaFreeSpinsPopup_Closed", "1");
        invokeCopy(done, accepted);
        onTriggerResult(accepted);
    };
    // Overrides whatever the caller had put there; the configuration alone decides.
    data.incentivised = self.getPopupKindToDisplay();
    self.m_popup = parent->add<FreeSpinsNormalPopup>(data, onAnswer);
    // Recorded only once there is a popup, so a trigger that came to nothing is not counted.
    self.m_shown.record();
    AnalyticsHandler::postCustomEvent("DisplayMegaFreeSpinsPopup", "1");
}

// Decides whether the popup asks for a video. The override matters only when the gift is
// incentivised at all.
bool FreeSpinsHandler::getPopupKindToDisplay() const {
    if (!m_config->incentivised)
        return false;
    switch (m_config->incentOverride) {
    case FreeSpinsConfigModel::IncentOverride::Always: return true;
    case FreeSpinsConfigModel::IncentOverride::AfterFirstRun: return !m_isFirstRun;
    case FreeSpinsConfigModel::IncentOverride::AfterADayOfPlay: return getTotalTimePlayedTillNow() > kSecondsPerDay;
    }
    // The override is cast from a plain number, so it can be one that has no case above, and then
    // no video is asked for.
    return false;
}

// The stored total plus the seconds since m_sessionStart: 3600 stored and 120 since then give
// 3720.
std::int64_t FreeSpinsHandler::getTotalTimePlayedTillNow() const {
    return epochSeconds() - m_sessionStart + settings().getInt64(kTimePlayedKey);
}

void FreeSpinsHandler::onEnterBackground() {
    const std::int64_t played = getTotalTimePlayedTillNow();
    if (played < kSecondsPerDay) {
        settings().setInt64(kTimePlayedKey, played);
        settings().flush();
        // The seconds up to now are part of the stored total, so the session has to start afresh
        // or they would be counted twice. After 3720 has been stored, the next total begins at
        // 3720 and not at 3840.
        m_sessionStart = epochSeconds();
    }
    registerLocalNotifications();
}

void FreeSpinsHandler::registerLocalNotifications() const {
    // The configuration is tested first, as it may not be there to be read.
    if (!m_config || !m_config->notificationsEnabled)
        return;
    // Picks one of the five texts anew each time the game goes to the background, with indexes
    // from 0 to 4.
    const auto choice = static_cast<std::size_t>(randomInt(0, kNotificationTextCount - 1));
    LocalNotificationHandler::registerLocalNotification(
        "FreeSpins_LocalNotification_short", m_config->notificationTexts[choice], m_config->notificationTimer, true);
}

} // namespace zx
