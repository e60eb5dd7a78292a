#pragma once

#include "core/common/Ui.h"
#include "engine/graph/Node.h"

namespace engine {
class ParticleSystem;
}

namespace zx {

class LevelUpAnimation;
struct IconFlyAnimationEvent;
struct LevelUpAnimationModel;

// The front door of the game's celebrations. As a node, it is one flight of coins or gems.
class AnimationsContainer : public engine::Node {
public:
    using Callback = std::function<void()>;

    static void addSearchPath();

    // Each adds its celebration to `parent`. One that cannot be built is logged, and finishes at once.
    static void playFiveOfAKindAnimation(engine::Node* parent, const Callback& onFinished, bool sound);
    static void playBigWinAnimation(engine::Node* parent, std::int64_t win, const Callback& onFinished, bool sound);
    static void playMegaWinAnimation(engine::Node* parent, std::int64_t win, std::int64_t megaAmount,
                                     const Callback& onFinished, bool sound);
    static void playZunoVexaWinAnimation(engine::Node* parent, std::int64_t win, std::int64_t megaAmount,
                                         std::int64_t topAmount, const Callback& onFinished, bool sound);
    // For the caller to add. Null, with a logged error, when it cannot be built.
    static LevelUpAnimation* getLevelUpAnimation(const LevelUpAnimationModel& model);

    // Flies the event's icons to its target, above everything else on `host`. The icons are children of the host, and
    // the flight, a node beside them that holds the glow, leaves when the last has landed.
    static void playCollectAnimation(engine::Node* host, const IconFlyAnimationEvent& event);
    // Rolls the label's old text away and the number in, as the layout animates its "nodeFrom" and "nodeTo".
    static void playNumberUpdateAnimation(ui::FittedLabel& label, std::int64_t number, std::string_view layout,
                                          double speed);

private:
    // Where the icons of one flight go: how far apart they start and land, between which heights they arc, and how
    // long each waits after the one before.
    struct FlightPath {
        int scatter = 0;
        int lowest = 0;
        int highest = 0;
        double interval = 0;
    };

    void startFlight(const IconFlyAnimationEvent& event);
    void launchIcon(engine::Node* host, const IconFlyAnimationEvent& event, const FlightPath& path, int index);
    void onIconArrived();

    int m_iconCount = 0;
    int m_arrivals = 0;
    engine::ParticleSystem* m_glow = nullptr;
};

} // namespace zx
