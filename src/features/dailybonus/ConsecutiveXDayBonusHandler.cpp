/*
 * Works out which day of the login week is due, shows the dialog for it and schedules the
 * reminders. The rewards come from a configuration table into m_days, while the streak is read
 * from the settings on each call. initialize has to run first, since it fills both the rewards and
 * the reminder texts.
 */
#include "features/dailybonus/ConsecutiveXDayBonusHandler.h"

#include "core/common/CommonModuleUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "features/dailybonus/ConsecutiveDayBonusDialog.h"
#include "features/dailybonus/ConsecutiveDayBonusHelper.h"
#include "services/notifications/LocalNotificationHandler.h"

namespace zx {

using namespace engine;

void ConsecutiveXDayBonusHandler::initialize() {
    ConsecutiveXDayBonusHandler* handler = getInstance();
    // The texts come before the scheduling below, which reads them with at() and would throw on a
    // missing one.
    handler->setupNotificationStrings();
    handler->m_remote.loadThenFetch(RemoteClass::Fresh::AppliesAtNextStart,
                                    [handler](const ValueList& rows) { handler->parseBonusConfig(rows); });
    handler->scheduleLocalNotification();
}

void ConsecutiveXDayBonusHandler::setupNotificationStrings() {
    for (int index = 0; index < kConsecutiveDayCount; ++index)
        m_notificationTexts[index] = localized(fmt::format("CONSECUTIVE_DAY_{}", index + 1));
}

void ConsecutiveXDayBonusHandler::parseBonusConfig(const ValueList& rows) {
    for (const Value& row : rows) {
        // Rows are filed under their own day number, so their order does not matter, and a later
        // row for the same day replaces the earlier one.
        const int day = row["Day"].asInt();
        m_days[day] = {.amount = row["Amount"].asInt64(),
                       .day = day,
                       .multiplier = row["Multiplier"].asBool(),
                       .rewardType = row["RewardType"].asString()};
    }
}

std::optional<ConsecutiveDays> ConsecutiveXDayBonusHandler::getWeek() const {
    ConsecutiveDays week;
    for (int day = 1; ConsecutiveDayBonusModel & model : week) {
        if (!m_days.contains(day)) {
            log::error("M_ConsecutiveXDayBonus: no row has the \"Day\" {}", day);
            return std::nullopt;
        }
        model = m_days.at(day++);
    }
    return week;
}

// Both times are cut to whole UTC days before they are subtracted, so midnight counts and not 24
// hours: a collection at 23:50 and a visit at 00:10 are one day apart.
int ConsecutiveXDayBonusHandler::getCurrentDayIndex() {
    const std::int64_t daysPassed =
        epochSeconds() / kSecondsPerDay - ConsecutiveDayBonusHelper::getLoginTime() / kSecondsPerDay;
    // Collected today already, or the clock has been set back to before the last collection.
    if (daysPassed <= 0)
        return kNothingDue;
    // Exactly one day carries the streak on. A longer gap begins at the first day, and so does a
    // first visit, where the stored time is 0.
    return daysPassed == 1 ? getExpectedBonusDay() : 0;
}

int ConsecutiveXDayBonusHandler::getExpectedBonusDay() {
    return ConsecutiveDayBonusHelper::getNextDayIndex();
}

// Counts 24 hours from the collection, unlike getCurrentDayIndex, which goes by the calendar day.
// It turns negative once they are over.
std::int64_t ConsecutiveXDayBonusHandler::getRemainingBonusTime() {
    return ConsecutiveDayBonusHelper::getLoginTime() + kSecondsPerDay - epochSeconds();
}

void ConsecutiveXDayBonusHandler::showConsecutiveDayBonus(Node* parent, ConsecutiveDayCallback done) {
    const int today = getCurrentDayIndex();
    const bool canShow = today != kNothingDue && parent && !parent->childByTag(kConsecutiveDayBonusTag);
    const auto week = canShow ? getInstance()->getWeek() : std::nullopt;
    // The week is empty when nothing is due, when there is no parent, when a dialog is already up
    // or when the table has a gap, so this one test covers them all.
    if (!week)
        return invokeOnce(done, 0, ConsecutiveDayReward::Coins, false);

    auto* dialog = create<ConsecutiveDayBonusDialog>(*week, [done = std::move(done)](auto... result) {
        invokeCopy(done, result...);
        // The dialogs store the collection before they call back, so the reminders are timed from
        // the new one.
        getInstance()->scheduleLocalNotification();
    });
    dialog->reinitByBonuseDayIndex(today);
    dialog->show();
    parent->addChild(dialog);
}

void ConsecutiveXDayBonusHandler::scheduleLocalNotification() const {
    const auto left = static_cast<double>(getRemainingBonusTime());
    // Reminders are set only after today's collection. Two hours after one, 22 hours are left, so
    // the first comes in 22 hours and the second in 46.
    if (getCurrentDayIndex() != kNothingDue || left <= 0)
        return;
    LocalNotificationHandler::registerLocalNotification("CONSECUTIVE_DAY_NOTIFICATION_KEY",
                                                        m_notificationTexts.at(getExpectedBonusDay()), left, false);
    // A day later the streak is broken, and the first day is on offer again.
    LocalNotificationHandler::registerLocalNotification("CONSECUTIVE_DAY_NOTIFICATION_LOOPING_KEY",
                                                        m_notificationTexts.at(0), left + kSecondsPerDay, true);
}

} // namespace zx
