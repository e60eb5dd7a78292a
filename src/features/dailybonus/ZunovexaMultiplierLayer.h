#pragma once

#include "core/popups/ModalLayer.h"
#include "features/dailybonus/ConsecutiveDayBonusModel.h"

namespace zx {

// Counts a multiplier day's reward up: the day's amount, times our games on the device. Every button collects it.
class ZunovexaMultiplierLayer final : public ModalLayer {
public:
    ZunovexaMultiplierLayer(const ConsecutiveDayBonusModel& day, int gamesInstalled, ConsecutiveDayCallback callback);

    void showDialog();

private:
    void runNumbers();
    void countUp(engine::Node* row, std::int64_t number, double seconds, std::string_view tag);
    void collect(const engine::Node* button, bool wantsMore);

    ConsecutiveDayBonusModel m_day;
    int m_gamesInstalled;
    std::int64_t m_reward;
    ConsecutiveDayCallback m_callback;
};

} // namespace zx
