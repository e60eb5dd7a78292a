#pragma once

#include "core/queues/Command.h"

namespace zx {

struct LevelServices;

// After a paid spin that won nothing, lets the shop offer coins to a player who is running low.
class LowCoinsPromotionCommand final : public Command {
public:
    explicit LowCoinsPromotionCommand(const LevelServices& level) : m_level(level) {}

private:
    void virtualStart() override;
    bool wasSpinLost() const;

    const LevelServices& m_level;
};

} // namespace zx
