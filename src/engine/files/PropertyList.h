#pragma once

#include "engine/base/Value.h"

// XML property lists with a map or a list as root. Doubles are kept exactly.
namespace engine {

// Empty when the text is no property list.
Value parsePropertyList(std::string_view text);
// Empty when the file is missing (quietly) or broken (with a logged error).
Value readPropertyList(std::string_view name);
bool writePropertyList(const std::string& path, const Value& root);

} // namespace engine
