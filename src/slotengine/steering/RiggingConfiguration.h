#pragma once

#include "slotengine/steering/RigType.h"
#include "slotengine/steering/SpecialOfferType.h"

#include <cstdint>
#include <vector>

namespace zx {

// Both ends included.
struct RiggingRange {
    int low = 0;
    int high = 0;

    bool contains(std::int64_t value) const { return low <= value && value <= high; }
};

// When to rig (a range of spin numbers or of credits), how, and which offer to show with it.
struct RigOption {
    RiggingRange range;
    SpecialOfferType specialOffer = SpecialOfferType::None;
    RigType rigType = RigType::Trigger;
};

struct RiggingDayLimit {
    RiggingRange days; // since installation
    int maxSessionsPerDay = 0;
    int probability = 0; // percent
};

struct SpinBasedRiggingDatum {
    bool isActivated = false;
    std::vector<RigOption> options;
    std::vector<RiggingDayLimit> dayLimits;
    int firstTimeUserExperienceSpinCount = 0;
};

struct CoinBasedRiggingDatum {
    bool isActivated = false;
    int daysFromInstallation = 0;
    std::vector<RigOption> options;
};

struct RiggingConfiguration {
    int spinsBetweenPlayerTypeChoicePopups = 0;
    SpinBasedRiggingDatum spinNumberRig;
    CoinBasedRiggingDatum lowCoinRig;
};

} // namespace zx
