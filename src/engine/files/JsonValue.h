#pragma once

#include "engine/base/Value.h"

#include <optional>

// JSON as a Value tree. Whole numbers that fit are Int, other numbers Double, and null is the empty value.
namespace engine {

std::optional<Value> parseJsonValue(std::string_view text);
// Nothing, with a logged error that names the file, when it is missing or not JSON.
std::optional<Value> readJsonValue(std::string_view name);
// Compact text.
std::string toJson(const Value& value);

} // namespace engine
