/*
 * Works out an offer's time left and limits from its start time and counts. Nothing here saves or
 * reports a change; that is left to the caller.
 */
#include "monetisation/offers/SpecialOfferDataModel.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/base/Clock.h"

namespace zx {

void SpecialOfferDataModel::activate() {
    startTime = engine::epochSeconds();
}

std::int64_t SpecialOfferDataModel::getDuration() const {
    return values.timeInMinutes * kSecondsPerMinute;
}

std::int64_t SpecialOfferDataModel::getTimeLeft() const {
    // Started at 1000 for 30 minutes, at 1600 it has 1800 - 600 = 1200 seconds left.
    return getDuration() - (isRunning() ? engine::epochSeconds() - startTime : 0);
}

void SpecialOfferDataModel::setActivationMethod(SpecialOfferActivationMethod method) {
    activationMethod = method;
    initValues();
}

void SpecialOfferDataModel::initValues() {
    // A method without an entry keeps the earlier values, although activationMethod has changed.
    if (const auto entry = valuesByActivationMethod.find(activationMethod); entry != valuesByActivationMethod.end())
        values = entry->second;
}

bool SpecialOfferDataModel::isWithinLimits() const {
    // A limit of 3 allows counts 0 to 2, and a limit of 0 allows none.
    const auto allows = [](int limit, int count) { return limit == kNoLimit || count < limit; };
    return allows(limitPerSession, sessionCount) && allows(limitPerDay, dayCount);
}

void SpecialOfferDataModel::updateLimitsBy(int amount) {
    dayCount += amount;
    sessionCount += amount;
}

} // namespace zx
