#pragma once

#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoArtwork.h"
#include "moduleinapppurchase/cpp/ShopItemModel.h"

namespace zx {

// One promotion: its two packs, its schedule, its limits and its countdown.
// Its day 0 begins when this device first loads it.
class IAPPromoManager {
public:
    explicit IAPPromoManager(IAPPromoModel model);
    IAPPromoManager(const IAPPromoManager&) = delete;
    IAPPromoManager& operator=(const IAPPromoManager&) = delete;

    const IAPPromoModel& getModel() const { return m_model; }
    bool isFirstTimePromotion() const { return m_model.m_type == IAPPromoModel::Type::FirstTime; }
    bool isLowCoinsPromotion() const { return m_model.m_type == IAPPromoModel::Type::LowCoins; }
    bool isPromotionTimeLimited() const { return m_model.m_timer > 0; }
    std::vector<std::string> getPromotionSearchPaths() const { return m_artwork.getPromotionSearchPaths(); }
    std::string getPromoDisplayEventName() const;
    std::string getPurchaseButtonPressEventName() const;

    // The packs. It is validated once the store has priced both, and cannot be seen before.
    void validateStoreItems(const ShopItems& items);
    bool isValidated() const { return m_validated; }
    const ShopItemModel& getPromotionItem() const { return m_promotionItem; }
    const ShopItemModel& getOldPurchaseItem() const { return m_oldPurchaseItem; }

    // The schedule
    // 0 until it is validated.
    std::int64_t getCurrentDayCount() const;
    // Whether it runs today.
    bool isPromotionAvailable() const;

    // The limits
    bool canShowPromotion() { return isDayLimitValid() && isSessionLimitValid(); }
    void recordImpression();
    void refreshSession() { m_sessionImpressions = 0; }

    // The countdown, which may start once a day
    bool canActivatePromotion() const;
    void activatePromotion();
    bool isPromotionActive() const { return secondsLeft() > 0; }
    // 0 until it is validated.
    std::int64_t getPromotionRemainingTimeInSeconds() const;

    // Lost spins on a low balance: the first shows the promotion, and then some are skipped
    bool canShowLowCoinPromotion() const { return m_spinCounter == 0; }
    void incrementCurrentSpinCount();

private:
    void setPromotionStartTime();
    std::int64_t dayOf(std::int64_t time) const;
    bool isActiveDay(std::int64_t day) const;
    void setupLocalNotifications() const;

    bool isDayLimitValid() const;
    bool isSessionLimitValid();
    std::string dayCountKey() const;

    std::string activationKey() const { return "PROMOTION_ACTIVATION_START_TIME" + m_model.m_objectId; }
    std::int64_t secondsLeft() const;

    IAPPromoModel m_model;
    IAPPromoArtwork m_artwork{m_model};
    std::int64_t m_startTime = 0;

    bool m_validated = false;
    ShopItemModel m_promotionItem;
    ShopItemModel m_oldPurchaseItem;

    int m_sessionImpressions = 0;
    std::int64_t m_sessionLimitStartTime = 0;
    int m_spinCounter = 0;
};

} // namespace zx
