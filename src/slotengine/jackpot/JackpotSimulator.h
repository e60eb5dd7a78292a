#pragma once

#include "slotengine/jackpot/JackpotModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zx {

// Stands in for a level's running jackpot in the payout simulation.
class JackpotSimulator {
public:
    // For a level without a jackpot: every value is 0.
    JackpotSimulator() = default;

    // A broken file is logged, and leaves the level without a jackpot.
    explicit JackpotSimulator(const std::string& path);

    const std::shared_ptr<const JackpotModel>& getJackpotModel() const { return m_model; }
    std::int64_t getMinJackpotValue() const { return m_model->minJackpotValue; }
    std::int64_t getMaxJackpotValue() const { return m_model->maxJackpotValue; }

    // The value at which one period is won: that of the middle of a drawn minute.
    std::int64_t simulateJackpot() const;

private:
    std::shared_ptr<const JackpotModel> m_model = std::make_shared<const JackpotModel>();
};

} // namespace zx
