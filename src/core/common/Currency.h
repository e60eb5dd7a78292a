#pragma once

#include <cstdint>
#include <functional>

namespace zx {

enum class Currency { Coins = 0, Gems = 1 };

// Told what the player has collected; an amount of 0 means that they closed the popup with nothing.
using RewardCallback = std::function<void(Currency currency, std::int64_t amount)>;

} // namespace zx
