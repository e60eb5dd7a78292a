/*
 * Draws a text bar over itself on one line of standard error, redrawing when the whole percentage
 * changes and wiping the line at the end.
 */
#include "ProgressBar.h"

#include <cstdio>
#include <fmt/core.h>
#include <string>
#include <unistd.h>

namespace zx {
namespace {

constexpr int kWidth = 50;

} // namespace

ProgressBar::ProgressBar() : m_isOnTerminal(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar() {
    if (m_shownPercent >= 0)
        fmt::print(stderr, "\r\033[K");
}

void ProgressBar::show(double progress) {
    const int percent = static_cast<int>(progress * 100.0);
    if (!m_isOnTerminal || percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    // Padded with dots to 50 places: 0.375 gives 37 percent, 18 marks and 32 dots.
    fmt::print(stderr, "\r[{:.<{}}] {:3}%", std::string(percent * kWidth / 100, '#'), kWidth, percent);
}

} // namespace zx
