#pragma once

#include "engine/audio/Audio.h"
#include "engine/graph/Layer.h"
#include "monetisation/banner/IBannerViewAdjustable.h"
#include "scene/grid/StickyTileViews.h"

namespace engine {
class Skeleton;
}

namespace zx {

class GridAnimationManager;
class LevelAnimationManager;

enum class GridStatus { Spinning, Stopping, Idle };

// The reels of an open level and everything that is shown over them. It holds no outcome of its own: it plays back
// what the spinner has computed, and sends kSpinEnded when the last reel is at rest.
// Its nodes hang in the layout's "slotgrid", and grid positions are in that node's space.
class GridLayer : public engine::Layer, public IBannerViewAdjustable {
public:
    // With `tapToSpin`, a tap on the idle grid sends kGridTouched.
    GridLayer(std::unique_ptr<GridContext> context, GridAnimationManager& gridAnimations,
              LevelAnimationManager& levelAnimations, bool tapToSpin);
    ~GridLayer() override;

    // The spin (GridLayer.cpp)
    void clearAnimationsAndStopSounds();
    // Call before the spin is computed.
    void addStickyTileViews(bool fromRecords) { m_stickies.addStickyTileViews(fromRecords); }
    void updateCurrentXpPerRuby(int experience) { m_context->items.updateCurrentXpPerRuby(experience); }
    void startSpin();
    void fastStopAllReels();
    GridStatus getGridStatus() const { return m_status; }

    // Look-up. An item is null for a position that shows none.
    const SlotGridStructure& getStructure() const { return *m_context->structure; }
    // The sticky tile there, or else the reel's item.
    SpinItem* getSpinItemAtPosition(TilePosition position) const;
    SpinItem* getSpinItem(int reel, int row) const;
    engine::Vec2 getTileGlobalPosition(TilePosition position) const;
    // The middle of the item at that position, however many cells high it is, in the grid's space.
    engine::Vec2 getCustomAnimationPosition(TilePosition position) const;
    engine::Node& getTapTileAnimationLayerMutator() const { return *m_tapTileLayer; }
    bool isLocationInGridBoundingBox(engine::Vec2 worldLocation) const;

    // Lifts the foot of the machine out of a banner's way. It shrinks towards its top, which the top bar holds.
    void adjustForBannerView(engine::Vec2 offset) override;
    void discardBannerViewAdjustment() override { adjustForBannerView({}); }

    // Displays (GridLayerDisplays.cpp)
    // Grows the expanding tiles of the spin over their reels.
    engine::ActionRef getExpansionAction();
    // Skeletons take the place of the tiles that have one.
    void displayTileSpineAnimations(const TilePositions& positions);
    void displayMultiplierTileSpineAnimations(const TilePositions& positions);
    // Calls back once, when the last reveal has ended; at once when there is none.
    void displayMysteryTileSpineAnimations(const TilePositions& positions, const std::function<void()>& onDone);
    void replaceNonStackedSpinItemAtPosition(const SimulationTile& tile, TilePosition position);
    void displayProgrammaticTileAnimations(const TilePositions& positions);
    void displayWinBorderAnimations(const TilePositions& positions, double duration, bool loop);
    // The reels fall into shadow until the next spin, which leaves the winners' skeletons standing out.
    void displayLevelWinAnimation();
    void hideAllWinAnimations();
    void hideAllWinBorderAnimations();
    // Changes the reels, and the scene behind them, to the look of that mode.
    engine::ActionRef getSpinlineBgUpdateAction(const std::string& gameModeName);
    // Hides an item behind a skeleton, until the next spin.
    void addCustomAnimationTileInBackground(SpinItem* item);
    void showCustomAnimationTileInBackground();

private:
    void stopSpin();
    void fastStopSpin();
    void onSpinlineStopped();
    void updateTensionDisplay(int nextReel);
    bool isTensionSequenceEnabled(int reel) const;
    void runNudgeActions(const std::function<void()>& onDone);
    engine::ActionRef getReelNudgeAction() const;
    int getReelCount() const { return static_cast<int>(m_reels.size()); }

    engine::ActionRef getExpandSingleTileAction(const ExpandedTile& expansion);
    void expandNonSingleTile(const ExpandedTile& expansion);
    SimulationTile getExpandingTile(const ExpandedTile& expansion) const;
    bool isUnderExpandedTile(TilePosition position) const;
    int getMultiplierValueOfTile(TilePosition position) const;
    // Null when the tile there has no skeleton, or is hidden already.
    SpinItem* getItemToAnimate(TilePosition position) const;
    engine::Skeleton* createTileSpineAnimation(const SpinItem& item, TilePosition position, const std::string& name,
                                               bool loop);
    engine::Skeleton* createMultiplierTileSpineAnimation(const SpinItem& item, TilePosition position);
    void standInFor(SpinItem* item, engine::Skeleton* animation);
    void playCustomAnimationSfx(const SpinItem& item);
    void stopCustomSounds();
    // The reels from that one on fall into shadow, and those before it are lit.
    void shadeReelsFrom(int first);
    void lightAllReels() { shadeReelsFrom(getReelCount()); }
    void changeScenery(const std::string& gameModeName);

    const std::unique_ptr<GridContext> m_context;
    GridAnimationManager& m_gridAnimations;
    LevelAnimationManager& m_levelAnimations;

    // From the back to the front.
    const std::vector<SpinLine*> m_reels;
    engine::Node* const m_expansionLayer;
    engine::Node* const m_tapTileLayer;
    StickyTileViews m_stickies;
    engine::Node* const m_customAnimationLayer;
    engine::Node* const m_topLayer;

    GridStatus m_status = GridStatus::Idle;
    bool m_isFastStopping = false;
    int m_stoppedReels = 0;
    double m_machineScale = 1;
    engine::ActionRef m_stopSequence;
    engine::ActionRef m_tint;
    // The mode whose scene is showing; empty for the machine's own.
    std::string m_sceneryMode;
    std::vector<engine::Ref<SpinItem>> m_backgroundItems;
    std::vector<engine::SoundId> m_customSounds;
};

} // namespace zx
