/*
 * Looks up a special offer in a table of names, ignoring case, so MysteryGift and mysterygift give
 * the same type. A new enumerator needs a row there, or its name gives None.
 */
#include "slotengine/steering/SpecialOfferType.h"

#include "core/common/NameTable.h"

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
    return findByName(kOfferTypeNames, name, sameIgnoringCase).value_or(SpecialOfferType::None);
}

} // namespace zx
