#pragma once

#include "core/queues/Command.h"

namespace zx {

// Runs the chain of a placement, and waits for its end.
class PlacementSequenceCommand final : public Command {
public:
    explicit PlacementSequenceCommand(std::string placement) : m_placement(std::move(placement)) {}

private:
    void virtualStart() override;

    std::string m_placement;
};

} // namespace zx
