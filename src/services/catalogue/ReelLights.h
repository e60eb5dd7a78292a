#pragma once

#include "engine/graph/Node.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zx {

// The lights that a machine's layout may have for each reel, each kind in a layer of its "LevelAnimationLayer": a loop
// while the reel is idle, one while it spins, a one-shot when it stops and a loop while wins are shown. The one
// reading of them, for the check of a download and for the grid of an opening machine.
struct ReelLights {
    enum Kind { Idle, ReelSpin, ReelStop, Win, KindCount };

    struct Names {
        std::string_view layer;
        std::string_view animation;
    };

    static constexpr std::string_view kLayerName = "LevelAnimationLayer";
    static constexpr std::array<Names, KindCount> kNames{{{"Idle", "IdleAnimation"},
                                                          {"ReelSpin", "ReelSpinAnimation"},
                                                          {"ReelStop", "ReelStopAnimation"},
                                                          {"Win", "WinAnimation"}}};

    // Whether a child of a layer is a nested layout whose timeline has a section of that name.
    using PlaysAnimation = std::function<bool(const engine::Node& child, std::string_view animation)>;

    // Why a kind's layer cannot light that many reels: it needs a child for each, named by its number, and the first a
    // nested layout whose timeline has the kind's animation, which every reel plays. Nothing when it can.
    static std::optional<std::string> fault(const engine::Node& layer, Kind kind, int reelCount,
                                            const PlaysAnimation& playsAnimation);
};

} // namespace zx
