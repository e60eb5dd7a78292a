#pragma once

#include "slotengine/steering/SpecialOfferType.h"

#include <vector>

namespace zx {

// When the offer button may be up, and when it last was. Its limits are plain counts: none of them means "unlimited".
struct SpecialOfferButtonModel {
    // Seconds until the current showing ends, and until the next may begin; 0 or less when that time has come.
    std::int64_t getShowTimeRemains() const;
    std::int64_t getHiddenTimeRemains() const;
    // For a new session: a countdown that is still running goes on, and the wait between showings does not.
    void resetState();

    std::vector<SpecialOfferType> offers;
    // Minutes up, and minutes away.
    int countdown = 5;
    int interval = 5;
    int dayLimit = 100;
    int sessionLimit = 10;

    int dayRemains = dayLimit;
    int sessionRemains = sessionLimit;
    std::int64_t lastShownTime = 0;
    std::int64_t lastHiddenTime = 0;
};

} // namespace zx
