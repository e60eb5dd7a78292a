#pragma once

#include "core/queues/Command.h"

namespace zx {

// Starts the level's jackpot again, and celebrates the amount, which the spin has already paid.
class JackpotWinCommand final : public Command {
public:
    JackpotWinCommand(int level, std::int64_t amount) : m_level(level), m_amount(amount) {}

private:
    void virtualStart() override;

    int m_level;
    std::int64_t m_amount;
};

} // namespace zx
