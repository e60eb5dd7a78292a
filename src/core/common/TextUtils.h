#pragma once

#include <concepts>
#include <cstdint>
#include <string>

// Numbers as the player reads them: "1,234,567".
namespace zx::TextUtils {

inline constexpr int kDefaultPrecision = -1;

// `precision` is the number of decimals, six by default.
std::string formatWithCommas(double value, int precision = kDefaultPrecision);

namespace detail {
std::string groupDigits(std::string number);
}

template <std::integral T>
std::string formatWithCommas(T value, int /*precision*/ = kDefaultPrecision) {
    return detail::groupDigits(std::to_string(value));
}

} // namespace zx::TextUtils
