#pragma once

#include "slotengine/level/assets/TileViewProperties.h"

#include <map>

namespace zx {

class Json;

// Reads the tile views of a level assets file, by tile id. There are two generations of their format.
class AbstractTileViewParser {
public:
    virtual ~AbstractTileViewParser() = default;

    virtual SlotTileView parseTileViewData(const Json& view) const = 0;
    virtual std::map<int, TileViewProperties> parseTileViewProperties(const Json& document) const = 0;
};

// Each tile lists its views under "Properties".
class TileViewParser final : public AbstractTileViewParser {
public:
    SlotTileView parseTileViewData(const Json& view) const override;
    std::map<int, TileViewProperties> parseTileViewProperties(const Json& document) const override;
};

// Each tile is one flat view, and the multiplier views have a list of their own.
class OldTileViewParser final : public AbstractTileViewParser {
public:
    SlotTileView parseTileViewData(const Json& view) const override;
    std::map<int, TileViewProperties> parseTileViewProperties(const Json& document) const override;
};

} // namespace zx
