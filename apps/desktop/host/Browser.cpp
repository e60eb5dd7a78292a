/*
 * Decides which addresses may leave the game, and hands those to the desktop. openInBrowser puts
 * each address through openableAddress itself, so a caller need not have done so. A mailto address
 * is rebuilt from its allowed fields instead of being searched for bad ones, so an unknown header
 * is dropped too.
 */
#include "host/Browser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace host {
namespace {

constexpr std::string_view kMailScheme = "mailto:";

bool hasScheme(std::string_view url, std::string_view scheme) {
    // Strictly longer, so a bare "mailto:" does not count. The scheme must be given in lower case,
    // as only the address is lowered.
    return url.size() > scheme.size() &&
           std::ranges::equal(url.substr(0, scheme.size()), scheme,
                              [](unsigned char letter, char wanted) { return std::tolower(letter) == wanted; });
}

// A header's name, as a mail program reads it: "%61ttach" and "ATTACH" are "attach".
std::string headerName(std::string_view field) {
    const std::string_view encoded = field.substr(0, field.find('='));
    std::string name;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        const char* const escape = encoded.data() + at + 1;
        unsigned code = static_cast<unsigned char>(encoded[at]);
        // Both digits must lie within the name. For "%61ttach", the code is 0x61, "a", and the
        // loop goes on at the first "t".
        if (encoded[at] == '%' && at + 2 < encoded.size() &&
            std::from_chars(escape, escape + 2, code, 16).ptr == escape + 2)
            at += 2;
        name += static_cast<char>(std::tolower(static_cast<int>(code)));
    }
    return name;
}

std::string withMailFieldsOnly(std::string_view url) {
    constexpr std::array<std::string_view, 3> kAllowed{"to", "subject", "body"};
    const std::size_t question = url.find('?');
    std::string kept(url.substr(0, question));
    char separator = '?';
    // Without a "?", start is npos, so the loop does not run and the address stays whole.
    for (std::size_t start = question; start < url.size();) {
        const std::size_t end = std::min(url.find('&', start + 1), url.size());
        const std::string_view field = url.substr(start + 1, end - start - 1);
        if (std::ranges::find(kAllowed, headerName(field)) != kAllowed.end()) {
            // The first field kept gets the "?", even if others were dropped before it:
            // "mailto:a?attach=f&body=x" becomes "mailto:a?body=x".
            kept += separator;
            kept += field;
            separator = '&';
        }
        start = end;
    }
    return kept;
}

} // namespace

std::optional<std::string> openableAddress(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char letter) { return std::iscntrl(letter); }))
        return std::nullopt;
    if (hasScheme(url, kMailScheme))
        return withMailFieldsOnly(url);
    if (hasScheme(url, "http://") || hasScheme(url, "https://"))
        return std::string(url);
    return std::nullopt;
}

bool openInBrowser(const std::string& url) {
    std::optional<std::string> address = openableAddress(url);
    if (!address)
        return false;
    std::string opener = "xdg-open";
    // The address is one argument of its own, so no character in it is split or expanded, and its
    // scheme keeps it from being read as an option.
    const std::array<char*, 3> arguments{opener.data(), address->data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // The opener has started; whether it shows the page is not known here.
    return true;
}

} // namespace host
