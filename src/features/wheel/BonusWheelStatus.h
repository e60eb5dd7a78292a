#pragma once

namespace zx {

// What the wheel's buttons show.
enum class BonusWheelStatus {
    Ready,
    CountingDown,
    // Counting down, with an offer to shorten the wait.
    SpeedUpAvailable,
    // A wheel or one of its offers is on screen.
    Busy,
};

} // namespace zx
