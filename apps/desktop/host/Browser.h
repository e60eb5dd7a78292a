#pragma once

#include <optional>
#include <string>

namespace host {

// The address as it may be opened: an http or https one as it stands, a mailto one with its recipients, subject and
// body only, since a mail program takes attachments and other headers from it too. Nothing for any other address, or
// for one with a control character in it.
std::optional<std::string> openableAddress(std::string_view url);

// Hands an openable address to the desktop's browser or mail program, never through a shell.
bool openInBrowser(const std::string& url);

} // namespace host
