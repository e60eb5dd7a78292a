#pragma once

#include <string>

namespace zx {

// Tells analytics how the first session of each version goes: how long it took to load, to spin and to leave.
// A first session lasts until the first background, however often the app is started before that.
class FirstRunReporter {
public:
    static bool isVersionFirstSessionEver();
    static bool isGameFirstSessionEver();

    static void postGameStart();
    // Posts the second event in a version's first session, and else the first.
    static void postScreenEvent(const std::string& usualName, const std::string& firstSessionName);

    // In epoch milliseconds.
    void setLoadStartTime(double milliseconds) { m_loadStartTime = milliseconds; }
    void onMainMenuArrival();
    void onFirstSpin() const;
    void onBackground() const;

private:
    double secondsSinceArrival() const;

    double m_loadStartTime = 0;
    double m_arrivalTime = 0;
};

} // namespace zx
