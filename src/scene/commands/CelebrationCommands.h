#pragma once

#include "core/queues/Command.h"

// The post-spin steps that celebrate a win. Each lasts as long as its celebration.
namespace zx {

struct LevelServices;

class FiveOfAKindCommand final : public Command {
    void virtualStart() override;
};

// Shows the tier that the spin has reached, if any.
class BigWinCommand final : public Command {
public:
    explicit BigWinCommand(const LevelServices& level) : m_level(level) {}

private:
    void virtualStart() override;

    const LevelServices& m_level;
};

} // namespace zx
