#pragma once

#include <string>

namespace host {

// An http, https or mailto address with no control character in it.
bool isSafeToOpen(std::string_view url);

// Hands a safe address to the desktop's browser or mail program, never through a shell.
bool openInBrowser(std::string url);

} // namespace host
