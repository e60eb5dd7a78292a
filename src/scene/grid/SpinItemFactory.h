#pragma once

#include "scene/grid/SpinItem.h"

namespace zx {

class SlotGridStructure;
class TileGenerator;
struct LevelAssetsData;

// Decides which kind of item a tile needs, and which picture it shows.
class SpinItemFactory {
public:
    SpinItemFactory(const LevelAssetsData& assets, const SlotGridStructure& structure, const TileGenerator& generator)
        : m_assets(assets), m_structure(structure), m_generator(generator) {}

    // The frame of an ordinary, stacked or multiplier tile.
    static std::string getPictureName(const SimulationTile& tile);

    SpinItem* createSpinItemFromSimulationTile(const SimulationTile& tile, int reel) const;
    // Draws a height and a multiplier for the tile.
    SpinItem* createSpinItemFromSlotTile(const SlotTile* tile, int reel) const;

    // What the rubies made from now on show.
    void updateCurrentXpPerRuby(int experience) { m_xpPerRuby = experience; }

private:
    SpinItem* createOfItsKind(const SpinItemData& data) const;
    const engine::FrameRef& getSmear(const engine::FrameRef& picture) const;

    const LevelAssetsData& m_assets;
    const SlotGridStructure& m_structure;
    const TileGenerator& m_generator;
    int m_xpPerRuby = 0;
    // By the picture that was smeared.
    mutable std::map<engine::FrameRef, engine::FrameRef> m_smears;
};

} // namespace zx
