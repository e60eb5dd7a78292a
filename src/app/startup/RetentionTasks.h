/*
 * Starts the features that bring the player back, such as the daily bonus, the wheel and the free
 * spins. Most tasks only call their module's initialiser. The wheel also gets a delegate, through
 * which it reads the player's gems and stars and pays out its prizes.
 */
#pragma once

#include "app/GameServices.h"
#include "app/startup/StartupTasks.h"
#include "features/dailybonus/ConsecutiveXDayBonusHandler.h"
#include "features/freespins/FreeSpinsHandler.h"
#include "features/rate/RateModule.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "services/moregames/InstallationDetectionHandler.h"

namespace zx {

// Forwards each call to the player's manager and stores no balance itself, so the wheel sees the
// current amounts. The manager is held by reference and must outlive the delegate.
class BonusWheelEngineDelegate final : public IBonusWheelEngineDelegate {
public:
    explicit BonusWheelEngineDelegate(PlayerProgressManager& player) : m_player(player) {}

    std::int64_t getCurrentGems() const override { return m_player.getGems(); }
    int getCurrentStars() const override { return m_player.getStars(); }
    // The delta is added to the balance, so a price is passed as a negative number: -20 takes 20
    // gems.
    void changeGemsBy(std::int64_t delta, bool animate, bool notify) override {
        m_player.changeGemsBy(delta, animate, notify);
    }
    void changeCreditsBy(std::int64_t delta, bool animate, bool notify) override {
        m_player.changeCreditsBy(delta, animate, notify);
    }
    bool isPayingUser() const override { return m_player.isPayingUser(); }

private:
    PlayerProgressManager& m_player;
};

struct InitializeInstallationDetection final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { InstallationDetectionHandler::initialize(); }
};

struct InitializeRate final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { RateModule::initialize(); }
};

struct InitializeConsecutiveXDayBonus final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { ConsecutiveXDayBonusHandler::initialize(); }
};

struct InitializeBonusGameWheelSpin final : StartupTask {
    using StartupTask::StartupTask;
    void process() override {
        // The delegate is handed over as a shared pointer and not kept by the task, which may
        // therefore go once process has returned.
        BonusGameWheelSpinHandler::initializeBonusGame(std::make_shared<BonusWheelEngineDelegate>(m_game.player));
    }
};

struct InitializeFreeSpins final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { FreeSpinsHandler::initialize(); }
};

} // namespace zx
