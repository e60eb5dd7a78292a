#pragma once

#include <cstdint>
#include <functional>

namespace zx {

// What a wheel is spun for. A machine's bonus game counts as Timed.
enum class BonusGameWheelSpinType { Timed, SpeedUp, SpinAgain };

using WheelSpinCallback = std::function<void(std::int64_t total, BonusGameWheelSpinType type)>;

} // namespace zx
