/*
 * Derives the button's remaining times from stored time stamps and the clock, so nothing has to
 * tick for them to be right.
 */
#include "monetisation/offers/SpecialOfferButtonModel.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/base/Clock.h"

namespace zx {
namespace {

std::int64_t secondsLeft(std::int64_t since, std::int64_t minutes) {
    // Since 1000 with 5 minutes, at 1100, gives 200. A stamp of 0 gives a large negative number,
    // which reads as "time has come".
    return since + minutes * kSecondsPerMinute - engine::epochSeconds();
}

} // namespace

std::int64_t SpecialOfferButtonModel::getShowTimeRemains() const {
    return secondsLeft(lastShownTime, countdown);
}

std::int64_t SpecialOfferButtonModel::getHiddenTimeRemains() const {
    return secondsLeft(lastHiddenTime, interval);
}

void SpecialOfferButtonModel::resetState() {
    sessionRemains = sessionLimit;
    if (getShowTimeRemains() < 0)
        lastShownTime = 0;
    lastHiddenTime = 0;
}

} // namespace zx
