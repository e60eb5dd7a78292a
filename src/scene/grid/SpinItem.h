#pragma once

#include "engine/graph/Sprite.h"
#include "slotengine/level/ExtraFlags.h"
#include "slotengine/level/assets/TileViewProperties.h"
#include "slotengine/spin/SpinResults.h"

namespace zx {

// What every kind of item is made from.
struct SpinItemData {
    SimulationTile tile;
    SlotTileView view;
    engine::Size cellSize;
    double gridScale = 1;
};

// One symbol on a reel. Its position is the centre of its bottom cell.
class SpinItem : public engine::Sprite {
public:
    SpinItem(SpinItemData data, engine::FrameRef picture);

    const SimulationTile& getSimulationTile() const { return m_data.tile; }
    const SlotTile* getTile() const { return m_data.tile.tile; }
    // In cells.
    int getHeight() const { return m_data.tile.height; }
    double getTopCellPositionY() const { return y() + (getHeight() - 1) * m_data.cellSize.height; }

    const SlotTileView& getTileView() const { return m_data.view; }
    void setTileView(const SlotTileView& view) { m_data.view = view; }

    // The picture as the eye would see it rushing by, and how far (0 to 1) that replaces the sharp one.
    void setSmear(engine::FrameRef smear) { m_smear = std::move(smear); }
    void setMotionBlur(double share) { m_motionBlur = share; }

protected:
    void fitToCellWidth();
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    SpinItemData m_data;
    engine::FrameRef m_smear;
    double m_motionBlur = 0;
};

// One picture, several cells high.
class StackedSpinItem final : public SpinItem {
public:
    StackedSpinItem(SpinItemData data, engine::FrameRef picture);
};

// The gap between the symbols of a reel with empty space.
class EmptySpinItem final : public SpinItem {
public:
    explicit EmptySpinItem(SpinItemData data) : SpinItem(std::move(data), nullptr) {}
};

// A symbol with an arrow that shows which way it can pull its reel.
class ClassicNudgeSpinItem final : public SpinItem {
public:
    ClassicNudgeSpinItem(const SpinItemData& data, const std::string& pictureName);

private:
    static const std::map<ClassicNudgExtraFlag::Direction, std::string> m_nudgeDirectionToFrameName;

    static engine::FrameRef compose(const std::string& pictureName, ClassicNudgExtraFlag::Direction direction);
};

// A ruby, with the experience that it is worth written on it.
class RubySpinItem final : public SpinItem {
public:
    RubySpinItem(const SpinItemData& data, int experience);

    void runScaleAnimation();
};

// A chest that the player may tap.
class TapTileSpinItem final : public SpinItem {
public:
    explicit TapTileSpinItem(const SpinItemData& data);
};

} // namespace zx
