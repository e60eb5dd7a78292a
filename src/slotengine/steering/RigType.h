#pragma once

#include <cstdint>

namespace zx {

// What a steered spin must end in.
enum class RigType : std::uint8_t { None, Trigger, Win };

} // namespace zx
