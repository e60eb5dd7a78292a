#pragma once

namespace zx {

enum class LevelUnlockStatus {
    NeedsStarLevel = 1,
    // These two wait for a number of days on which the game is opened.
    LockedConsecutiveDays,
    LockedDays,
    // Too few days have passed since the app was installed.
    NotYetReleased,
    Unlocked,
};

constexpr bool isLockedByDays(LevelUnlockStatus status) {
    return status == LevelUnlockStatus::LockedConsecutiveDays || status == LevelUnlockStatus::LockedDays;
}

} // namespace zx
