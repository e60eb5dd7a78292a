#pragma once

#include <string_view>

// Marks for what is done once in each version of the app, stored under "<name>_<version>".
namespace zx::VersionFlag {

bool isPending(std::string_view name);
// True for the first call in this version only.
bool take(std::string_view name);

} // namespace zx::VersionFlag
