#pragma once

#include "engine/base/Value.h"
#include "slotengine/steering/SpecialOfferType.h"

namespace zx {

enum class RewardType : std::int8_t { Coins, Gems, SpecialOffer };

// Percentages, which should make 100.
using RewardShares = std::map<RewardType, int>;

// What a tap tile may give.
struct TapATileModel {
    struct Range {
        std::int64_t minimum = 0;
        std::int64_t maximum = 0;
    };

    // False, with a logged error and nothing changed, for a row that lacks a column or has one that cannot be used.
    bool setModel(const engine::Value& row);

    // The offer's share is split between the other two, with an odd point going to the coins.
    RewardShares getRewardTypeProbabilitiesWithoutSpecialOffer() const;

    bool showVideo = false;
    // Of the bet; both ends can be drawn.
    Range coinRewardMultiplier{1, 5};
    // The maximum is never drawn.
    Range gemReward{1, 2};
    std::vector<SpecialOfferType> eligibleSpecialOffers{SpecialOfferType::MysteryGift};
    RewardShares rewardProbability{{RewardType::Coins, 20}, {RewardType::Gems, 5}, {RewardType::SpecialOffer, 75}};
};

} // namespace zx
