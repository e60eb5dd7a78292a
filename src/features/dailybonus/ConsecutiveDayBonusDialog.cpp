/*
 * Shows the week of login rewards and collects today's. The constructor fills in the seven days,
 * reinitByBonuseDayIndex then marks how far the streak has come, and collect ends in one of two
 * ways. A plain day is stored and paid here; a multiplier day goes, callback included, to a
 * ZunovexaMultiplierLayer, which stores and pays it instead. Either way this dialog hides itself
 * on a timer.
 */
#include "features/dailybonus/ConsecutiveDayBonusDialog.h"

#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/sound/SoundsHandler.h"
#include "engine/graph/Sprite.h"
#include "engine/ui/Image.h"
#include "features/dailybonus/ConsecutiveDayBonusHelper.h"
#include "features/dailybonus/PopIn.h"
#include "features/dailybonus/ZunovexaMultiplierLayer.h"
#include "services/moregames/InstallationDetectionHandler.h"

namespace zx {

using namespace engine;

namespace {

constexpr int kLastDay = kConsecutiveDayCount - 1;
// The pictures grow with the prizes, from a pile to a chestful.
constexpr std::array<int, kConsecutiveDayCount> kPileOfDay{3, 4, 4, 4, 5, 5, 6};
constexpr double kFlightSeconds = 0.6;
// A little longer than the 0.45 seconds of popIn, so that the multiplier layer has settled before
// this dialog goes.
constexpr double kHandOverSeconds = 0.5;

} // namespace

ConsecutiveDayBonusDialog::ConsecutiveDayBonusDialog(const ConsecutiveDays& days, ConsecutiveDayCallback callback)
    : BasicPopup("ConsecutiveXDayBonus.csb"),
      m_days(days),
      m_callback(std::move(callback)),
      m_collectButton(onButton("ButtonCollect", [this] { collect(); })) {
    setTag(kConsecutiveDayBonusTag);
    // The layout has a shade of its own, which fades in.
    setBlockerColor(kTransparent);
    // Until an answer arrives the count stays 0, which the multiplier layer pays as one times the
    // amount.
    InstallationDetectionHandler::checkNumberOfGameInstalled(
        whileAlive(this, [this](int count) { m_gamesInstalled = count; }));

    for (int index = 0; const ConsecutiveDayBonusModel& day : m_days) {
        Node* button = dayButton(index);
        // The loop advances here, so anything that needs this day's index has to come before this
        // line.
        const int pile = kPileOfDay.at(index++);
        ui::setText(button, "TextCoins", TextUtils::formatWithCommas(day.amount));
        button->require<Sprite>("daily_coins")
            ->setImage(fmt::format("Common-{}-{}.png", day.isGems() ? "Gems" : "Coins", pile));
        ui::setVisible(button, "multiplierMark", day.multiplier);
    }
}

Node* ConsecutiveDayBonusDialog::dayButton(int index) {
    return require("Button_" + std::to_string(index));
}

// Expects an index from 0 to 6 and has to run before a collection, which pays the day in m_today.
// With 2, days 0 and 1 become collected, titles 0 to 2 turn golden and day 2 gets the today mark.
// With 6, the titles stop at 5.
void ConsecutiveDayBonusDialog::reinitByBonuseDayIndex(int today) {
    m_today = today;
    for (int index = 0; index < today; ++index)
        markCollected(index);
    // The last day's title has a dress of its own.
    for (int index = 0; index <= std::min(today, kLastDay - 1); ++index)
        require<Sprite>("daily_day_" + std::to_string(index))->setImage("Common-DailyBonus-golden-title.png");
    ui::setVisible(dayButton(today), "todayMark", true);
}

void ConsecutiveDayBonusDialog::markCollected(int index) {
    auto* button = require<Image>("Button_" + std::to_string(index));
    button->setImage("Common-DailyBonus-info-block-gold.png");
    ui::setVisible(button, "todayMark", false);
    ui::setVisible(button, "collectedMark", true);
}

void ConsecutiveDayBonusDialog::playShowAnimation(const Callback& done) {
    SoundsHandler::playSfx("fx-popup");
    popIn(*require("PnlDialog"), *require("ImgDialog"), 1, done);
}

void ConsecutiveDayBonusDialog::collect() {
    disableAllTouches();
    markCollected(m_today);
    if (today().multiplier) {
        showZunovexaMultiplierLayer();
        return timers().after(kHandOverSeconds, [this] { hide(); });
    }
    // The day and the pay are stored before anything moves, so that no moment of the flight can lose either.
    ConsecutiveDayBonusHelper::saveLoginTime(m_today + 1);
    invokeOnce(m_callback, today().amount, today().reward(), false);
    keepOnTopWhileLeaving(*this);
    IconFlyAnimationEvent(today().currency(), m_collectButton->worldPosition()).dispatch();
    timers().after(kFlightSeconds, [this] { hide(); });
}

void ConsecutiveDayBonusDialog::showZunovexaMultiplierLayer() {
    // The callback moves out of this dialog, so that only the layer can pay a multiplier day.
    auto* layer = create<ZunovexaMultiplierLayer>(today(), m_gamesInstalled, std::exchange(m_callback, nullptr));
    // A child of the parent and not of this dialog, because the layer has to outlast it.
    parent()->addChild(layer);
    layer->showDialog();
}

} // namespace zx
