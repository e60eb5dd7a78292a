#pragma once

#include "engine/base/Object.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace zx {

// The location whose chain ends the app, in the lower case in which locations are compared.
inline constexpr std::string_view kExitLocation = "onexit";

// What the placements need of the game.
class IPlacementEngineDelegate {
public:
    virtual ~IPlacementEngineDelegate() = default;

    virtual bool isPayingUser() const = 0;
    virtual void addCredits(std::int64_t amount, bool animate, bool notify) const = 0;
};

// Shows one kind of popup or ad for a chain. It may be dropped while that is open, so what it leaves with the popup
// holds `done` and not the task: a reward is still paid.
class PlacementCommonHandler : public engine::Object {
public:
    // `stop` ends the chain; `shown` counts against its limit.
    using Done = std::function<void(bool stop, bool shown)>;

    // Reports once, perhaps inside the call.
    virtual void handlePlacementTask(const std::string& location, const std::string& type, const Done& done,
                                     engine::Node* parent) = 0;
};

} // namespace zx
