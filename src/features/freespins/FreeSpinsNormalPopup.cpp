/*
 * Offers a gift of free spins and turns the player's press into a yes or a no. The constructor
 * settles once whether a video comes first, and the spin button's caption and its action both
 * follow that one flag, so they agree. Closing answers no; spinning answers yes, either directly
 * or after the video. Each answer passes through hideDialog, which reports it as the popup closes.
 */
#include "features/freespins/FreeSpinsNormalPopup.h"

#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/graph/Sprite.h"
#include "monetisation/ads/AdsHandler.h"
#include "services/catalogue/LevelConfigHandler.h"

namespace zx {

using namespace engine;

FreeSpinsNormalPopup::FreeSpinsNormalPopup(const PopupData& data, AnswerCallback onAnswer)
    : IFreeSpinsPopup("FreeSpinsNormalPopup.csb", std::move(onAnswer)),
      m_isVideoFirst(data.incentivised && AdsHandler::isVideoAdFill()) {
    constexpr double kScale = 1.3;
    constexpr double kHeightShare = 0.55;
    layout()->setScale(kScale);
    layout()->setAnchor(kCenter);
    layout()->setPosition({width() / 2, height() * kHeightShare});

    fillTexts(data);
    showMachine(data.levelIndex);
    onButton("greenButton", [this] { onSpinNowButton(); });
    onCloseButton("closeButton", [this] { hideDialog(false); });
}

void FreeSpinsNormalPopup::fillTexts(const PopupData& data) {
    using TextUtils::formatWithCommas;
    Node* texts = require("txtAnimation_1");
    ui::setText(texts, "Title", localized("FREESPINS/SPIN_WITH_TOTAL_BET"));
    ui::setText(texts, "noOfFreeSpins", formatWithCommas(data.freeSpinCount));
    ui::setText(texts, "txtFreeSpin", localized("FREESPINS/TITLE"), "freeSpins_bounds");
    ui::setText(texts, "coinCount", formatWithCommas(data.totalBet));
    ui::setText(texts, "txtCoins", localized("FREESPINS/COINS"), "Coins_bounds");
    // The index counts from 0 and the player sees it from 1, so index 4 reads as level 5.
    ui::setText(texts, "txtPlayLevel",
                localized("FREESPINS/PLAYER_LEVEL_X", formatWithCommas(std::int64_t{data.levelIndex} + 1)));
    ui::setText(this, "spinNow", localized(m_isVideoFirst ? "FREESPINS/WATCH_AND_SPIN" : "FREESPINS/SPIN_NOW"));
}

void FreeSpinsNormalPopup::showMachine(int levelIndex) {
    if (!LevelConfigHandler::hasButtonGraphics(levelIndex))
        return;
    auto* poster = require<Sprite>("machinePoster");
    // The poster's room is measured before the picture is swapped and restored afterwards, so a
    // picture of another size still fits the layout.
    const Size room = poster->size();
    poster->setImage(LevelConfigHandler::getLevelButtonImagePath(levelIndex));
    poster->setSize(room);
    poster->setVisible(true);
}

// A video that cannot be shown does not stand in the gift's way; one that does not report in time gives the popup
// back to the player, who may try again or close it, and what it reports later is dropped.
void FreeSpinsNormalPopup::onSpinNowButton() {
    if (!m_isVideoFirst)
        return hideDialog(true);
    // The buttons go dead before the request, so a second press cannot ask for another video while
    // this one is pending.
    setInteractive(false);
    if (!m_video.show(
            AdKind::Video, this, [this] { hideDialog(true); }, [this] { setInteractive(true); }))
        hideDialog(true);
}

} // namespace zx
