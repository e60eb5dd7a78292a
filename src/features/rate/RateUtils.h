#pragma once

#include <cstdint>
#include <string>

// What the rate prompt remembers. Every stored write is flushed.
namespace zx::RateUtils {

// The waiting period between two prompts, in epoch seconds. Setting it starts one now.
void setRateTime();
std::int64_t getRateTime();
// The seconds that have passed since `start`.
double getResultTimeLeft(std::int64_t start);

// Since this version of the app first ran
int getSessionsCount();
void setSessionsCount(int count);
bool getIsGameRatingDone();
void setIsGameRatingDone(bool done);
bool getHasRatePopupDisplayed();
void setHasRatePopupDisplayed(bool displayed);
std::string getLastSessionVersion();
void setLastSessionVersion(const std::string& version);

// True when the prompt must not be shown in this run. It is not stored.
bool getIsRatePopupScheduled();
void setIsRatePopupScheduled(bool blocked);

// Marks the game as rated, and opens its store page.
void performRateAction();

} // namespace zx::RateUtils
