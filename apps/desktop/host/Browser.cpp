#include "host/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace host {

bool isSafeToOpen(std::string_view url) {
    constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::ranges::equal(url.substr(0, scheme.size()), scheme,
                                  [](unsigned char letter, char wanted) { return std::tolower(letter) == wanted; });
    };
    return std::ranges::any_of(kSchemes, hasScheme) &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
}

bool openInBrowser(std::string url) {
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), url.data(), nullptr};
    pid_t child = 0;
    if (!isSafeToOpen(url) || posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace host
