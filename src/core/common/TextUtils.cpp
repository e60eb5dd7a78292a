/*
 * Turns numbers into text with commas between thousands, leaving the sign and the decimals alone.
 */
#include "core/common/TextUtils.h"

#include <algorithm>
#include <fmt/format.h>

namespace zx::TextUtils {

std::string formatWithCommas(double value, int precision) {
    constexpr int kDefaultDecimals = 6;
    return detail::groupDigits(fmt::format("{:.{}f}", value, precision < 0 ? kDefaultDecimals : precision));
}

std::string detail::groupDigits(std::string number) {
    constexpr std::size_t kGroup = 3;
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Going right to left keeps the positions still to come valid: "-1234567" has end 8, then 5,
    // and becomes "-1,234,567".
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + kGroup; end -= kGroup)
        number.insert(end - kGroup, 1, ',');
    return number;
}

} // namespace zx::TextUtils
