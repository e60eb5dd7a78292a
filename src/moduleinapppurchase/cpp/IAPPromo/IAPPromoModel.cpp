/*
 * Turns one row of promotion data into an IAPPromoModel. Numbers that need a lower bound pass
 * through readAtLeast(), the words for type and offer become enum values, and the remaining fields
 * are taken as they stand.
 */
#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoModel.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "engine/base/Log.h"

namespace zx {
namespace {

using Type = IAPPromoModel::Type;
using Offer = IAPPromoModel::Offer;

// An absent key takes the fallback. A value that is too low is logged and raised instead of
// rejecting the row: a "Repeat" of 0 becomes 1, which matters because IAPPromoManager divides by
// it.
int readAtLeast(const engine::Value& row, std::string_view key, int fallback, int lowest) {
    const int value = row.contains(key) ? row[key].asInt() : fallback;
    if (value < lowest)
        engine::log::error("IAPPromo: \"{}\" of \"{}\" is below {}", key, row["Name"].asString(), lowest);
    return std::max(value, lowest);
}

Type typeOf(const engine::Value& row) {
    // Compared in lower case, so "FirstTime" and "firsttime" mean the same; other words give
    // Unknown.
    const std::string text = CommonModuleUtils::toLower(row["Type"].asString());
    return text == "firsttime" ? Type::FirstTime : text == "lowcoins" ? Type::LowCoins : Type::Unknown;
}

Offer offerOf(const engine::Value& row) {
    const std::string text = CommonModuleUtils::toLower(row["Offer"].asString());
    // An Unknown offer is not refused later: IAPPromoManager tests only for Price and ranks the
    // packs by coins otherwise.
    return text == "price" ? Offer::Price : text == "coins" ? Offer::Coins : Offer::Unknown;
}

} // namespace

IAPPromoModel IAPPromoParser::parseAndMakeIAPPRomoModel(const engine::Value& row) {
    // Supplies the model's own initial values for keys that the row lacks, so they are not
    // repeated here.
    const IAPPromoModel defaults;
    return {
        .m_objectId = row.contains("objectId") ? row["objectId"].asString() : defaults.m_objectId,
        .m_name = row["Name"].asString(),
        .m_type = typeOf(row),
        .m_offer = offerOf(row),
        .m_iap1 = row["IAP1"].asString(),
        .m_iap2 = row["IAP2"].asString(),
        .m_assetsUrl = row["Assets_" + ResolutionSelector::getResultionString()]["url"].asString(),
        .m_updatedAt = row["updatedAt"].asString(),
        .m_daysPostInstall = row["DaysPostInstall"].asInt(),
        .m_repeat = readAtLeast(row, "Repeat", defaults.m_repeat, 1),
        .m_repeatEnd = readAtLeast(row, "RepeatEnd", defaults.m_repeatEnd, 0),
        .m_timer = readAtLeast(row, "Timer", defaults.m_timer, 0),
        .m_notification = row["Notification"].asString(),
        .m_limitDay = row["LimitDay"].asInt(),
        .m_limitSession = row["LimitSession"].asInt(),
        .m_limitSessionTime = row["LimitSessionTime"].asInt(),
        .m_lowCoinsValue = row["LowCoinsValue"].asInt64(),
        .m_numberOfSpinsToSkip = readAtLeast(row, "NumberOfSpinsToSkip", defaults.m_numberOfSpinsToSkip, 0),
    };
}

} // namespace zx
