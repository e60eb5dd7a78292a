/*
 * Converts whatever a value holds into the kind that the caller asks for. Whole-number readings go
 * through asInt64, which parses texts itself and truncates the rest from asDouble; asFloat narrows
 * asDouble. Failed lookups return references to shared empty constants, so lookups can be chained
 * without checks, while list() and map() may replace what is held.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace engine {
namespace {

const Value kEmptyValue;
const ValueList kEmptyList;
const ValueMap kEmptyMap;

// Where a text's number would begin: after blanks and a plus sign.
std::string_view numberPart(std::string_view text) {
    // In a text of blanks alone the search finds nothing, and the minimum then removes the whole
    // text.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    return text.starts_with('+') ? text.substr(1) : text;
}

double leadingReal(std::string_view text) {
    text = numberPart(text);
    double number = 0;
    // Stops at the first character that does not fit, so "12px" gives 12; without a number it
    // leaves the 0 in place. It also accepts "inf" and "nan", which the next line turns into 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

std::int64_t truncate(double number) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(number))
        return 0;
    // The largest 64-bit integer rounds up to 2^63 as a double, which no longer fits, so equality
    // must be caught too: casting it would be undefined.
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<std::int64_t>(std::max(number, static_cast<double>(Limits::min())));
}

// Plain digits are read as they stand, because a double cannot hold every 64-bit number.
std::int64_t leadingInteger(std::string_view text) {
    text = numberPart(text);
    const char* const end = text.data() + text.size();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Text left over, or too many digits, falls back to the real reading: "1e3" stops at the e and
    // gives 1000, "12.9" gives 12.
    return error == std::errc() && stop == end ? number : truncate(leadingReal(text));
}

} // namespace

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t Value::asInt64() const {
    if (const auto* whole = std::get_if<std::int64_t>(&m_data))
        return *whole;
    return isText() ? leadingInteger(std::get<std::string>(m_data)) : truncate(asDouble());
}

float Value::asFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(asDouble(), -kLargest, kLargest));
}

double Value::asDouble() const {
    return std::visit(
        []<class T>(const T& held) -> double {
            if constexpr (std::is_arithmetic_v<T>)
                return held;
            else if constexpr (std::is_same_v<T, std::string>)
                return leadingReal(held);
            else
                return 0;
        },
        m_data);
}

bool Value::asBool() const {
    // Texts are not read as numbers here: "0.0" is true, though the number 0.0 is false.
    if (const auto* text = std::get_if<std::string>(&m_data))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

std::string Value::asString() const {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            // Booleans count as arithmetic and print as "true" or "false", which asBool reads back
            // correctly.
            if constexpr (std::is_arithmetic_v<T>)
                return fmt::format("{}", held);
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else
                return {};
        },
        m_data);
}

const ValueList& Value::asList() const {
    return isList() ? std::get<ValueList>(m_data) : kEmptyList;
}

const ValueMap& Value::asMap() const {
    return isMap() ? std::get<ValueMap>(m_data) : kEmptyMap;
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = asMap().find(key);
    return found == asMap().end() ? kEmptyValue : found->second;
}

const Value& Value::at(std::size_t index) const {
    return index < asList().size() ? asList()[index] : kEmptyValue;
}

bool Value::contains(std::string_view key) const {
    return asMap().contains(key);
}

ValueList& Value::list() {
    // Changing the kind destroys the old content, and with it whatever references into it were
    // handed out.
    return isList() ? std::get<ValueList>(m_data) : m_data.emplace<ValueList>();
}

ValueMap& Value::map() {
    return isMap() ? std::get<ValueMap>(m_data) : m_data.emplace<ValueMap>();
}

bool Value::operator==(const Value& other) const {
    // The kinds must match as well: an Int 1 and a Double 1.0 differ, though both read as 1.
    return m_data == other.m_data;
}

} // namespace engine
