/*
 * Turns the configured shares and ranges into random rewards for a tap tile. A reward type is
 * drawn first, and drawn again without the offer when no offer can be given; the amount or the
 * offer itself comes from a separate call. The model holds its defaults until a usable row
 * arrives.
 */
#include "features/taptile/TapATileHandler.h"

#include "engine/base/Log.h"
#include "monetisation/ads/AdsHandler.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "slotengine/spin/RandomNumberGenerator.h"

namespace zx {

void TapATileHandler::loadParseData() {
    m_remote.loadThenFetch(RemoteClass::Fresh::AppliesAtOnce,
                           [this](const engine::ValueList& rows) { loadParseLocalConfiguration(rows); });
}

void TapATileHandler::loadParseLocalConfiguration(const engine::ValueList& rows) {
    // Only the first row counts. With no row, or one that setModel refuses, the values already
    // held stay in use.
    if (rows.empty())
        engine::log::warning("TapATile: there are no rows");
    else
        m_model.setModel(rows.front());
}

RewardType TapATileHandler::getReward(const RewardShares& shares) {
    // The draw walks the shares in the order of the enum, as the map is sorted by it. With 20, 5
    // and 75, a draw of 23 leaves 3 after the coins and -2 after the gems, so it gives gems. The
    // draw starts at 1, so a share of 0 is never hit.
    int draw = RandomNumberGenerator::getRandomInteger(1, 100);
    for (const auto& [type, share] : shares) {
        draw -= share;
        if (draw <= 0)
            return type;
    }
    return RewardType::Coins;
}

RewardType TapATileHandler::chooseRewardType() const {
    const RewardType type = getReward(m_model.rewardProbability);
    if (type != RewardType::SpecialOffer || canGiveSpecialOffer())
        return type;
    // The shares passed here have no entry for an offer, so this second draw cannot ask for one
    // again.
    return getReward(m_model.getRewardTypeProbabilitiesWithoutSpecialOffer());
}

bool TapATileHandler::canGiveSpecialOffer() const {
    const SpecialOfferType offer = getSpecialOffer();
    return offer != SpecialOfferType::None &&
           (!SpecialOfferHandler::isSpecialOfferActivationMethodVideoAd(offer) || AdsHandler::isVideoAdFill());
}

float TapATileHandler::getCoinMultiplier() const {
    const auto [minimum, maximum] = m_model.coinRewardMultiplier;
    return static_cast<float>(
        RandomNumberGenerator::getRandomInteger(static_cast<int>(minimum), static_cast<int>(maximum)));
}

std::int64_t TapATileHandler::getGemReward() const {
    const auto [minimum, maximum] = m_model.gemReward;
    // The cast drops the fraction, so a range of 1 to 4 gives 1, 2 or 3, and the default of 1 to 2
    // gives 1.
    return static_cast<std::int64_t>(
        RandomNumberGenerator::getRandomNumber(static_cast<double>(minimum), static_cast<double>(maximum)));
}

SpecialOfferType TapATileHandler::getSpecialOffer() const {
    // Filtering works on a copy, since the limits and running offers can differ at the next call.
    std::vector<SpecialOfferType> offers = m_model.eligibleSpecialOffers;
    // One that has reached its limit would be refused, and leave the chest empty.
    std::erase_if(offers, [](SpecialOfferType type) {
        return !SpecialOfferHandler::isOfferEnabled(type) || SpecialOfferHandler::isOfferActive(type) ||
               !SpecialOfferHandler::checkOfferLimits(type);
    });
    return offers.empty() ? SpecialOfferType::None : RandomNumberGenerator::pick(offers);
}

} // namespace zx
