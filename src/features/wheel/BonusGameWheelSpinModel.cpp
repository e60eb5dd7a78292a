/*
 * Answers questions about the wheel's offers from the map in the model. The lookups hand out bare
 * pointers to offers that the map still owns, so a caller must not delete them.
 */
#include "features/wheel/BonusGameWheelSpinModel.h"

namespace zx {

const WheelSpinOfferModel* BonusGameWheelSpinModel::getOfferModel(OfferType type) const {
    const auto found = offers.find(type);
    return found == offers.end() ? nullptr : found->second.get();
}

const WheelSpinOfferModel* BonusGameWheelSpinModel::findOfferByObjectId(std::string_view iapObjectId) const {
    for (const auto& [type, offer] : offers) {
        if (offer->iapObjectId == iapObjectId)
            return offer.get();
    }
    return nullptr;
}

bool BonusGameWheelSpinModel::isOfferEnabled(OfferType type) const {
    const WheelSpinOfferModel* offer = getOfferModel(type);
    return offer && offer->isEnabled;
}

bool BonusGameWheelSpinModel::isOfferValidForLimits(OfferType type, int sessionCount, int dayCount) const {
    const WheelSpinOfferModel* offer = getOfferModel(type);
    // Both limits are exclusive: with a session limit of 2, counts of 0 and 1 pass and 2 fails.
    return offer && sessionCount < offer->limitPerSession && dayCount < offer->limitPerDay;
}

} // namespace zx
