/*
 * Turns rows of backend values into the models for the offers, the settings and the button. Each
 * offer row is read into a fresh model, column by column, and only then judged: parse drops it or
 * files it under its objectId. The button model instead gathers all its rows into one. Nothing is
 * remembered between calls, so reading the same rows again gives the same models.
 */
#include "monetisation/offers/SpecialOfferParsers.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/NameTable.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace zx {
namespace {

using engine::Value;
using Method = SpecialOfferActivationMethod;
using Range = SpecialOfferDataModel::Range;

constexpr std::pair<std::string_view, Method> kActivationMethodNames[] = {
    {"IAP", Method::IAP},
    {"SecondaryCurrency", Method::SecondaryCurrency},
    {"VideoAd", Method::VideoAd},
};
constexpr Range kDefaultGiftBets{1, 10};
constexpr Range kDefaultGiftGems{1, 5};

// Only an empty column falls back. A 0 that is written there counts, so a limit can be set to 0.
int intOr(const Value& column, int fallback) {
    return column.isEmpty() ? fallback : column.asInt();
}

Range parseRange(const Value& column) {
    return {column.at(0).asInt(), column.at(1).asInt()};
}

// The mystery gift is the one type without a timer. A name that gives the type None is still read
// to the end of its row, and parse drops it.
void parseOfferType(SpecialOfferDataModel& offer, const std::string& name) {
    offer.typeName = name;
    offer.type = getSpecialOfferTypeFromString(name);
    offer.hasTimer = offer.type != SpecialOfferType::MysteryGift;
}

// A text that is not in the table gives None, for which the limited-time dialog sets up no way to
// pay.
Method parseOfferActivationMethod(std::string_view text) {
    return findByName(kActivationMethodNames, text).value_or(Method::None);
}

// The column is JSON in a text. A method that it leaves out gives nothing, for no time.
std::map<Method, SpecialOfferValues> parseOfferMultiplierValueByActivationMethod(const std::string& json) {
    if (json.empty())
        return {};
    const Value document = CommonModuleUtils::convertDocumentToCObject(json);
    std::map<Method, SpecialOfferValues> values;
    // Each method in the table gets an entry: {"VideoAd": {"Multiplier": 2, "Timer": 600}} gives
    // VideoAd the pair 2 and 600.
    for (const auto& [name, method] : kActivationMethodNames)
        values[method] = {document[name]["Multiplier"].asInt(), document[name]["Timer"].asInt()};
    return values;
}

void setDefaultValuesForMysteryGift(SpecialOfferDataModel& offer) {
    if (offer.type != SpecialOfferType::MysteryGift)
        return;
    // A min of 0 counts as not set, and then the whole range is replaced: 0 to 8 becomes 1 to 10,
    // not 1 to 8.
    if (offer.rewardCoinsMultiplier.min == 0)
        offer.rewardCoinsMultiplier = kDefaultGiftBets;
    if (offer.rewardGems.min == 0)
        offer.rewardGems = kDefaultGiftGems;
}

SpecialOfferDataModel parseOffer(const Value& row) {
    SpecialOfferDataModel offer;
    offer.objectId = row["objectId"].asString();
    parseOfferType(offer, row["Type"].asString());
    offer.isEnabled = row["IsEnabled"].asBool();
    offer.limitPerDay = intOr(row["limit_per_day"], offer.limitPerDay);
    offer.limitPerSession = intOr(row["limit_per_session"], offer.limitPerSession);

    // A price below 0 becomes 0. The dialog books the price as a negative amount of gems, so -50
    // would otherwise add 50.
    offer.gemsPrice = std::max<std::int64_t>(row["gems_price"].asInt64(), 0);
    offer.iapItemObjectId = row["IapItemObjectID"].asString();
    offer.valuesByActivationMethod =
        parseOfferMultiplierValueByActivationMethod(row["ValueByActivationMethod"].asString());
    // Kept apart from the current method, which starts out the same but can change later.
    offer.configuredActivationMethod = parseOfferActivationMethod(row["ActivationMethod"].asString());
    offer.setActivationMethod(offer.configuredActivationMethod);

    offer.rewardCoinsProbability = row["RewardCoinsProbability"].asInt();
    offer.rewardCoinsMultiplier = parseRange(row["RewardCoinsMultiplier"]);
    offer.rewardGems = parseRange(row["RewardGems"]);
    // Has to follow the type and both ranges, since it looks at all three.
    setDefaultValuesForMysteryGift(offer);
    return offer;
}

// The two dots are refused anywhere, so "a..b" fails and "a.b" passes.
bool isFitForFileName(std::string_view id) {
    return id.find_first_of("/\\") == id.npos && id.find("..") == id.npos;
}

void parseSupportedOffers(std::vector<SpecialOfferType>& offers, const Value& names) {
    for (const Value& name : names.asList()) {
        const SpecialOfferType type = getSpecialOfferTypeFromString(name.asString());
        // Skips a type that an earlier name or row has added, so the list holds each once, in the
        // order of first mention.
        if (type != SpecialOfferType::None && std::ranges::find(offers, type) == offers.end())
            offers.push_back(type);
    }
}

} // namespace

SpecialOffers SpecialOfferModelParser::parse(const engine::ValueList& rows) {
    SpecialOffers offers;
    for (const Value& row : rows) {
        const SpecialOfferDataModel offer = parseOffer(row);
        if (!isFitForFileName(offer.objectId))
            engine::log::error("SpecialOffer: the objectId \"{}\" cannot be part of a file name", offer.objectId);
        else if (offer.type != SpecialOfferType::None)
            offers.emplace(offer.objectId, offer);
    }
    return offers;
}

SpecialOfferSettingsModel SpecialOfferSettingsParser::parse(const engine::ValueList& rows) {
    // The test for rows comes first because front() must not be called on an empty list. No rows
    // means no popup.
    return {.showCancellationPopup = !rows.empty() && rows.front()["ShowCancellationPopup"].asBool()};
}

SpecialOfferButtonModel SpecialOfferButtonModelParser::parse(const engine::ValueList& rows) {
    SpecialOfferButtonModel model;
    for (const Value& row : rows) {
        parseSupportedOffers(model.offers, row["Offers"]);
        // The fallback is what the model holds by now, so a row without the column keeps the value
        // of an earlier row.
        model.countdown = intOr(row["Countdown"], model.countdown);
        model.interval = intOr(row["Interval"], model.interval);
        // What remains starts out full: a DayLimit of 3 sets both to 3. The fallback is the limit,
        // not the remainder.
        model.dayRemains = model.dayLimit = intOr(row["DayLimit"], model.dayLimit);
        model.sessionRemains = model.sessionLimit = intOr(row["SessionLimit"], model.sessionLimit);
    }
    return model;
}

} // namespace zx
