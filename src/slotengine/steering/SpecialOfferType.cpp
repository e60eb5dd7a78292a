#include "slotengine/steering/SpecialOfferType.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zx {

SpecialOfferType getSpecialOfferTypeFromString(std::string_view name) {
    constexpr std::pair<std::string_view, SpecialOfferType> kOfferTypeNames[] = {
        {"freespinsmultiplier", SpecialOfferType::FreeSpinsMultiplier},
        {"winmultiplier", SpecialOfferType::WinMultiplier},
        {"xpmultiplier", SpecialOfferType::XPMultiplier},
        {"levelupmultiplier", SpecialOfferType::LevelUpMultiplier},
        {"mysterygift", SpecialOfferType::MysteryGift},
    };
    for (const auto& [lowerCaseName, type] : kOfferTypeNames) {
        if (std::ranges::equal(name, lowerCaseName, {}, [](unsigned char letter) { return std::tolower(letter); }))
            return type;
    }
    return SpecialOfferType::None;
}

} // namespace zx
