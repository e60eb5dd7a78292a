#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <ranges>
#include <string_view>

// Tables that give a value for each of a few names, as data files and configuration spell them.
namespace zx {

template <typename Table>
using NamedValue = typename std::ranges::range_value_t<const Table&>::second_type;

// The value of the first entry whose name is the same as `name`, by `same`; nothing when none is.
template <std::ranges::input_range Table, typename Same = std::equal_to<>>
std::optional<NamedValue<Table>> findByName(const Table& table, std::string_view name, Same same = {}) {
    for (const auto& [entry, value] : table) {
        if (same(entry, name))
            return value;
    }
    return std::nullopt;
}

// The same letters, whatever their case.
inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace zx
