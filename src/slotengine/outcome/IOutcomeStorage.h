#pragma once

#include "slotengine/outcome/BigWinData.h"
#include "slotengine/spin/SpinResults.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zx {

class GameMode;

// Receives the result of each spin and turns its rewards into credits.
class IOutcomeStorage {
public:
    virtual ~IOutcomeStorage() = default;

    virtual void levelSelected(int level, const BigWinDataPerRtp& thresholds) = 0;
    virtual void setCurrentGameMode(std::shared_ptr<GameMode> mode) = 0;

    // One spin, in order.
    virtual void spinIsStarting(std::int64_t bet, bool nextBetAvailable) = 0;
    virtual void addWin(const std::vector<WinData>& wins) = 0;
    virtual void addRubies(const TilePositions& positions) = 0;
    virtual void addTriggers(const std::vector<TriggerData>& triggers) = 0;
    virtual void spinIsEnded() = 0;

    virtual const std::vector<WinData>& getWinDataArray() const = 0;
    virtual std::int64_t getCurrentSpinWinCredits() const = 0;
    virtual int getCurrentSpinRubiesCount() const = 0;

    // What the jackpot would pay at this spin's bet; 0 when the bet is not eligible.
    virtual std::int64_t getWonJackpotAmount(int jackpotNumber) const = 0;
};

} // namespace zx
