#pragma once

#include "engine/base/Value.h"

#include <optional>

// JSON as a Value tree. Whole numbers that fit are Int, other numbers Double, and null is the empty value.
namespace engine {

// Text from outside is read within the bounds of a document (engine/files/ReadBounds.h): nothing when it is not JSON
// or passes one, and then `fault`, when given, says why, with the line.
std::optional<Value> parseJsonValue(std::string_view text, std::string* fault = nullptr);
// A file's; nothing when it is missing, larger than a document may be (then it is not read), not JSON or past a bound,
// and `fault` says which. Nothing is logged.
std::optional<Value> loadJsonValue(std::string_view name, std::string& fault);
// The same, with the fault logged in one line that names the file.
std::optional<Value> readJsonValue(std::string_view name);
// Compact text.
std::string toJson(const Value& value);

} // namespace engine
