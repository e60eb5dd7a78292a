/*
 * Keeps the rate prompt's memory in the app's settings, flushing after each write so that it
 * outlasts a sudden end of the process. The verdict for the current run is the exception: it is a
 * plain variable that RateModule sets at each start.
 */
#include "features/rate/RateUtils.h"

#include "core/config/ConfigurationStorageHandler.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/bridge/Platform.h"
#include "engine/files/Settings.h"

namespace zx::RateUtils {

using engine::settings;

namespace {

// These names are the stored format. Changing one makes an installed app forget the value it saved
// under the old name.
constexpr std::string_view kRateTimeKey = "Rate_Time_";
constexpr std::string_view kSessionCountKey = "nSessionCount";
constexpr std::string_view kRateDoneKey = "bIsRateDone";
constexpr std::string_view kLastVersionKey = "nLastSessionVersion";
constexpr std::string_view kDisplayedKey = "bHasRatePopupDisplayed";

// False lets the prompt through, so the gate has to run before anyone relies on it.
bool s_isBlocked = false;

} // namespace

void setRateTime() {
    settings().setInt64(kRateTimeKey, engine::epochSeconds());
    settings().flush();
}

std::int64_t getRateTime() {
    return settings().getInt64(kRateTimeKey);
}

double getResultTimeLeft(std::int64_t start) {
    // A start of 1000 read at 1600 gives 600. If the clock has been set back the result is
    // negative, which the gate takes as still waiting.
    const auto elapsed = static_cast<double>(engine::epochSeconds() - start);
    engine::log::debug("TIme=={:f}", elapsed);
    return elapsed;
}

int getSessionsCount() {
    return settings().getInt(kSessionCountKey);
}

void setSessionsCount(int count) {
    settings().setInt(kSessionCountKey, count);
    settings().flush();
}

bool getIsGameRatingDone() {
    return settings().getBool(kRateDoneKey);
}

void setIsGameRatingDone(bool done) {
    settings().setBool(kRateDoneKey, done);
    settings().flush();
}

bool getHasRatePopupDisplayed() {
    return settings().getBool(kDisplayedKey);
}

void setHasRatePopupDisplayed(bool displayed) {
    settings().setBool(kDisplayedKey, displayed);
    settings().flush();
}

std::string getLastSessionVersion() {
    return settings().getString(kLastVersionKey);
}

void setLastSessionVersion(const std::string& version) {
    settings().setString(kLastVersionKey, version);
    settings().flush();
}

bool getIsRatePopupScheduled() {
    return s_isBlocked;
}

void setIsRatePopupScheduled(bool blocked) {
    s_isBlocked = blocked;
}

void performRateAction() {
    // The flag is stored before the app is left for the store, as the system may end it in the
    // background.
    setIsGameRatingDone(true);
    engine::platform().openUrl(ConfigurationStorageHandler::getValueForKey("STORE_URL"));
}

} // namespace zx::RateUtils
