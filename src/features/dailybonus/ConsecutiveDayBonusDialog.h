#pragma once

#include "core/popups/BasicPopup.h"
#include "features/dailybonus/ConsecutiveDayBonusModel.h"

namespace zx {

// The week's calendar. Its button and the back key both collect today's reward, once.
class ConsecutiveDayBonusDialog final : public BasicPopup {
public:
    ConsecutiveDayBonusDialog(const ConsecutiveDays& days, ConsecutiveDayCallback callback);

    // Marks that day, from 0, as today's, and those before it as collected.
    void reinitByBonuseDayIndex(int today);

private:
    void playShowAnimation(const Callback& done) override;
    void onBackButtonPressed() override { collect(); }

    const ConsecutiveDayBonusModel& today() const { return m_days.at(static_cast<std::size_t>(m_today)); }
    engine::Node* dayButton(int index);
    void markCollected(int index);
    void collect();
    void showZunovexaMultiplierLayer();

    ConsecutiveDays m_days;
    ConsecutiveDayCallback m_callback;
    engine::Node* m_collectButton;
    int m_today = 0;
    int m_gamesInstalled = 0;
};

} // namespace zx
