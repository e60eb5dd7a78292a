/*
 * Posts the analytics events of a first session and keeps the flags that say whether one is still
 * going on. Asking about a version's first session leaves its flag pending, while the first
 * background takes it and so ends that session. Times to the first spin and to leaving are counted
 * from the latest arrival in the main menu.
 */
#include "app/FirstRunReporter.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "core/statistics/VersionFlag.h"
#include "engine/base/Clock.h"
#include "engine/files/Settings.h"

#include <cmath>

namespace zx {
namespace {

using namespace CommonModuleUtils;

constexpr char kVersionFirstSession[] = "VersionFirstSessionEver";
constexpr char kGameFirstSession[] = "GameFirstSessionEver";
constexpr char kFirstRunLoadTime[] = "FirstRunLoadTime";
constexpr bool kSendNow = true;

} // namespace

bool FirstRunReporter::isVersionFirstSessionEver() {
    return VersionFlag::isPending(kVersionFirstSession);
}

bool FirstRunReporter::isGameFirstSessionEver() {
    // A missing key counts as true, so a fresh install is in its first session until onBackground
    // stores false.
    return engine::settings().getBool(kGameFirstSession, true);
}

void FirstRunReporter::postGameStart() {
    postScreenEvent("GameStartCrossPlatform", "GameStartCrossPlatformFirstEver");
    if (isGameFirstSessionEver())
        AnalyticsHandler::postCustomEvent("DebugResolution:" + ResolutionSelector::getResultionString(), "1", kSendNow);
}

void FirstRunReporter::postScreenEvent(const std::string& usualName, const std::string& firstSessionName) {
    AnalyticsHandler::postCustomEvent(isVersionFirstSessionEver() ? firstSessionName : usualName, "1", kSendNow);
}

void FirstRunReporter::onMainMenuArrival() {
    m_arrivalTime = getCurrentTimeInSeconds();
    // The arrival time above is renewed on every arrival, but the load time is posted only when
    // its flag could still be taken.
    if (!VersionFlag::take(kFirstRunLoadTime))
        return;
    // Both times are epoch milliseconds: a start at 5,000 and a wall clock of 7.5 seconds give
    // 7,500 - 5,000 = 2,500.
    const double milliseconds = std::floor(engine::wallClock() * 1000) - m_loadStartTime;
    AnalyticsHandler::postCustomEvent(kFirstRunLoadTime, getStringFromfloat(static_cast<float>(milliseconds)));
}

void FirstRunReporter::onFirstSpin() const {
    const auto seconds = static_cast<float>(secondsSinceArrival());
    AnalyticsHandler::postCustomEvent("FirstRunTimeToSpin", getStringFromfloat(seconds), kSendNow);
}

void FirstRunReporter::onBackground() const {
    engine::settings().setBool(kGameFirstSession, false);
    // Taking the flag here makes isVersionFirstSessionEver false, so later screen events go out
    // under their usual names.
    if (VersionFlag::take(kVersionFirstSession))
        AnalyticsHandler::postCustomEvent("FirstRunSessionLength", getStringFromDouble(secondsSinceArrival()),
                                          kSendNow);
}

double FirstRunReporter::secondsSinceArrival() const {
    // Zero means that the menu has not been reached yet; without the check the whole clock value
    // would pass for a duration.
    return m_arrivalTime == 0 ? 0 : getCurrentTimeInSeconds() - m_arrivalTime;
}

} // namespace zx
