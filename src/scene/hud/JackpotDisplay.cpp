/*
 * Keeps a jackpot icon and an eligibility badge in step with the bet and the jackpot data, and
 * announces wins as toasts. Events lead to refresh, which works out eligibility and passes it to
 * showJackpotUI, where the pair is rebuilt only if the badge is missing or its eligibility
 * differs. A null m_badge therefore means that the next refresh must draw again. Toasts do not
 * depend on the level having a jackpot of its own.
 */
#include "scene/hud/JackpotDisplay.h"

#include "core/common/AppEvents.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "features/jackpot/JackpotCounters.h"
#include "features/jackpot/JackpotSystemHandler.h"
#include "features/jackpot/JackpotWonByPlayer.h"
#include "slotengine/outcome/GameOutcomeStorage.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kLeavingSound = "JackPot_AnyBox_FadeOut_Sound";
// Out means out from behind the icon, so this times the badge's appearance and the next constant
// its retreat.
constexpr double kBadgeOutSeconds = 0.05;
constexpr double kBadgeInSeconds = 0.1;
// How far below the icon's middle the badge lies when it is tucked away, in icon heights.
constexpr double kTuckedDepth = 0.3;
// Toasts are at 0.
constexpr int kIconZ = -1;
constexpr int kBadgeZ = -2;

} // namespace

JackpotDisplay::JackpotDisplay(int level, const PlayerProgressManager& player, const GameOutcomeStorage& outcome)
    : CornerLayer(Side::Right), m_level(level), m_player(player), m_outcome(outcome) {
    keep(listen(kBetChanged, kJackpotListenerPriority, [this] { refresh(); }));
    keep(listen(kJackpotDataReset, kJackpotListenerPriority, [this] { jackpotDataReset(); }));
    keep(listen(kJackpotInternetState, kJackpotListenerPriority, [this] { jackpotDataReset(); }));
    keep(listen(kJackpotWinNotification, kJackpotListenerPriority,
                [this](const JackpotWinNotificationData& win) { jackpotWon(win); }));
    // The listeners report only later changes, so the first state is drawn here.
    refresh();
}

void JackpotDisplay::refresh() {
    // The first argument is true when no higher bet is available to the player.
    if (JackpotSystemHandler::isJackpotConfigured(m_level))
        showJackpotUI(m_outcome.isJackpotEligible(!m_player.isNextBetAvailable(), m_player.getPlayerCurrentBet()));
}

// The running count is out of date, whether the eligibility has changed or not.
void JackpotDisplay::jackpotDataReset() {
    // This clears m_badge, so showJackpotUI gets past its early return and rebuilds without
    // playing the leaving sound.
    removeJackpotUI();
    refresh();
}

void JackpotDisplay::showJackpotUI(bool eligible) {
    if (m_badge && m_badge->isEligible() == eligible)
        return;
    if (m_badge)
        SoundsHandler::playSfx(kLeavingSound);
    // After hideJackpotUI the badge is gone but the old icon remains, so it has to be removed
    // before a new one is made.
    removeJackpotUI();

    m_icon = JackpotIcon::create(m_level, eligible);
    const double iconHeight = m_icon->getBgHeight();
    m_icon->setPosition({width() - m_icon->getBgWidth() / 2, height() - kTopBarHeight - iconHeight / 2});
    addChild(m_icon, kIconZ);

    m_badge = JackpotEligible::create(eligible);
    m_badge->setPosition({m_icon->x(), m_icon->y() - kTuckedDepth * iconHeight});
    // This puts the badge's top edge on the icon's bottom edge. With the icon centred at 500 and
    // 100 high, and a badge 40 high, it slides from 470 to 430. Its lower z keeps it behind the
    // icon on the way.
    const double shownY = m_icon->y() - (iconHeight + m_badge->getBGContentSize().height) / 2;
    m_badge->runAction(act::moveTo(kBadgeOutSeconds, {m_icon->x(), shownY}));
    addChild(m_badge, kBadgeZ);
}

void JackpotDisplay::hideJackpotUI() {
    if (!m_badge)
        return;
    SoundsHandler::playSfx(kLeavingSound);
    const Vec2 tucked{m_icon->x(), m_icon->y() - kTuckedDepth * m_icon->getBgHeight()};
    // The pointer is cleared before the slide ends, so a refresh meanwhile makes a new badge while
    // the old one removes itself.
    std::exchange(m_badge, nullptr)
        ->runAction(act::sequence({act::moveTo(kBadgeInSeconds, tucked), act::removeSelf()}));
}

void JackpotDisplay::removeJackpotUI() {
    if (m_badge)
        removeChild(std::exchange(m_badge, nullptr));
    if (m_icon)
        removeChild(std::exchange(m_icon, nullptr));
}

void JackpotDisplay::jackpotWon(const JackpotWinNotificationData& win) {
    double topOffset = kTopBarHeight;
    // On a narrow screen the reels begin below the icon, so the toast passes over the icon instead.
    if (m_icon && !isNarrowed())
        topOffset += m_icon->getBgHeight() + (m_badge ? m_badge->getBGContentSize().height : 0);
    JackpotWonByPlayer::announce(win, this, topOffset);
}

} // namespace zx
