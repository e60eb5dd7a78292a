#pragma once

namespace zx {

// A bar on standard error, drawn only when that is a terminal and wiped when it goes out of scope.
class ProgressBar {
public:
    ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    ~ProgressBar();

    // From 0 to 1.
    void show(double progress);

private:
    bool m_isOnTerminal;
    int m_shownPercent = -1;
};

} // namespace zx
