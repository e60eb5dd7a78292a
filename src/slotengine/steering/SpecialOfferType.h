#pragma once

#include <cstdint>
#include <string_view>

namespace zx {

enum class SpecialOfferType : std::int8_t {
    None,
    FreeSpinsMultiplier,
    WinMultiplier,
    XPMultiplier,
    LevelUpMultiplier,
    MysteryGift,
};

// By the enumerator's name, in any case; None for any other text.
SpecialOfferType getSpecialOfferTypeFromString(std::string_view name);

} // namespace zx
