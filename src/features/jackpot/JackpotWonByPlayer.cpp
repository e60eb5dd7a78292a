/*
 * Shows a short toast about a made-up player's jackpot. While there is a network, announce turns
 * the win into display data and hands it to a new toast. The toast fills in its layout, waits
 * beyond the right edge, and runs a single sequence that slides it in, holds it, slides it out and
 * removes it.
 */
#include "features/jackpot/JackpotWonByPlayer.h"

#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Layout.h"
#include "engine/graph/Stage.h"
#include "features/jackpot/JackpotSystemHandler.h"
#include "services/catalogue/LevelConfigHandler.h"

namespace zx {

using namespace engine;

namespace {

constexpr double kSlideSeconds = 0.15;
constexpr double kShownSeconds = 3;

} // namespace

void JackpotWonByPlayer::announce(const JackpotWinNotificationData& win, Node* parent, double topOffset) {
    if (JackpotSystemHandler::getConnectionState())
        create()->onJackpotWon({.parent = parent,
                                .playerName = win.playerName,
                                .amount = win.amount,
                                .gameName = "On " + LevelConfigHandler::getLevelName(win.levelId),
                                .topOffset = topOffset});
}

void JackpotWonByPlayer::onJackpotWon(const JackpotWonByPlayerData& data) {
    Node* layout = loadLayout("JackpotWonByPlayer.csb");
    // Returns before joining the parent, so without a layout nothing is shown.
    if (!layout)
        return;
    setName("JackpotWonByPlayer");
    addChild(layout);
    ui::setText(layout, "txtPlayer", data.playerName, "txtBounds");
    ui::setText(layout, "txtAmount", TextUtils::formatWithCommas(data.amount), "txtBounds");
    ui::setText(layout, "txtGameName", data.gameName, "txtBounds");

    const Size screen = stage().visibleSize();
    const Size toast = layout->require("background")->size();
    // This is the toast's centre. With a screen height of 800, a toast height of 100 and an offset
    // of 40 it is 710, which puts the top edge at 760.
    const double y = screen.height - toast.height / 2 - data.topOffset;
    const Vec2 outside{screen.width + toast.width / 2, y};
    const Vec2 inside{screen.width - toast.width / 2, y};
    setPosition(outside);
    SoundsHandler::playSfx("JackPot_WonBox_FadeIn_Sound");
    // From start to removal this takes about 3.3 seconds: 0.15 in, 3 shown and 0.15 out.
    runAction(act::sequence({act::moveTo(kSlideSeconds, inside),
                             act::after(kShownSeconds, [] { SoundsHandler::playSfx("JackPot_AnyBox_FadeOut_Sound"); }),
                             act::moveTo(kSlideSeconds, outside), act::removeSelf()}));
    data.parent->addChild(this);
}

} // namespace zx
