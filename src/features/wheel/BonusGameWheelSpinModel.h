#pragma once

#include "features/wheel/offers/WheelSpinOfferModel.h"

#include <memory>

namespace zx {

// The backend's settings for the timed wheel.
struct BonusGameWheelSpinModel {
    using OfferType = WheelSpinOfferModel::OfferType;

    // Null when there is none.
    const WheelSpinOfferModel* getOfferModel(OfferType type) const;
    const WheelSpinOfferModel* findOfferByObjectId(std::string_view iapObjectId) const;
    bool isOfferEnabled(OfferType type) const;
    bool isOfferValidForLimits(OfferType type, int sessionCount, int dayCount) const;

    int timerMinutes = 60;
    // The first of each type stays for the whole run.
    std::map<OfferType, std::unique_ptr<WheelSpinOfferModel>> offers;
};

} // namespace zx
