#include "services/catalogue/ReelLights.h"

#include <fmt/format.h>

namespace zx {

std::optional<std::string> ReelLights::fault(const engine::Node& layer, int reelCount,
                                             const std::function<bool(const engine::Node&)>& isNestedLayout) {
    const engine::Node* first = layer.child("0");
    for (int reel = 0; reel < reelCount; ++reel) {
        if (!layer.child(std::to_string(reel)) || !first || !isNestedLayout(*first))
            return fmt::format("\"{}\" has no animation for reel {}", layer.name(), reel);
    }
    return std::nullopt;
}

} // namespace zx
