#pragma once

#include "scene/grid/SlotGridStructure.h"
#include "scene/grid/SpinItemFactory.h"
#include "slotengine/level/assets/LevelAssetsData.h"

namespace zx {

class SoundEngine;
class Spinner;
class SpinSettingsManager;

// What the grid layer and its reels work from, for as long as a level is open.
struct GridContext {
    GridContext(std::shared_ptr<const SlotGridStructure> structure, std::shared_ptr<const LevelAssetsData> assets,
                Spinner& spinner, SoundEngine& sounds, const SpinSettingsManager& spinSettings);

    std::shared_ptr<const SlotGridStructure> structure;
    std::shared_ptr<const LevelAssetsData> assets;
    Spinner& spinner;
    SoundEngine& sounds;
    const SpinSettingsManager& spinSettings;
    SpinItemFactory items;
};

} // namespace zx
