#pragma once

#include "engine/base/Events.h"
#include "scene/grid/GridContext.h"

#include <deque>

namespace zx {

inline constexpr engine::Event<> kSpinLineStopped{"SPINLINE_STOPPED_EVENT"};

// One reel: a column of items that scrolls down, refilled at the top with filler until it is told to stop; it then
// takes the strip that the spinner drew, and lands it on its rows. It sends kSpinLineStopped once it is at rest.
class SpinLine : public engine::Node {
public:
    SpinLine(int reelIndex, const GridContext& context);

    // Spinning
    void startSpin();
    // Ignored unless it is spinning freely.
    void stopSpin();
    bool isStopped() const { return m_state == State::Stopped; }
    // A nudged reel lands one cell short, and this brings it home; null for any other.
    engine::ActionRef getNudgeAction();

    // The rows at rest; row 0 is the top one.
    int getRowCount() const { return m_data.rowCount; }
    // Null for a row that the reel does not hold.
    SpinItem* getSpinItemByRow(int row) const;
    const std::deque<SpinItem*>& getSpinItems() const { return m_items; }
    // In the grid's space.
    engine::Vec2 getReelCenterPosition() const { return position() + engine::Vec2{0, m_data.reelSize.height / 2}; }

    // Changing what has landed
    void replaceNonStackedSpinItemOnRow(const SimulationTile& tile, int row);
    // Puts `tile`, showing `view`, on each of the expansion's rows.
    void expand(const ExpandedTile& expansion, const SimulationTile& tile, const SlotTileView& view);

    // Changes the reel's background to that of a game mode.
    engine::ActionRef getReelBgAnimation(const std::string& gameModeName);

private:
    enum class State { Spinning, StopRequested, Landing, Stopped };

    void initSpinline();
    void generateTileAtTheTop();
    void addTileAtTheTop(const SimulationTile& tile);
    SpinItem* placeItem(const SimulationTile& tile, double y);
    void replaceItem(int index, const SimulationTile& tile, const SlotTileView* view);

    void onUpdate(double seconds);
    void dropItemsBelowTheWindow();
    void completeStop();
    engine::ActionRef moveAllItemsBy(double distance, double seconds, engine::Easing easing) const;
    void setMotionBlur(double share);

    int getSpinItemIndexInSpinItems(int row) const;
    double getNudgeShiftAmount() const;
    double getCellsAboveSpawn() const;

    const int m_reelIndex;
    const GridContext& m_context;
    const SpinlineData& m_data;

    State m_state = State::Stopped;
    // Children of the reel, the bottom one first.
    std::deque<SpinItem*> m_items;
    // The cells above the window when the reel is at rest.
    int m_hiddenRows = 0;
    // How many of the top items are the outcome, and must stay.
    std::size_t m_outcomeItems = 0;
    double m_secondsSpinning = 0;
};

} // namespace zx
