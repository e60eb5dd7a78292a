#pragma once

#include "core/queues/CommandQueue.h"
#include "engine/base/Subscription.h"
#include "features/taptile/TapATileModel.h"
#include "slotengine/spin/TilePosition.h"

namespace engine {
class Node;
class Skeleton;
struct Vec2;
} // namespace engine

namespace zx {

class GridLayer;
class HudLayer;
class SpinItem;
struct LevelServices;

// Turns the tap tiles of a spin into chests, and opens the one that the player taps. A level's scene owns one, so
// leaving the level drops whatever is left of a tap.
class TapTileManager : public engine::Watchable {
public:
    using Callback = std::function<void()>;
    static constexpr const char* tapTileAnimationName = "animations/Tap_A_Tile_For_Bonus_3x3_Regular_Skeleton";

    TapTileManager(LevelServices& level, GridLayer& grid, HudLayer& hud);

    // The chests of the last spin invite a tap.
    void start();
    // They take no more taps, and a reward that is showing is cut short.
    void reset();
    // The same, and the tiles take their place again.
    void stop();

    // For the steps of a tap
    void addTouchBlocker();
    void removeTouchBlocker();
    void displayTappedAnimation(const Callback& onEnd);
    // Pays coins or gems at once.
    void displayRewardAnimation(RewardType type, const Callback& onEnd);
    void hideTappedTileCurrentAnimation();
    void completeSpecialOfferSequence();
    void makeTapTileCancellable();
    void completeTappedTileSequence();

private:
    void startAnimations();
    void displayStartAnimation(TilePosition position);
    engine::Skeleton* createTapTileAnimation(const SpinItem& item, TilePosition position);
    void removeAllAnimations() { removeAnimationsExcept(nullptr); }
    void removeAnimationsExcept(const SpinItem* kept);
    void stopTapTileTapMeSound() const;

    void addTouchEventListener();
    void removeTouchEventListener() { m_touches = {}; }
    bool onTouch(engine::Vec2 location);
    // Null when there is none.
    SpinItem* detectTappedTile(engine::Vec2 location) const;
    void onTapTileTouched(SpinItem* item);
    engine::Skeleton* getTappedChest() const;
    void displayAnimationByName(std::string_view name, const Callback& onEnd);

    void awardReward(RewardType type);
    // Each gives the amount.
    std::int64_t awardCoinReward();
    std::int64_t awardGemReward();
    void propagateRewardAmountText(std::int64_t amount);

    LevelServices& m_level;
    GridLayer& m_grid;
    HudLayer& m_hud;

    // The items that have a chest standing in for them.
    std::vector<engine::Ref<SpinItem>> m_items;
    engine::Ref<SpinItem> m_tappedSpinItem;
    engine::WeakRef<engine::Node> m_touchBlocker;
    engine::Subscription m_touches;
    CommandQueue m_queue;
};

} // namespace zx
