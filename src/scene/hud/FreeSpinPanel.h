#pragma once

#include "core/common/Ui.h"
#include "engine/animation/Timeline.h"

namespace zx {

// The panel that covers the bet controls during free spins: spins left, bet or multiplier, win and total win.
class FreeSpinPanel {
public:
    explicit FreeSpinPanel(engine::Node* hudRoot);

    // Brings the panel in or takes it away.
    engine::ActionRef getFreeSpinPanelAction(bool appear) const;
    // For a new round. It shows the multiplier, or the bet when there is none.
    void reinitSpinPanel(int multiplier, std::int64_t bet);

    // A win of 0 shows nothing.
    void updateWinText(std::int64_t win);
    void updateTotalWinText(std::int64_t total);
    void updateSpinCountWithText(int count);

    // These roll the new number in. The count that the panel remembers does not change.
    void animateSpinCountText(int count);
    void animateWinAmount(std::int64_t amount, double speed);

private:
    void updateMultiplierTexts(int multiplier);
    void updateBetTexts(std::int64_t bet);

    engine::Ref<engine::Timeline> m_timeline;
    ui::FittedLabel m_spinCountLabel;
    ui::FittedLabel m_multiplierValue;
    ui::FittedLabel m_multiplierCaption;
    ui::FittedLabel m_winLabel;
    ui::FittedLabel m_totalWinLabel;
    int m_spinCount = 0;
};

// Writes a win into one of the HUD's displays, which lights up. For none it goes dark and shows no number.
void showWin(ui::FittedLabel& label, std::int64_t win);

inline constexpr std::string_view kNumberUpdateLayout = "NumberUpdateAnimation.csb";

} // namespace zx
