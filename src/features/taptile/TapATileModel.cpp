/*
 * Reads a backend row into the tap tile's settings, all or nothing. One helper for each kind of
 * column returns nullopt for a value it cannot use, after logging the column's name, and setModel
 * assigns the fields only when all of them succeeded.
 */
#include "features/taptile/TapATileModel.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <optional>

namespace zx {

using namespace engine;

namespace {

constexpr int kWhole = 100;

std::nullopt_t refuse(std::string_view column) {
    log::error("TapATile: \"{}\" is missing or cannot be used", column);
    return std::nullopt;
}

std::optional<TapATileModel::Range> readRange(const Value& row, std::string_view column) {
    const Value& ends = row[column];
    const TapATileModel::Range range{ends.at(0).asInt(), ends.at(1).asInt()};
    // Equal ends are allowed, so [3, 3] passes while [5, 1] and [-1, 4] are refused.
    if (ends.asList().size() < 2 || range.minimum < 0 || range.maximum < range.minimum)
        return refuse(column);
    return range;
}

std::optional<RewardShares> readShares(const Value& row, std::string_view column) {
    const Value shares = CommonModuleUtils::convertDocumentToCObject(row[column].asString());
    if (!shares.isMap())
        return refuse(column);
    // A share of 150 becomes 100 and one of -5 becomes 0. Their sum is not checked here; getReward
    // gives any shortfall to the coins.
    const auto share = [&shares](std::string_view name) { return std::clamp(shares[name].asInt(), 0, kWhole); };
    return RewardShares{{RewardType::Coins, share("Coins")},
                        {RewardType::Gems, share("Gems")},
                        {RewardType::SpecialOffer, share("SpecialOffer")}};
}

std::optional<bool> readFlag(const Value& row, std::string_view column) {
    // Presence is tested apart from the value, so that a missing column is not taken for false.
    if (!row.contains(column))
        return refuse(column);
    return row[column].asBool();
}

std::optional<std::vector<SpecialOfferType>> readOffers(const Value& row, std::string_view column) {
    // An empty list is accepted and means that no offer can be given; only a missing column is
    // refused.
    if (!row.contains(column))
        return refuse(column);
    std::vector<SpecialOfferType> offers;
    for (const Value& name : row[column].asList())
        offers.push_back(getSpecialOfferTypeFromString(name.asString()));
    return offers;
}

} // namespace

bool TapATileModel::setModel(const Value& row) {
    // All five are read before any is tested, so one bad row logs each of its faulty columns.
    const auto video = readFlag(row, "ShowVideo");
    const auto coins = readRange(row, "CoinRewardMultiplier");
    const auto gems = readRange(row, "GemReward");
    const auto offers = readOffers(row, "EligibleSpecialOffers");
    const auto shares = readShares(row, "RewardProbability");
    // For the flag, has_value asks whether it was read; a ShowVideo of false is valid. The
    // assignment below fills the fields in their declared order, and the two ranges share a type,
    // so a swap there would still compile.
    if (!video.has_value() || !coins || !gems || !offers || !shares)
        return false;
    *this = {*video, *coins, *gems, *offers, *shares};
    return true;
}

RewardShares TapATileModel::getRewardTypeProbabilitiesWithoutSpecialOffer() const {
    // With the default shares the coins get 20 + (75 + 1) / 2 = 58 and the gems 42, which is their
    // 5 plus the other 37. The gems take the rest of 100, so the two add up to it even when the
    // configured shares did not.
    const int coins =
        rewardProbability.at(RewardType::Coins) + (rewardProbability.at(RewardType::SpecialOffer) + 1) / 2;
    return {{RewardType::Coins, coins}, {RewardType::Gems, kWhole - coins}};
}

} // namespace zx
