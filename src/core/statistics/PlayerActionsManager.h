#pragma once

#include <cstdint>
#include <functional>

namespace zx {

// Counts, for each level, what the player has done since the last report. The counts are stored, and survive a crash.
class PlayerActionsManager {
public:
    // Tells how many levels the catalogue has. Until there is one, the counts are kept and not reported.
    void setLevelCountSource(std::function<int()> source) { m_levelCount = std::move(source); }

    void addToUserSpinCount(int level);
    void addToTimeSpentInLevel(std::int64_t seconds, int level);
    void addToBetAmount(std::int64_t amount, int level);
    void addToWinAmount(std::int64_t amount, int level);

    // Posts the counts that are not zero, resets them, and ends the analytics session.
    void logUserActions();

private:
    std::function<int()> m_levelCount;
};

} // namespace zx
