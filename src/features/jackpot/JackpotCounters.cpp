/*
 * Shows a level's jackpot as a running number, and whether the current bet can win it. The
 * counters share one base that redraws on a change of network state or a win on their own level,
 * each time reading the value afresh from JackpotSystemHandler. Between those events the animator
 * alone moves the number. The eligibility tab takes its text once, when it is made, and does not
 * listen for changes.
 */
#include "features/jackpot/JackpotCounters.h"

#include "core/common/AppEvents.h"
#include "core/common/TextUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/SoundsHandler.h"
#include "engine/animation/Layout.h"
#include "engine/files/FileSystem.h"
#include "features/jackpot/JackpotSystemHandler.h"
#include "services/widgets/NumberAnimator.h"

namespace zx {
namespace {

// A downloaded row may name a design that this version has no counter for.
std::string counterLayoutFile(int layoutNumber) {
    std::string file = fmt::format("Jackpot_{}.csb", layoutNumber);
    return engine::files().exists(file) ? file : "Jackpot_0.csb";
}

} // namespace

JackpotCounter::JackpotCounter(int levelId, std::string_view layoutFile, std::string_view labelName,
                               std::string_view tag)
    : m_levelId(levelId),
      m_layout(ui::addLayout(this, layoutFile)),
      m_scoreLabel(m_layout, labelName),
      m_animator(add<NumberAnimator>()) {
    // The name is set before the first update, which passes it on to the animator.
    setName(tag);
    keep(engine::listen(kJackpotInternetState, kJackpotListenerPriority, [this] { updateJackpotUI(); }));
    keep(engine::listen(kJackpotWinNotification, kJackpotListenerPriority,
                        [this](const JackpotWinNotificationData& win) { jackpotWon(win); }));
    updateJackpotUI();
}

void JackpotCounter::jackpotWon(const JackpotWinNotificationData& win) {
    if (win.levelId == m_levelId)
        updateJackpotUI();
}

// The running count is stopped first, so it cannot write over the new text. When online but with
// no jackpot configured for the level, the label keeps the text it had.
void JackpotCounter::updateJackpotUI() {
    m_animator->stop();
    if (!JackpotSystemHandler::getConnectionState())
        m_scoreLabel.setText(localized("NO_INTERNET"));
    else if (JackpotSystemHandler::isJackpotConfigured(m_levelId))
        addNumberAnimator();
}

// The value grows evenly, so a count over the rest of the period keeps step with it.
void JackpotCounter::addNumberAnimator() {
    // With 4,000 showing, a maximum of 10,000 and 600 seconds left, the label has to climb 10 each
    // second.
    m_scoreLabel.setText(TextUtils::formatWithCommas(JackpotSystemHandler::getCurrentJackpotValue(m_levelId)));
    m_animator->animateLabelToNumber(m_scoreLabel.label(), m_layout->require("txtBounds")->size(),
                                     JackpotSystemHandler::getMaxJackpotValue(m_levelId),
                                     static_cast<double>(JackpotSystemHandler::getJackpotRemainingTime(m_levelId)),
                                     false, 0, name());
}

// The grey layout must hold the same node names as the coloured one, since the label and
// background are looked up by the same paths. Eligibility is fixed for the icon's life, so a
// change needs a new icon.
JackpotIcon::JackpotIcon(int level, bool eligible)
    : JackpotCounter(level, eligible ? "JackpotIcon.csb" : "JackpotIcon_Grey.csb", "jackpotIcon/txtScore",
                     "JackpotIcon"),
      m_eligible(eligible),
      m_background(require("jackpotIcon/background")) {}

JackpotLevelCounter::JackpotLevelCounter(int level, int layoutNumber)
    : JackpotCounter(level, counterLayoutFile(layoutNumber), "Jackpot/BitmapFontLabel_1", "JackpotLevelCounter") {
    // The file is resolved the same way as for the layout, so a design that falls back to
    // Jackpot_0.csb gets that design's animation too.
    engine::runTimeline(this, counterLayoutFile(layoutNumber))->playAll(engine::Playback::Loop);
}

JackpotEligible::JackpotEligible(bool eligible)
    : m_eligible(eligible),
      m_background(ui::addLayout(this, eligible ? "Eligible.csb" : "NotEligible.csb")->require("background")) {
    setName(eligible ? "Eligible" : "NotEligible");
    // Being offline outranks a low bet: without a connection the player is told to go online,
    // whatever the bet.
    const char* hindrance = JackpotSystemHandler::getConnectionState() ? "JACKPOT_RAISE_BET" : "JACKPOT_GO_ONLINE";
    ui::setText(this, "txtState", localized(eligible ? "JACKPOT_ELIGIBLE" : hindrance));
}

// Played on entering the scene, not on creation, so a tab that is built but not yet added stays
// silent.
void JackpotEligible::onEnter() {
    SoundsHandler::playSfx("JackPot_EligibleBox_FadeIn_Sound");
}

} // namespace zx
