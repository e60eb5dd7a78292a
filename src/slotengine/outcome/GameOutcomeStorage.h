#pragma once

#include "slotengine/outcome/IOutcomeStorage.h"

#include <map>
#include <string>

namespace zx {

class IJackpotProvider;
class RTPManager;

// The record of the current spin, which the spinner fills and the scene reads until the next one starts.
class GameOutcomeStorage final : public IOutcomeStorage {
public:
    explicit GameOutcomeStorage(const RTPManager& rtpManager) : m_rtpManager(rtpManager) {}

    // Without one, no level has a jackpot.
    void setJackpotProvider(const IJackpotProvider* provider) { m_jackpots = provider; }

    void levelSelected(int level, const BigWinDataPerRtp& thresholds) override;
    void setCurrentGameMode(std::shared_ptr<GameMode> mode) override;
    void reset();

    // Multiplies every reward: the mode's multiplier times a special offer's. Set before each spin.
    void setGameModeMultiplier(int multiplier) { m_gameModeMultiplier = multiplier; }
    int getGameModeMultiplier() const { return m_gameModeMultiplier; }

    void spinIsStarting(std::int64_t bet, bool nextBetAvailable) override;
    void addWin(const std::vector<WinData>& wins) override;
    void addRubies(const TilePositions& positions) override { m_spin.rubies = positions; }
    void addTriggers(const std::vector<TriggerData>& triggers) override;
    void spinIsEnded() override {}

    // The spin. Its win credits include a jackpot.
    std::int64_t getBet() const { return m_spin.bet; }
    std::int64_t getCurrentSpinWinCredits() const override { return m_spin.winCredits; }
    void adjustCurrentSpinWinAmount(std::int64_t delta) { m_spin.winCredits += delta; }
    const std::vector<WinData>& getWinDataArray() const override { return m_spin.wins; }
    int getCurrentSpinRubiesCount() const override { return static_cast<int>(m_spin.rubies.size()); }
    const TilePositions& getRubyPositions() const { return m_spin.rubies; }
    bool isFiveOfAKindOccurred() const { return m_spin.hasFiveOfAKind; }

    // The line of each win, in win order; kNoWinline for those that have none.
    std::vector<int> getWonWinlineIds() const;

    // Each once, ordered by reel and then row (which is not TilePosition's own order).
    TilePositions getWonTilePositions() const;

    // The credits won in a mode since it last became current.
    std::int64_t getGameModeCredits(const std::string& modeName) const;
    void setCurrentGameModeCredits(std::int64_t credits) { m_creditsPerGameMode[m_gameModeName] = credits; }
    void adjustCurrentGameModeWinAmount(std::int64_t delta) { m_creditsPerGameMode[m_gameModeName] += delta; }

    // Big wins, by the ratio of the win (without a jackpot) to the bet. A ratio on a threshold is the lower tier.
    const BigWinData& getBigWinDataForPlayer() const;
    bool isAnyOfBigWinsOccurred() const;
    bool isBigWinOccurred() const;
    bool isMegaWinOccurred() const;
    bool isZunovexaWinOccurred() const;

    // The jackpot. Eligibility goes by the last spin's bet unless another is given.
    bool isJackpotEligible(bool atMaxBet) const { return isJackpotEligible(atMaxBet, m_spin.bet); }
    bool isJackpotEligible(bool atMaxBet, std::int64_t bet) const;
    std::int64_t getWonJackpotAmount(int jackpotNumber) const override;
    std::int64_t getCurrentSpinJackpotCredits() const { return m_spin.jackpotWin.jackpotCredits; }

    // The line shown for a win; empty for an index out of range, and when the spin paid nothing.
    std::string getTextMessageForWin(int index) const;
    std::string getLocalizedWinText(const WinData& win) const;
    std::string getLocalizedJackpotText(const WinData& win) const;

private:
    struct Spin {
        std::int64_t bet = 0;
        bool nextBetAvailable = false;
        std::int64_t winCredits = 0;
        float winRatio = 0.0f;
        bool hasFiveOfAKind = false;
        WinData jackpotWin; // the one with the highest jackpot number
        std::vector<WinData> wins;
        std::vector<TriggerData> triggers;
        TilePositions rubies;
    };

    bool isWinRatioAbove(float threshold) const;

    const RTPManager& m_rtpManager;
    const IJackpotProvider* m_jackpots = nullptr;
    int m_level = 0;
    BigWinDataPerRtp m_thresholds;
    std::string m_gameModeName;
    std::map<std::string, std::int64_t> m_creditsPerGameMode;
    int m_gameModeMultiplier = 1;
    Spin m_spin;
};

} // namespace zx
