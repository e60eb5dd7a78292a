/*
 * Gives the special offers access to the player's wallet and bets through an interface, so that
 * they need not know PlayerProgressManager. At startup the task wraps the game's player in the
 * delegate and hands it to the handler.
 */
#pragma once

#include "core/app/startup/StartupTasks.h"
#include "monetisation/offers/SpecialOfferHandler.h"

namespace zx {

class SpecialOfferEngineDelegate final : public ISpecialOfferEngineDelegate {
public:
    explicit SpecialOfferEngineDelegate(PlayerProgressManager& player) : m_player(player) {}

    std::int64_t getGemsAmount() const override { return m_player.getGems(); }
    void addGems(std::int64_t amount, bool animate, bool notify) override {
        m_player.changeGemsBy(amount, animate, notify);
    }
    void addCredits(std::int64_t amount, bool animate, bool notify) override {
        m_player.changeCreditsBy(amount, animate, notify);
    }
    bool isPayingUser() const override { return m_player.isPayingUser(); }
    // Takes the last bet as the highest, so the list must be in ascending order and must not be
    // empty.
    std::int64_t getPlayerMaxBet() const override { return m_player.getValidBets().back(); }

private:
    // Not owned: the player must outlive the delegate, which is handed out as a shared pointer.
    PlayerProgressManager& m_player;
};

struct InitializeSpecialOffer final : StartupTask {
    using StartupTask::StartupTask;
    void process() override {
        SpecialOfferHandler::initialize(std::make_shared<SpecialOfferEngineDelegate>(m_game.player));
    }
};

} // namespace zx
