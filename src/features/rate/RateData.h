#pragma once

#include <cstdint>
#include <functional>

namespace zx {

// The backend's settings for the rate prompt.
struct RateData {
    // Sessions before the first prompt.
    int session = 0;
    // Days between two prompts.
    int daysWait = 0;
    bool test = false;
    // Whether coins are offered for a rating, and how many.
    bool blackhat = false;
    std::int64_t blackhatReward = 0;
};

enum class RatePopupCloseType { Closed = 1, RatedForReward = 2 };

// The amount is the caller's to credit.
using RateCallback = std::function<void(RatePopupCloseType type, std::int64_t amount)>;

} // namespace zx
