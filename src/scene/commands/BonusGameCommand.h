#pragma once

#include "core/queues/Command.h"

#include <cstdint>

namespace zx {

struct LevelServices;

// Plays the bonus game that the current mode names, and pays its win.
class BonusGameCommand final : public Command {
public:
    explicit BonusGameCommand(LevelServices& level) : m_level(level) {}

private:
    void virtualStart() override;
    void onBonusGameFinished(std::int64_t win);

    LevelServices& m_level;
};

} // namespace zx
