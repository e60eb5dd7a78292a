/*
 * Counts up a multiplier day's amount, the number of games and their product, one after the other,
 * and then lets the player collect. The product is fixed in the constructor, and the animations
 * only display it. showDialog starts the sequence, and input stays off until the third number has
 * had its turn. Every button leads to collect, which stores the day, pays and closes.
 */
#include "features/dailybonus/ZunovexaMultiplierLayer.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/Ui.h"
#include "features/dailybonus/ConsecutiveDayBonusHelper.h"
#include "features/dailybonus/PopIn.h"
#include "services/moregames/MoreGamesHandler.h"
#include "services/widgets/NumberAnimator.h"

namespace zx {

using namespace engine;

namespace {

constexpr double kPanelScale = 0.8;
// Each of the three numbers has a turn of this length.
constexpr double kTurnSeconds = 1;
constexpr double kMultiplierCountSeconds = 0.3;
constexpr double kFlightSeconds = 0.6;
constexpr double kLingerSeconds = 0.1;

} // namespace

// No games found counts as one, so the day never pays less than its amount: 500 gives 500 with 0
// or 1 games and 1500 with 3.
ZunovexaMultiplierLayer::ZunovexaMultiplierLayer(const ConsecutiveDayBonusModel& day, int gamesInstalled,
                                                 ConsecutiveDayCallback callback)
    : ModalLayer("ZunovexaMultiplierLayer.csb"),
      m_day(day),
      m_gamesInstalled(gamesInstalled),
      m_reward(day.amount * std::max(gamesInstalled, 1)),
      m_callback(std::move(callback)) {
    // The tag is the calendar dialog's too, so the parent still counts as showing the bonus after
    // that dialog has gone.
    setTag(kConsecutiveDayBonusTag);
    setInteractive(false);
    ui::setVisible(this, "coinsPicture", !day.isGems());
    ui::setVisible(this, "gemsPicture", day.isGems());

    Node* plain = require("BtnCollect");
    Node* more = require("BtnCollectMultiplier");
    onButton("BtnCollect", [this, plain] { collect(plain, false); });
    onButton("BtnCollectMultiplier", [this, more] { collect(more, true); });
    onCloseButton("BtnClose", [this] { collect(require("BtnClose"), false); });
    // With all the games installed there is no higher multiplier to ask for. The second button
    // goes and the first moves to the middle of the two: from 200 and 400 to 300.
    if (gamesInstalled >= InstallationDetectionHandler::getTotalNumberOfGame()) {
        plain->setX((plain->x() + more->x()) / 2);
        more->setVisible(false);
    }
}

void ZunovexaMultiplierLayer::showDialog() {
    popIn(*require("PnlDialog"), *require("CollectPop"), kPanelScale, [this] { runNumbers(); });
}

void ZunovexaMultiplierLayer::runNumbers() {
    countUp(require("DailyBonusBg"), m_day.amount, kTurnSeconds, "ZunovexaMultiplierLayer1");
    // Without games this row is not counted, but its second still passes, as the later timers have
    // fixed starts.
    if (m_gamesInstalled > 0) {
        timers().after(kTurnSeconds, [this] {
            countUp(require("MultiplierBg"), m_gamesInstalled, kMultiplierCountSeconds, "ZunovexaMultiplierLayer2");
        });
    }
    timers().after(2 * kTurnSeconds,
                   [this] { countUp(require("popBg"), m_reward, kTurnSeconds, "ZunovexaMultiplierLayer3"); });
    // The third number starts at 2 seconds and runs for 1, so the buttons wake as it ends.
    timers().after(3 * kTurnSeconds, [this] { setInteractive(true); });
}

void ZunovexaMultiplierLayer::countUp(Node* row, std::int64_t number, double seconds, std::string_view tag) {
    // Looked up inside the row, because each of the three panels has a label of this name.
    auto* label = row->require<Label>("WinAmount");
    add<NumberAnimator>()->animateLabelToNumber(label, CommonModuleUtils::getTextBounds(label), number, seconds, true,
                                                0, tag);
}

void ZunovexaMultiplierLayer::collect(const Node* button, bool wantsMore) {
    // Lets a single press through, since a second would store and pay the day again.
    if (!beginClosing())
        return;
    // Days count from 1 and indexes from 0, so this day's number is the next one's index. The day and the pay are
    // stored before anything moves.
    ConsecutiveDayBonusHelper::saveLoginTime(m_day.day);
    invokeOnce(m_callback, m_reward, m_day.reward(), wantsMore);
    keepOnTopWhileLeaving(*this);
    IconFlyAnimationEvent(m_day.currency(), button->worldPosition()).dispatch();
    // The layer has to stay until the icons have flown and any install request has been made,
    // because its own timers drive both steps.
    timers().after(kFlightSeconds, [this, wantsMore] {
        // The games that the device lacks come first in the list.
        if (wantsMore && !MoreGamesHandler::isGameInstalled(0))
            MoreGamesHandler::performInstallAction(0);
        timers().after(kLingerSeconds, [this] { finishClosing(); });
    });
}

} // namespace zx
