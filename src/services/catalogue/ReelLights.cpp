/*
 * Checks a light layer by looking up a child for every reel number, then asking the caller's
 * callback about the first one alone.
 */
#include "services/catalogue/ReelLights.h"

#include <fmt/format.h>

namespace zx {

std::optional<std::string> ReelLights::fault(const engine::Node& layer, Kind kind, int reelCount,
                                             const PlaysAnimation& playsAnimation) {
    const engine::Node* first = layer.child("0");
    for (int reel = 0; reel < reelCount; ++reel) {
        if (!layer.child(std::to_string(reel)))
            return fmt::format("\"{}\" has no animation for reel {}", layer.name(), reel);
    }
    // With no reels nothing is asked of the layer, so even an empty one passes.
    if (reelCount > 0 && (!first || !playsAnimation(*first, kNames[kind].animation)))
        return fmt::format("\"{}\" has no animation \"{}\" for its reels", layer.name(), kNames[kind].animation);
    return std::nullopt;
}

} // namespace zx
