#pragma once

#include "core/queues/Command.h"
#include "monetisation/offers/ISpecialOfferListener.h"

namespace zx {

class GameModeManager;
class GameOutcomeStorage;
class RiggingManager;
class SpecialOfferBadgeManager;

// Shows what a running win multiplier has made of the spin's win.
class SpecialOfferWinMultiplierCommand final : public Command {
public:
    SpecialOfferWinMultiplierCommand(const GameOutcomeStorage& outcome, SpecialOfferBadgeManager& badges)
        : m_outcome(outcome), m_badges(badges) {}

private:
    void virtualStart() override;

    const GameOutcomeStorage& m_outcome;
    SpecialOfferBadgeManager& m_badges;
};

// Likewise for the free spins that have just been awarded.
class SpecialOfferFreeSpinMultiplierCommand final : public Command {
public:
    SpecialOfferFreeSpinMultiplierCommand(const GameModeManager& gameModes, SpecialOfferBadgeManager& badges)
        : m_gameModes(gameModes), m_badges(badges) {}

private:
    void virtualStart() override;

    const GameModeManager& m_gameModes;
    SpecialOfferBadgeManager& m_badges;
};

// Makes the offer that goes with a rigged spin, and waits for the answer.
class RiggedSpecialOfferCommand final : public Command {
public:
    RiggedSpecialOfferCommand(RiggingManager& rigging, SpecialOfferType type) : m_rigging(rigging), m_type(type) {}

private:
    void virtualStart() override;
    void specialOfferResultCallback();

    RiggingManager& m_rigging;
    SpecialOfferType m_type;
    SpecialOfferResultListener m_listener;
};

} // namespace zx
