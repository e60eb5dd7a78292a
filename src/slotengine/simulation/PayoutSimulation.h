#pragma once

#include "slotengine/meters/SimulatorMeterSerialiser.h"
#include "slotengine/modes/GameModeManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/simulation/SimulatorOutcomeStorage.h"
#include "slotengine/spin/Spinner.h"

#include <cstdint>
#include <functional>

namespace zx {

struct SimulatedMachine;

struct SimulationOptions {
    std::int64_t paidSpins = 0; // the features that they start are played to their end
    std::int64_t bet = 0;
    bool autoMaxBet = false; // always the highest bet of the star level, in place of `bet`
    bool toZero = false;     // also stop when the credits no longer cover a spin
    bool levelUps = true;    // earn experience, and count the coins that level-ups pay
    int pickAGameModeChoiceIndex = -1;
};

// One run of a new casino player on one machine, through the game's own spinner and game modes. Picks are made at
// random. It shows nothing and saves nothing.
class PayoutSimulation {
public:
    PayoutSimulation(const SimulatedMachine& machine, const GameSettingsManager& settings,
                     const SimulationOptions& options);

    // Now and then tells `onProgress` the paid spins so far. False, with a logged error, when free spins never end.
    bool run(const std::function<void(std::int64_t)>& onProgress = {});

    const SimulatorOutcomeStorage& getResults() const { return m_results; }
    const PlayerProgressManager& getPlayer() const { return m_player; }

private:
    // Applies the mode's multiplier, as the game's outcome store does.
    class MultiplyingStorage final : public SimulatorOutcomeStorage {
    public:
        using SimulatorOutcomeStorage::SimulatorOutcomeStorage;

        void setGameModeMultiplier(int multiplier) { m_multiplier = multiplier; }
        void addWin(const std::vector<WinData>& wins) override;

    private:
        int m_multiplier = 1;
    };

    bool playFreeSpins();
    void playSpin();
    void chooseHighestBet();
    void earnXp(std::int64_t bet, int rubies);
    void enterCurrentMode();

    void changeModes();
    void makeChoiceForNextTransition();
    std::shared_ptr<GameMode> pickGameMode(const std::vector<std::string>& options) const;
    std::shared_ptr<GameMode> playGenericTransition(const TriggerTransition& transition);
    void recordStart(const GameMode& mode);
    void playBonusGame(const GameMode& mode);
    void payGenericBonusGame(const std::string& modeName, const GenericBonusGameOutput& output);
    void payBonus(const std::string& modeName, std::int64_t credits);

    const SimulatedMachine& m_machine;
    const SimulationOptions m_options;
    PlayerProgressManager m_player;
    GameModeManager m_modes;
    MultiplyingStorage m_results;
    SimulatorMeterSerialiser m_meters;
    Spinner m_spinner{m_modes, m_results, m_meters, false};
    bool m_isFreeSpin = false;
};

} // namespace zx
