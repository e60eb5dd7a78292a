#pragma once

#include "slotengine/player/GameSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zx {

// The fixed rules of the economy: what a player starts with, may bet, and needs for the next star.
class GameSettingsManager {
public:
    static constexpr const char* kSettingsFile = "data/GameSettings.json";

    static constexpr std::int64_t kXpBetUnit = 5000; // experience is earned for each whole unit of bet
    static constexpr int kXpPerBetUnit = 300;        // by a ruby; a spin earns 1
    static constexpr float kFirstStarXpLimit = 7200.0f;
    static constexpr float kLevelUpBonusFactor = 1.5f; // times the new maximum bet

    // A missing or broken file is logged, and the built-in settings stand in.
    explicit GameSettingsManager(const std::string& path = kSettingsFile);

    const GameSettingsData& getGameSettingsData() const { return m_data; }
    const SimulationSettings& getSimulationSettings() const { return m_simulation; }
    const GameplaySettingsData& getGameplaySettings() const { return m_gameplay; }

    // Bets, in ascending order. A new player starts on the highest.
    int getValidBetCountForLevel(int stars) const;
    std::vector<std::int64_t> getValidBetsForPlayerStarLevel(int stars) const;
    std::int64_t getMaxBetForStars(int stars) const;
    int getStartingBetIndex() const { return getValidBetCountForLevel(m_data.startingStars) - 1; }

    // 0 when no bet is below the value.
    std::int64_t getMaxBetBelowValueForGivenStars(std::int64_t value, int stars) const;

    // The experience that completes a star level.
    float getXpLimitForStar(int stars) const;

private:
    std::int64_t getBetAt(int index) const;

    GameSettingsData m_data;
    SimulationSettings m_simulation;
    GameplaySettingsData m_gameplay;
};

} // namespace zx
