/*
 * Decides when a promotion may be shown and how long its countdown runs. The start time is settled
 * at construction, and days are counted from that second, not from midnight. Both packs must be
 * found by validateStoreItems() before getCurrentDayCount() can leave 0, and the daily limit, the
 * daily restart of the countdown and the reminders build on that number. The start, the activation
 * and the daily counts are kept in the settings, while session impressions and skipped spins last
 * only as long as the object.
 */
#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoManager.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/base/Clock.h"
#include "engine/files/Settings.h"
#include "services/notifications/LocalNotificationHandler.h"

#include <algorithm>
#include <fmt/format.h>

namespace zx {

using namespace engine;

namespace {

// A schedule may run for ever; each start of the app queues the reminders that come next.
constexpr int kMostReminders = 30;

// Times are kept as decimal text; 0 when there is none.
std::int64_t storedTime(const std::string& key) {
    return std::max<std::int64_t>(Value(settings().getString(key, "0")).asInt64(), 0);
}

void storeTime(const std::string& key, std::int64_t time) {
    settings().setString(key, CommonModuleUtils::getStringFromDouble(static_cast<double>(time)));
    settings().flush();
}

const ShopItemModel* findCoinPack(const ShopItems& items, const std::string& objectId) {
    // Searched from the back, so the last item with this id decides, and it is refused if it does
    // not give coins. The pointer leads into the caller's list, which is why validateStoreItems()
    // copies what it keeps.
    const auto found = std::ranges::find(items.rbegin(), items.rend(), objectId, &ShopItemModel::m_objectId);
    return found != items.rend() && found->m_rewardType == ShopItemRewardType::Coins ? &*found : nullptr;
}

} // namespace

IAPPromoManager::IAPPromoManager(IAPPromoModel model) : m_model(std::move(model)) {
    setPromotionStartTime();
}

void IAPPromoManager::setPromotionStartTime() {
    const std::string key = "PROMOTION_START_TIME_" + m_model.m_objectId;
    m_startTime = storedTime(key);
    // A start in the future, as after the clock was set back, is replaced by the present;
    // otherwise the promotion would wait for the clock to catch up.
    if (m_startTime == 0 || m_startTime > epochSeconds()) {
        m_startTime = epochSeconds();
        storeTime(key, m_startTime);
    }
}

std::string IAPPromoManager::getPromoDisplayEventName() const {
    return isFirstTimePromotion() ? "FirstTimePromoDisplayed" : "LowCoinsPromoDisplayed";
}

std::string IAPPromoManager::getPurchaseButtonPressEventName() const {
    return isFirstTimePromotion() ? "FirstTimePromoPurchased" : "LowCoinsPromoPurchased";
}

void IAPPromoManager::validateStoreItems(const ShopItems& items) {
    const ShopItemModel* first = findCoinPack(items, m_model.m_iap1);
    const ShopItemModel* second = findCoinPack(items, m_model.m_iap2);
    if (!first || !second)
        return;
    // For a price offer the cheaper pack is promoted: of 4.99 and 9.99, the first is the offer and
    // the second the old purchase. Any other offer promotes the pack with more coins. On a tie the
    // first pack wins by price, the second by coins.
    const bool isFirstBetter = m_model.m_offer == IAPPromoModel::Offer::Price
                                   ? first->m_price <= second->m_price
                                   : first->m_rewardAmount > second->m_rewardAmount;
    m_promotionItem = isFirstBetter ? *first : *second;
    m_oldPurchaseItem = isFirstBetter ? *second : *first;
    m_validated = true;
    // Comes after m_validated is set, because the reminders start from getCurrentDayCount(), which
    // is 0 until then.
    if (isFirstTimePromotion() && !m_model.m_notification.empty())
        setupLocalNotifications();
}

std::int64_t IAPPromoManager::dayOf(std::int64_t time) const {
    return (time - m_startTime) / kSecondsPerDay;
}

std::int64_t IAPPromoManager::getCurrentDayCount() const {
    return m_validated ? dayOf(epochSeconds()) : 0;
}

bool IAPPromoManager::isActiveDay(std::int64_t day) const {
    // With a first day of 2, a repeat of 7 and an end of 16, the active days are 2, 9 and 16. The
    // repeat must not be 0; the parser keeps it at 1 or more.
    return day >= m_model.m_daysPostInstall && day <= m_model.m_repeatEnd &&
           (day - m_model.m_daysPostInstall) % m_model.m_repeat == 0;
}

// The second on which two days meet belongs to both.
bool IAPPromoManager::isPromotionAvailable() const {
    const std::int64_t now = epochSeconds();
    return now >= m_startTime && (isActiveDay(dayOf(now)) || isActiveDay(dayOf(now - 1)));
}

void IAPPromoManager::setupLocalNotifications() const {
    const std::int64_t today = getCurrentDayCount();
    std::int64_t day = m_model.m_daysPostInstall;
    // Moves to the first active day after today. With a first day of 2, a repeat of 7 and today
    // being 10, it adds (8 / 7 + 1) * 7 = 14 and gets day 16. If today is itself an active day, it
    // is passed over.
    if (day <= today)
        day += ((today - day) / m_model.m_repeat + 1) * m_model.m_repeat;
    for (int count = 0; count < kMostReminders && day <= m_model.m_repeatEnd; ++count, day += m_model.m_repeat)
        LocalNotificationHandler::registerLocalNotification(
            fmt::format("PROMOTION_NOTIFICATION_KEY_{}_{}", m_model.m_objectId, day), m_model.m_notification,
            static_cast<double>(m_startTime + day * kSecondsPerDay - epochSeconds()), /*shouldLoop=*/false);
}

std::string IAPPromoManager::dayCountKey() const {
    // The day is part of the key, so each new day counts from 0 without any reset.
    return fmt::format("LIMIT_DAILY_{}_{}", m_model.m_objectId, getCurrentDayCount());
}

bool IAPPromoManager::isDayLimitValid() const {
    return settings().getInt(dayCountKey()) < m_model.m_limitDay;
}

bool IAPPromoManager::isSessionLimitValid() {
    const std::int64_t window = std::int64_t{m_model.m_limitSessionTime} * kSecondsPerMinute;
    // A full session opens again only after the window has passed, counted from the last
    // impression. With a limit of 2 and a time of 30, the second impression blocks the promotion
    // until more than 30 minutes later.
    if (m_sessionImpressions >= m_model.m_limitSession && epochSeconds() - m_sessionLimitStartTime > window)
        refreshSession();
    return m_sessionImpressions < m_model.m_limitSession;
}

void IAPPromoManager::recordImpression() {
    if (++m_sessionImpressions >= m_model.m_limitSession)
        m_sessionLimitStartTime = epochSeconds();
    settings().setInt(dayCountKey(), settings().getInt(dayCountKey()) + 1);
    settings().flush();
}

bool IAPPromoManager::canActivatePromotion() const {
    const std::int64_t activation = storedTime(activationKey());
    // Compares day numbers, not elapsed time: a countdown started in the last hour of day 3 may
    // start again as soon as day 4 begins.
    return activation == 0 || dayOf(activation) < getCurrentDayCount();
}

void IAPPromoManager::activatePromotion() {
    storeTime(activationKey(), epochSeconds());
}

std::int64_t IAPPromoManager::secondsLeft() const {
    const std::int64_t activation = storedTime(activationKey());
    if (activation == 0)
        return 0;
    // Goes below 0 once the time has run out, so callers test for more than 0 or clamp it. With a
    // timer of 60, ten minutes after activation leave 3000 seconds.
    return std::int64_t{m_model.m_timer} * kSecondsPerMinute - (epochSeconds() - activation);
}

std::int64_t IAPPromoManager::getPromotionRemainingTimeInSeconds() const {
    return m_validated ? std::max<std::int64_t>(secondsLeft(), 0) : 0;
}

void IAPPromoManager::incrementCurrentSpinCount() {
    // With 3 spins to skip the counter runs 0, 1, 2, 3, 0, so the promotion may show on one spin
    // and is held back for the next three.
    m_spinCounter = m_spinCounter < m_model.m_numberOfSpinsToSkip ? m_spinCounter + 1 : 0;
}

} // namespace zx
