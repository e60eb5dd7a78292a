/*
 * Turns one configuration row into the set of kinds that a location allows on this platform, plus
 * their chance. The row is read once, in the constructor, and not kept.
 */
#include "monetisation/placements/PlacementModel.h"

#include "core/common/CommonModuleUtils.h"

#include <algorithm>

namespace zx {
namespace {

// The set stores views of these literals, which live as long as the program. A flag without a
// task, such as "Share", can be allowed, but the chain passes over it.
constexpr std::string_view kFlags[] = {
    "Ad",
    "VideoAd",
    "ICP",
    "Rate",
    "LevelUnlockUI",
    "FBLogin",
    "IAPPromo1",
    "IAPPromo2",
    "Share",
    "FreeSpins",
    "EmailCollection",
    "XPMultiplier",
    "WinMultiplier",
    "FreeSpinsMultiplier",
    "MysteryGift",
    "DailyBonus",
    "LevelCongrats",
};

} // namespace

PlacementModel::PlacementModel(const engine::Value& row) : m_probability(row["Probability"].asInt()) {
    for (const std::string_view flag : kFlags)
        if (isFlagActiveForCurrentPlatform(row[flag].asString()))
            m_kinds.insert(flag);
}

bool PlacementModel::isFlagActiveForCurrentPlatform(const std::string& platforms) {
    constexpr std::string_view kOurs[] = {"all", "android", "amazon"};
    const std::string text = CommonModuleUtils::toLower(platforms);
    // Matches part of the text, whatever its case: "iOS,Android" is on, while "iOS" and an empty
    // text are off.
    return std::ranges::any_of(kOurs, [&text](std::string_view name) { return text.find(name) != std::string::npos; });
}

} // namespace zx
