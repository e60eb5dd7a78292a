/*
 * Finds the free-spin labels in the HUD layout once, at construction, and rewrites them on
 * request. The spin count is remembered: updateSpinCountWithText stores it, and reinitSpinPanel
 * writes it back when a round begins, along with the multiplier or bet and two cleared wins. Wins
 * go through showWin, which the HUD also uses for its own win display.
 */
#include "scene/hud/FreeSpinPanel.h"

#include "core/common/TextUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Layout.h"
#include "scene/celebrations/AnimationsContainer.h"

namespace zx {

using namespace engine;
using TextUtils::formatWithCommas;

FreeSpinPanel::FreeSpinPanel(Node* hudRoot)
    : m_timeline(runTimeline(hudRoot, "LevelBottomContainer.csb")),
      m_spinCountLabel(hudRoot, "txtFreeSpinCount"),
      m_multiplierValue(hudRoot, "txtMultiplierValue"),
      m_multiplierCaption(hudRoot, "txtMultiplierLabel"),
      m_winLabel(hudRoot, "txtFreeSpinWinValue"),
      m_totalWinLabel(hudRoot, "txtFreeSpinTotalWinAmount") {}

ActionRef FreeSpinPanel::getFreeSpinPanelAction(bool appear) const {
    constexpr double kSeconds = 1;
    // The lambda holds the timeline and not the panel, so the action can run without touching this
    // object.
    const auto play = [timeline = m_timeline, appear] {
        timeline->play(appear ? "freespins_mode_appear" : "freespins_mode_disappear");
    };
    // The sequence lasts one second whatever the length of the animation, so steps chained after
    // it start then.
    return act::sequence({act::call(play), act::delay(kSeconds)});
}

void FreeSpinPanel::reinitSpinPanel(int multiplier, std::int64_t bet) {
    // A multiplier of 3 shows as x3. With 1 or less there is nothing to multiply, so a bet of 5000
    // shows as 5,000.
    if (multiplier > 1)
        updateMultiplierTexts(multiplier);
    else
        updateBetTexts(bet);
    updateSpinCountWithText(m_spinCount);
    updateTotalWinText(0);
    updateWinText(0);
}

void FreeSpinPanel::updateMultiplierTexts(int multiplier) {
    m_multiplierValue.setText("x" + formatWithCommas(multiplier));
    m_multiplierCaption.setText(localized("TEXT_MULTIPLIER"));
}

void FreeSpinPanel::updateBetTexts(std::int64_t bet) {
    m_multiplierValue.setText(formatWithCommas(bet));
    m_multiplierCaption.setText(localized("TEXT_TOTAL_BET"));
}

void FreeSpinPanel::updateWinText(std::int64_t win) {
    showWin(m_winLabel, win);
}

void FreeSpinPanel::updateTotalWinText(std::int64_t total) {
    showWin(m_totalWinLabel, total);
}

void FreeSpinPanel::updateSpinCountWithText(int count) {
    m_spinCount = count;
    m_spinCountLabel.setText(formatWithCommas(count));
}

void FreeSpinPanel::animateSpinCountText(int count) {
    AnimationsContainer::playNumberUpdateAnimation(m_spinCountLabel, count, kNumberUpdateLayout, 1);
}

void FreeSpinPanel::animateWinAmount(std::int64_t amount, double speed) {
    AnimationsContainer::playNumberUpdateAnimation(m_winLabel, amount, kNumberUpdateLayout, speed);
}

void showWin(ui::FittedLabel& label, std::int64_t win) {
    label.setText(win == 0 ? "" : formatWithCommas(win));
    // The label must sit two levels below its display, which must hold both a waiting and a lit
    // node. Exactly one of them is left visible.
    Node* display = label.label()->parent()->parent();
    display->require("waiting")->setVisible(win == 0);
    display->require("lit")->setVisible(win != 0);
}

} // namespace zx
