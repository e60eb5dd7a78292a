#pragma once

#include <cstddef>
#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>

// The program's log. An error means bad or missing data or a fault of ours, and fails a playthrough;
// what merely goes wrong in a player's life (no network, a cancelled purchase) is a warning at most.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

// Of a name or value from outside (a file, a reply, a save) quoted in a line: the shipped ones are a few dozen bytes.
inline constexpr std::size_t kQuotedBytes = 256;
// The most that one line holds, whatever it quotes; the rest is cut off behind an ellipsis.
inline constexpr std::size_t kLineBytes = std::size_t{16} << 10;

// Outside text as a line may quote it: within kQuotedBytes, cut behind an ellipsis, never inside a character.
std::string excerpt(std::string_view text);

void write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

// Lines below this level are not printed. It starts at Warning, or at what ZUNOVEXA_LOG names (debug, info).
void setThreshold(Level level);

// The lines go to this file too. One that would pass `largestBytes` is moved aside, over the one moved before it, so
// that the two never hold much more than twice that: a line is never longer than kLineBytes. An empty path ends it; a
// file that cannot be opened is a warning.
void setFile(const std::string& path, std::size_t largestBytes);

// Shown every error, on the thread that logs it.
void setErrorObserver(std::function<void(std::string_view message)> observer);

} // namespace engine::log
