#pragma once

#include "core/common/Json.h"
#include "core/common/NameTable.h"
#include "engine/base/Log.h"

#include <fmt/format.h>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

// The ways of reading that the slot engine's data files share.
namespace zx::reading {

template <typename T>
using NameTable = std::initializer_list<std::pair<std::string_view, T>>;

// A switch is on for the literal true and off for anything else.
inline bool isTrue(const Json& json) {
    return json.isBool() && json.as<bool>();
}

// A number outside the range is a fault. That, and an absent one, read as `low`.
template <typename T>
T inRange(const Json& json, T low, T high) {
    const T value = json.as<T>(low);
    if (value >= low && value <= high)
        return value;
    json.fail(fmt::format("must be from {} to {}", low, high));
    return low;
}

// For a weight, a reward or a multiplier: a number below 0, or one that is not a number, is a fault. That, and an
// absent one, read as 0. An infinite one never gets this far: the file cannot hold it, and a float too large for its
// kind is refused when it is read.
template <typename T>
T nonNegative(const Json& json) {
    const T value = json.as<T>(T{});
    if (value >= T{})
        return value;
    json.fail("must not be negative");
    return T{};
}

// An empty array is a fault.
inline std::vector<Json> nonEmptyItems(const Json& json) {
    if (json.isArray() && json.size() == 0)
        json.fail("must not be empty");
    return json.items();
}

template <typename T>
std::optional<T> findByName(const Json& json, NameTable<T> table) {
    return zx::findByName(table, json.as<std::string>());
}

// A name outside the table is a fault.
template <typename T>
T named(const Json& json, NameTable<T> table) {
    const std::optional<T> value = findByName(json, table);
    if (json && !value)
        json.fail(fmt::format("unknown name \"{}\"", engine::log::excerpt(json.as<std::string>())));
    return value.value_or(T{});
}

// For what only changes the look: a name outside the table is logged, but the file stays valid.
template <typename T>
T namedOr(const Json& json, NameTable<T> table, T fallback) {
    const std::optional<T> value = findByName(json, table);
    if (json.isString() && !value)
        json.mend(fmt::format("unknown name \"{}\"", engine::log::excerpt(json.as<std::string>())));
    return value.value_or(fallback);
}

} // namespace zx::reading
