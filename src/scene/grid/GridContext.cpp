/*
 * Gathers what the grid needs in one place; the item factory is declared last because it is built
 * from the members before it, the parameters having been moved from.
 */
#include "scene/grid/GridContext.h"

#include "slotengine/spin/Spinner.h"

namespace zx {

GridContext::GridContext(std::shared_ptr<const SlotGridStructure> gridStructure,
                         std::shared_ptr<const LevelAssetsData> levelAssets, Spinner& levelSpinner,
                         SoundEngine& soundEngine, const SpinSettingsManager& settings)
    : structure(std::move(gridStructure)),
      assets(std::move(levelAssets)),
      spinner(levelSpinner),
      sounds(soundEngine),
      spinSettings(settings),
      items(*assets, *structure, spinner.getTileGenerator()) {}

} // namespace zx
