/*
 * Starts the placements and the small promotional games. Only the placements need the player, whom
 * they reach through a delegate, so the monetisation code does not depend on the player's manager.
 */
#pragma once

#include "app/startup/StartupTasks.h"
#include "features/gamble/BRGameHandler.h"
#include "features/taptile/TapATileHandler.h"
#include "monetisation/doublewin/Module2xWinHandler.h"
#include "monetisation/placements/PlacementHandler.h"

namespace zx {

// Holds a reference and not a copy, so the player's manager must outlive every owner of this
// delegate.
class PlacementEngineDelegate final : public IPlacementEngineDelegate {
public:
    explicit PlacementEngineDelegate(PlayerProgressManager& player) : m_player(player) {}

    bool isPayingUser() const override { return m_player.isPayingUser(); }
    // Can be const although the balance changes, because the change is made in the object referred
    // to and not in the delegate.
    void addCredits(std::int64_t amount, bool animate, bool notify) const override {
        m_player.changeCreditsBy(amount, animate, notify);
    }

private:
    PlayerProgressManager& m_player;
};

struct InitializePlacement final : StartupTask {
    using StartupTask::StartupTask;
    void process() override {
        PlacementHandler::initializePlacement(std::make_shared<PlacementEngineDelegate>(m_game.player));
    }
};

struct InitializeBRGame final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { BRGameHandler::initialize(); }
};

struct InitializeModule2xWin final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { Module2xWinHandler::initialize(); }
};

struct InitializeTapATile final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { TapATileHandler::initilize(); }
};

} // namespace zx
