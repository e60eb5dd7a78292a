#pragma once

#include "slotengine/outcome/IOutcomeStorage.h"
#include "slotengine/simulation/SimulatorOutputData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zx {

class GenericBonusGameOutput;
class JackpotSimulator;
struct LevelData;
struct TransitionReward;

// Adds up every result of a simulated run, for each game mode and for all together. Rewards count as they are given:
// mode multipliers are the caller's to apply.
class SimulatorOutcomeStorage : public IOutcomeStorage {
public:
    explicit SimulatorOutcomeStorage(const JackpotSimulator& jackpotSimulator) : m_jackpot(jackpotSimulator) {}

    // Begins a run; call before the level's first game mode is announced.
    void reset(std::int64_t initialBalance, const LevelData& level);

    void levelSelected(int, const BigWinDataPerRtp&) override {}
    void setCurrentGameMode(std::shared_ptr<GameMode> mode) override;
    void spinIsStarting(std::int64_t bet, bool nextBetAvailable) override;
    void addWin(const std::vector<WinData>& wins) override;
    void addRubies(const TilePositions& positions) override { m_spin.rubies = static_cast<int>(positions.size()); }
    void addTriggers(const std::vector<TriggerData>&) override {}
    void spinIsEnded() override;

    // The current spin. Its wins are not kept, and its win credits leave the jackpot out.
    const std::vector<WinData>& getWinDataArray() const override;
    std::int64_t getCurrentSpinWinCredits() const override { return m_spin.winCredits; }
    std::int64_t getCurrentSpinJackpotCredits() const { return m_spin.jackpotCredits; }
    int getCurrentSpinRubiesCount() const override { return m_spin.rubies; }
    bool isJackpotEligible(bool atMaxBet) const;
    std::int64_t getWonJackpotAmount(int jackpotNumber) const override;

    // What happens between spins.
    void addGameMode(const GameMode& mode);
    void addTrigger(const std::string& modeName);
    void addFreeGameWin(const std::string& modeName, std::int64_t credits, bool endsSpin);
    void addGenericBonusGameWin(const std::string& modeName, const GenericBonusGameOutput& output);
    void addGenericTransitionWin(const std::string& modeName, const TransitionReward& reward);
    void addLevelUpCoins(std::int64_t credits);

    // Ends the run: works out the means, medians and deviations.
    void calculateOutputData();

    // The results. An unknown mode name throws std::out_of_range.
    const SimulatorOutputData& getCombinedOutputData() const { return m_combined; }
    const SimulatorOutputData& getOutputDataPerMode(const std::string& name) const { return m_perMode.at(name); }
    const std::vector<std::string>& getGameModeNames() const { return m_gameModeNames; }
    const std::map<std::string, std::shared_ptr<const GameMode>>& getGameModes() const { return m_gameModes; }
    std::int64_t getInitCreditsBalance() const { return m_initialBalance; }
    std::int64_t getSpinsCount() const { return m_combined.spins; }
    std::int64_t getTotalBet() const { return m_combined.totalBet; }
    std::int64_t getTotalTriggerCount() const { return m_triggerCount; }
    std::int64_t getLevelUpReward() const { return m_levelUpReward; }
    std::int64_t getWinForSpecialGameModes() const;
    double getWinForSpecialGameModesInPercents() const;
    double getWinFrequencyInPercents() const;
    double getRtpInPercents() const;

    // The return had every jackpot been won at its maximum (`high`) or its minimum.
    double getRtpForJackpotInPercents(const SimulatorOutputData& results, bool high) const;

private:
    struct Spin {
        std::int64_t bet = 0;
        bool nextBetAvailable = false;
        std::int64_t winCredits = 0;
        std::int64_t jackpotCredits = 0;
        int rubies = 0;
    };

    TileWinResult* findTileWinResult(const WinData& win);
    void addTileWinResults(const WinData& win, std::int64_t credits);
    void addTileGroupWinResults(const WinData& win, std::int64_t credits);

    const JackpotSimulator& m_jackpot;
    std::map<std::string, SimulatorOutputData> m_perMode;
    SimulatorOutputData m_combined;
    std::int64_t m_triggerCount = 0;
    std::int64_t m_levelUpReward = 0;
    std::int64_t m_initialBalance = 0;
    std::vector<std::string> m_gameModeNames;
    std::map<std::string, std::shared_ptr<const GameMode>> m_gameModes;

    std::shared_ptr<const GameMode> m_currentMode;
    SimulatorOutputData* m_currentResults = nullptr;
    Spin m_spin;
};

} // namespace zx
