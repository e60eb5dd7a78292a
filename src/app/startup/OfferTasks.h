/*
 * Starts the special offers with a delegate that answers for the player.
 */
#pragma once

#include "app/startup/StoreTasks.h"
#include "monetisation/offers/SpecialOfferHandler.h"

namespace zx {

class SpecialOfferEngineDelegate final : public WalletDelegate<ISpecialOfferEngineDelegate> {
public:
    using WalletDelegate::WalletDelegate;

    // Takes the last bet, so the list must be in ascending order and not empty: 1, 5, 10 gives 10.
    std::int64_t getPlayerMaxBet() const override { return m_player.getValidBets().back(); }
};

struct InitializeSpecialOffer final : StartupTask {
    using StartupTask::StartupTask;
    void process() override {
        SpecialOfferHandler::initialize(std::make_shared<SpecialOfferEngineDelegate>(m_game.player));
    }
};

} // namespace zx
