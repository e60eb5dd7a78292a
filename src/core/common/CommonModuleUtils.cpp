/*
 * Stateless helpers for numbers, text, time and device facts. Both readers of numbers first strip
 * what they ignore and then share leadingNumber(). Questions about the device and the network go
 * to the engine's platform, files to its file system, and JSON to ParseModuleUtils.
 */
#include "core/common/CommonModuleUtils.h"

#include "core/config/ParseModuleUtils.h"
#include "engine/base/Clock.h"
#include "engine/bridge/Platform.h"
#include "engine/files/FileSystem.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <fmt/format.h>

namespace zx::CommonModuleUtils {
namespace {

// In characters, without the closing null; a longer result is cut to this length.
constexpr std::size_t kLongestFormattedText = 102'399;

// Bytes outside A to Z pass unchanged, so UTF-8 sequences stay whole.
char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Number>
Number leadingNumber(std::string_view text) {
    // from_chars accepts neither a leading blank nor a plus, so both are skipped. A text of
    // nothing else gives npos, which min() turns into the full length, leaving an empty text and
    // so 0.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    Number number = 0;
    // Reads as far as the number goes and ignores the rest: "12.5 coins" gives 12.5. Exponents are
    // not read, so "1e3" gives 1. On failure the number stays 0.
    std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return number;
}

} // namespace

std::string getStdStringWithFormat(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // This pass only measures. It uses up the argument list, which is why the list is started
    // again for the second pass.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A failed format reports a negative length, which becomes an empty text here.
    std::string text(std::min<std::size_t>(std::max(length, 0), kLongestFormattedText), '\0');
    va_start(arguments, format);
    // The extra byte is for the closing null, which falls on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string getStringFromInt(int value) {
    return std::to_string(value);
}

std::string getStringFromLong(std::int64_t value) {
    return std::to_string(value);
}

std::string getStringFromfloat(float value) {
    return getStringFromDouble(value);
}

std::string getStringFromDouble(double value) {
    return fmt::format("{:f}", value);
}

std::string getStringFromPoint(engine::Vec2 point) {
    // The casts cut towards zero: 12.9 and -3.7 give "{12,-3}".
    return getStdStringWithFormat("{%d,%d}", static_cast<int>(point.x), static_cast<int>(point.y));
}

double getNumberFromFormattedString(std::string text) {
    // "1,234,567.5" is read as 1234567.5; without this, reading would stop at the first comma and
    // give 1.
    std::erase(text, ',');
    return leadingNumber<double>(text);
}

float getFloatFromPriceString(std::string text) {
    // Currency signs, blanks and group commas all go, so "$1,299.99" is read as 1299.99.
    std::erase_if(text, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    return leadingNumber<float>(text);
}

std::string removeUniCode(std::string text) {
    std::erase_if(text, [](unsigned char c) { return c < ' ' || c > '~'; });
    return text;
}

std::string toLower(std::string text) {
    std::ranges::transform(text, text.begin(), lowered);
    return text;
}

bool strIcompare(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowered, lowered);
}

bool replace(std::string& text, std::string_view search, std::string_view replacement) {
    const std::size_t position = text.find(search);
    // An empty search text would be found at position 0, so it needs a test of its own.
    if (search.empty() || replacement.empty() || position == std::string::npos)
        return false;
    text.replace(position, search.size(), replacement);
    return true;
}

std::vector<std::string> tokenizeString(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> tokens;
    for (std::size_t start = text.find_first_not_of(delimiters); start != std::string_view::npos;) {
        // For the last token this may be npos: substr() then takes all that is left, and the next
        // search finds nothing, which ends the loop. With "," as delimiter, ",a,,b" gives "a" and
        // "b".
        const std::size_t end = text.find_first_of(delimiters, start);
        tokens.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return tokens;
}

engine::Value convertDocumentToCObject(std::string_view json) {
    return ParseModuleUtils::convertDocumentToCObject(json);
}

bool writeToFile(const std::string& path, std::string_view bytes) {
    return engine::files().write(path, bytes);
}

double getCurrentTimeInSeconds() {
    return static_cast<double>(engine::epochSeconds());
}

std::string getCurrentDateString() {
    const std::time_t now = engine::epochSeconds();
    std::tm date{};
    gmtime_r(&now, &date);
    return getStdStringWithFormat("%d_%d_%d", date.tm_mday, date.tm_mon, date.tm_year);
}

std::string getFormattedTimeString(std::int64_t seconds) {
    if (seconds < 0)
        return {};
    // Hours do not wrap into days, and two digits are only the least width: 90,061 seconds give
    // "25:01:01", and 360,000 give "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                       seconds % kSecondsPerMinute);
}

std::string getDeploymentPlatform() {
    return "android";
}

std::string getDevicePlatform() {
    return getDeploymentPlatform();
}

bool isConnectedToNetwork() {
    return engine::platform().isConnectedToNetwork();
}

std::string getDeviceManufacturer() {
    return engine::platform().deviceFact(engine::DeviceFact::Manufacturer);
}

std::string getDeviceModel() {
    return engine::platform().deviceFact(engine::DeviceFact::Model);
}

std::string getDeviceUniqueIdentifier() {
    return engine::platform().deviceFact(engine::DeviceFact::UniqueIdentifier);
}

std::string getDeviceOSVersion() {
    const std::string version = engine::platform().deviceFact(engine::DeviceFact::OsVersion);
    // An unknown version stays empty and does not become the platform's name alone.
    return version.empty() ? version : getDevicePlatform() + " " + version;
}

bool setupJavaModule(std::string_view classPath, std::string_view method, bool isStatic) {
    // The platform is asked to start the module even when the start is static; isStatic only turns
    // a false answer into true. An empty class path gives false without asking.
    return !classPath.empty() && (engine::platform().startModule(classPath, method) || isStatic);
}

} // namespace zx::CommonModuleUtils
