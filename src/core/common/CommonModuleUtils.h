#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class Node;
class Text;
class Widget;
enum class Align;
enum class VerticalAlign;
} // namespace engine

namespace zx {

class CommonLoadingLayer;

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// The tint of a control that cannot be used.
inline constexpr engine::Color kDisabledTint{192, 192, 192};

// Small services that every module uses. Texts are bytes, and case means ASCII case.
namespace CommonModuleUtils {

// Numbers to text. The format is never text from outside the program.
[[gnu::format(printf, 1, 2)]] std::string getStdStringWithFormat(const char* format, ...);
std::string getStringFromInt(int value);
std::string getStringFromLong(std::int64_t value);
// These two write six decimals.
std::string getStringFromfloat(float value);
std::string getStringFromDouble(double value);
// "{12,34}"
std::string getStringFromPoint(engine::Vec2 point);

// Text to numbers; a text with no number gives 0.
// Ignores commas.
double getNumberFromFormattedString(std::string text);
// Ignores all but digits and ".".
float getFloatFromPriceString(std::string text);

// Text
// Keeps only printable ASCII.
std::string removeUniCode(std::string text);
std::string toLower(std::string text);
bool strIcompare(std::string_view a, std::string_view b);
// Replaces the first occurrence. False, with nothing changed, when there is none or either text is empty.
bool replace(std::string& text, std::string_view search, std::string_view replacement);
// Splits at each of the delimiter characters, and leaves out empty pieces.
std::vector<std::string> tokenizeString(std::string_view text, std::string_view delimiters);
// The empty value when the text is not JSON.
engine::Value convertDocumentToCObject(std::string_view json);
bool writeToFile(const std::string& path, std::string_view bytes);

// Clock
// Whole seconds since the epoch.
double getCurrentTimeInSeconds();
// Names the UTC day in stored keys: day, month from 0 and year from 1900, as in "20_11_126".
std::string getCurrentDateString();
// "25:01:01"; empty for a negative time.
std::string getFormattedTimeString(std::int64_t seconds);

// Fitting text. Nothing is ever enlarged. ui::setText is the short way to most of these.
// By width alone, leaving `padding` at each side.
void autofitString(engine::Label* label, engine::Size box, double padding = 0);
// By width and height.
void autofitStringAndMaintainScale(engine::Node* label, engine::Size box);
// The size of the sibling named like the label plus "Bounds"; with none, a logged error and the label's own.
engine::Size getTextBounds(const engine::Node* label);
void autofitStringInBounds(engine::Label* label, double padding = 0);
// Lowers the font size, to 1 at the least, until the wrapped text fits its box, and returns that size.
int autofitString(engine::Text* text);
// Shrinks a wrapped label into its bounds, and returns the whole part of its scale.
int autofitString(engine::Label* label);
void setTextBMFontHorizntalTextAlignment(engine::Label* label, engine::Align align);
// A label is as tall as its text, so this chooses which of its edges lies at its position.
void setTextBMFontVerticalTextAlignment(engine::Label* label, engine::VerticalAlign align);

// Widgets and layers
void setEnabled(engine::Widget* widget, bool enabled, engine::Color disabledColor = kDisabledTint);
// A new busy overlay, for the caller to add and remove.
CommonLoadingLayer* getLoadingLayer();

// The device. A fact that it does not give is empty.
std::string getDeploymentPlatform();
std::string getDevicePlatform();
bool isConnectedToNetwork();
std::string getDeviceManufacturer();
std::string getDeviceModel();
std::string getDeviceUniqueIdentifier();
// The platform, a blank and its version.
std::string getDeviceOSVersion();
// Starts a module's counterpart on the platform. A static start does not learn whether there is one.
bool setupJavaModule(std::string_view classPath, std::string_view method = "initialize", bool isStatic = false);

} // namespace CommonModuleUtils
} // namespace zx
