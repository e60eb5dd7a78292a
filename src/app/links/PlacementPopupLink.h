#pragma once

#include "core/queues/PopUpTask.h"

#include <string>

namespace zx {

// Runs the chain of a placement, and sends kPlacementEnded after it, whether or not there was anywhere to show it.
class PlacementPopupLink final : public PopUpTask {
public:
    explicit PlacementPopupLink(std::string placement) : m_placement(std::move(placement)) {}

    void process() override;

private:
    std::string m_placement;
};

} // namespace zx
