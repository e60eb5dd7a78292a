/*
 * Looks a card up in two steps, by tile id and then by mode name. A miss at either step gives the
 * same message, and `why` is left untouched when a card is found.
 */
#include "slotengine/level/assets/LevelAssetsData.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace zx {

const GameModeOptionViewData* findGameModeOption(const GameModeOptions& options, int tileId, std::string_view modeName,
                                                 std::string& why) {
    if (const auto tile = options.find(tileId); tile != options.end()) {
        if (const auto card = tile->second.find(std::string(modeName)); card != tile->second.end())
            return &card->second;
    }
    why = fmt::format("\"GameModeOptions\" has no \"{}\" for tile {}", engine::log::excerpt(modeName), tileId);
    return nullptr;
}

} // namespace zx
