#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zx {

struct SimulationTile;

enum class ProgrammaticAnimationId : std::uint8_t { None, Scale, Blink, Flash };
enum class WinBorderAnimationId : std::uint8_t { None, MagicalLightning };

// How a symbol celebrates a win.
struct SlotTileView {
    ProgrammaticAnimationId programmaticAnimation = ProgrammaticAnimationId::None;
    WinBorderAnimationId winBorderAnimation = WinBorderAnimationId::None;
    std::string sound;
    std::string spineAnimationFileName; // a skeleton, without extension
};

enum class TileViewDataKey : std::uint8_t { Default, Multiplier, Expanding };

// The views of one symbol. The default view stands in for any that is missing.
class TileViewProperties {
public:
    void addTileView(TileViewDataKey key, SlotTileView view) { m_views[key] = std::move(view); }

    // The multiplier view for a tile that landed with a multiplier, else the default view.
    const SlotTileView& getTileView(const SimulationTile& tile) const;
    const SlotTileView& getExpandingTileView() const { return getView(TileViewDataKey::Expanding); }

    // The names that its views give, for preloading.
    std::vector<std::string> getSpineAnimationNames() const { return collect(&SlotTileView::spineAnimationFileName); }
    std::vector<std::string> getSounds() const { return collect(&SlotTileView::sound); }

private:
    const SlotTileView& getView(TileViewDataKey key) const;
    std::vector<std::string> collect(std::string SlotTileView::*name) const;

    std::map<TileViewDataKey, SlotTileView> m_views{{TileViewDataKey::Default, {}}};
};

} // namespace zx
