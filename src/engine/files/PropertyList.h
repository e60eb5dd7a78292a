#pragma once

#include "engine/base/Value.h"

// XML property lists with a map or a list as root. Doubles are kept exactly.
namespace engine {

// Text from outside is read within the bounds of a document (engine/files/ReadBounds.h): empty when it is no property
// list or passes one, and then `fault`, when given, says why (with the line, for a bound).
Value parsePropertyList(std::string_view text, std::string* fault = nullptr);
// A file's; empty when it is missing, larger than a document may be (then it is not read), broken or past a bound, and
// `fault` says which. Nothing is logged.
Value loadPropertyList(std::string_view name, std::string& fault);
// Empty when the file is missing (quietly), or as above with the fault logged in one line that names the file.
Value readPropertyList(std::string_view name);
bool writePropertyList(const std::string& path, const Value& root);

} // namespace engine
