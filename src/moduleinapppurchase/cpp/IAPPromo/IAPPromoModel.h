#pragma once

#include "engine/base/Value.h"

namespace zx {

// A row of the backend's promotions: one coin pack, offered against another.
struct IAPPromoModel {
    enum class Type { FirstTime, LowCoins, Unknown };
    // The same coins for less, or more coins for the same.
    enum class Offer { Unknown, Price, Coins };

    // Names the promotion in every stored key.
    std::string m_objectId = "default_id";
    std::string m_name;
    Type m_type = Type::Unknown;
    Offer m_offer = Offer::Unknown;
    // The object ids of the two packs, in either order.
    std::string m_iap1;
    std::string m_iap2;

    // The artwork, and its version.
    std::string m_assetsUrl;
    std::string m_updatedAt;

    // The days on which it runs: the first, the step and the last, from 0.
    int m_daysPostInstall = 0;
    int m_repeat = 1;
    int m_repeatEnd = 1;
    // Minutes; 0 for no countdown.
    int m_timer = 0;
    std::string m_notification;

    // 0 or less means never.
    int m_limitDay = 0;
    int m_limitSession = 0;
    // Minutes after which a session that has reached its limit counts as a new one.
    int m_limitSessionTime = 0;

    std::int64_t m_lowCoinsValue = 0;
    int m_numberOfSpinsToSkip = 0;
};

namespace IAPPromoParser {

// A number that is out of range is logged, and brought into it.
IAPPromoModel parseAndMakeIAPPRomoModel(const engine::Value& row);

} // namespace IAPPromoParser
} // namespace zx
