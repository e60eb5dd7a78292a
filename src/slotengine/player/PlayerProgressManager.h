#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zx {

class GameSettingsManager;
class IDataStorageManager;

// The player's wallet and progress. Every change of credits, gems or experience saves the whole record.
class PlayerProgressManager {
public:
    static constexpr int kNoLevel = -1;

    // With backup disabled it starts as a new player and never touches the storage, which may then be null.
    PlayerProgressManager(const GameSettingsManager& settings, std::shared_ptr<IDataStorageManager> storage,
                          bool backupEnabled);

    // Reads the record again, with no level open.
    void reset();
    void backupUser();

    // The wallet, which has no floor. With `notify` a change is announced, and `animate` is passed on to the counter.
    std::int64_t getCredits() const { return m_credits; }
    std::int64_t getGems() const { return m_gems; }
    void changeCreditsBy(std::int64_t delta, bool animate, bool notify);
    void changeGemsBy(std::int64_t delta, bool animate, bool notify);

    // Experience counts within the star level. Passing its limit raises the stars and silently pays a bonus.
    int getStars() const { return m_stars; }
    float getXp() const { return m_xp; }
    void addXp(float amount);
    void addXpForSpin(std::int64_t bet);
    void addXpForRubies(std::int64_t rubiesTimesBet);
    void setXpMultiplier(int multiplier) { m_xpMultiplier = multiplier; }
    int calculateStarsFromXp() const;
    void updatePlayerStarLevel(int stars);

    // What level-ups have paid and unlocked since the last celebration, which clears both.
    std::int64_t getLevelUpBonusCredits() const { return m_levelUpBonusCredits; }
    std::int64_t getLevelUpMaxBet() const { return m_levelUpMaxBet; }
    void clearLevelUpRewards() { m_levelUpBonusCredits = m_levelUpMaxBet = 0; }

    // The bet: a game mode's fixed bet, unless that is 0, or else the chosen one of the star level's list.
    std::int64_t getPlayerCurrentBet() const { return m_fixedBet != 0 ? m_fixedBet : m_validBets[m_betIndex]; }
    void setFixedBet(std::int64_t bet) { m_fixedBet = bet; }
    const std::vector<std::int64_t>& getValidBets() const { return m_validBets; }
    bool isNextBetAvailable() const { return m_betIndex < lastBetIndex(); }
    bool isPrevBetAvailable() const { return m_betIndex > 0; }
    void moveToNextValidBet();
    void moveToPrevValidBet();
    void setToMaxBet() { m_betIndex = lastBetIndex(); }

    // An amount that is not on the list changes nothing.
    void setPlayerCurrentBetIndexFromBetAmount(std::int64_t bet);

    // Both look only at the bets below the chosen one.
    bool haveCreditsForAnyValidBet() const;
    void reduceToMaxPossibleBet();

    // Counters and purchases; saved by the next backupUser().
    std::uint32_t getTotalSpins() const { return m_totalSpins; }
    void incrementTotalSpins() { ++m_totalSpins; }
    std::uint32_t getTotalSessions() const { return m_totalSessions; }
    void incrementTotalSessions() { ++m_totalSessions; }
    const std::vector<std::string>& getPurchases() const { return m_purchases; }
    void addPurchase(std::string purchase) { m_purchases.push_back(std::move(purchase)); }
    bool isPayingUser() const { return !m_purchases.empty(); }

    // The level being played, and the one that the lobby returns to; kNoLevel for none.
    int getCurrentLevel() const { return m_currentLevel; }
    int getLastSelectedLevel() const { return m_lastSelectedLevel; }
    void enterLevel(int level) { m_currentLevel = m_lastSelectedLevel = level; }
    void leaveLevel() { m_currentLevel = kNoLevel; }

    bool getIsFastSpinSelected() const;
    void setIsFastSpinSelected(bool selected);

private:
    static constexpr const char* m_fastSpinIsSelectedKey = "FastSpinIsSelectedKey";

    void configUserFromBackup();
    void readBackup();
    void levelUp(int stars);
    int lastBetIndex() const { return static_cast<int>(m_validBets.size()) - 1; }

    const GameSettingsManager& m_settings;
    std::shared_ptr<IDataStorageManager> m_storage;
    bool m_backupEnabled;

    std::int64_t m_credits = 0;
    std::int64_t m_gems = 0;
    int m_stars = 0;
    float m_xp = 0.0f;
    int m_betIndex = 0;
    std::uint32_t m_totalSpins = 0;
    std::uint32_t m_totalSessions = 0;
    std::vector<std::string> m_purchases;

    std::vector<std::int64_t> m_validBets;
    std::int64_t m_fixedBet = 0;
    int m_xpMultiplier = 1;
    std::int64_t m_levelUpBonusCredits = 0;
    std::int64_t m_levelUpMaxBet = 0;
    int m_currentLevel = kNoLevel;
    int m_lastSelectedLevel = kNoLevel;
};

} // namespace zx
