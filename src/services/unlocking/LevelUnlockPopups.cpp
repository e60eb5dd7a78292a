/*
 * Builds two popups: one for a locked level with its total and remaining days, the other for a
 * level that has opened. Both draw the level as a LevelButton fitted into the layout's imageIcon
 * node. Whichever button the player presses, the popup leaves through close, which is handed the
 * caller's callback; the download button starts the download first.
 */
#include "services/unlocking/LevelUnlockPopups.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/ui/Label.h"
#include "services/catalogue/LevelConfigHandler.h"
#include "services/widgets/LevelButton.h"

namespace zx {
namespace {

constexpr engine::Size kDaysBox{315, 122};

// The prefix picks the animations: "Unlock" gives "Unlock_appear" and "Unlock_disappear", while
// "Idle" is the same for both popups.
ModalStyle styleOf(const std::string& prefix) {
    return {.appear = prefix + "_appear",
            .idle = "Idle",
            .disappear = prefix + "_disappear",
            .answersWhileAppearing = true};
}

void showLevelIn(engine::Node* frame, int levelId) {
    LevelButton* button = LevelButton::create(levelId);
    // A downloaded picture that cannot be read has no height.
    const double height = button->getMainContentSize().height;
    // Fits the height of the main body and not of the whole button: a frame 200 high and a body
    // 400 high give 0.5.
    const double scale = height > 0 ? frame->height() / height : 1;
    button->setScale(scale);
    button->setPosition({button->width() / 2, scale * button->height() / 2 - button->getBodyPostion().y});
    frame->addChild(button);
}

void showDays(engine::Label* label, int days) {
    label->setText(fmt::format("{} {}", days, days == 1 ? "DAY" : "DAYS"));
    // The box follows the label's own scale: at 0.5 it is 157.5 by 61.
    CommonModuleUtils::autofitString(label, kDaysBox * label->scaleX());
}

} // namespace

LevelUnlockUI* LevelUnlockUI::createPopup(engine::Node* parent, const Callback& done, int levelId,
                                          LevelUnlockStatus status, int totalDays, int remainingDays) {
    return parent->add<LevelUnlockUI>(done, levelId, status, totalDays, remainingDays);
}

LevelUnlockUI::LevelUnlockUI(const Callback& done, int levelId, LevelUnlockStatus status, int totalDays,
                             int remainingDays)
    : ModalLayer("Unlock_Popup_Animation.csb", styleOf("Unlock")) {
    engine::Node* panel = require("type1");
    showLevelIn(panel->require("imageIcon"), levelId);

    // Any status but LockedConsecutiveDays shows the nonConsecutiveDay node. The total is looked
    // up inside the chosen node, the remaining days in the panel around it.
    engine::Node* rule =
        panel->require(status == LevelUnlockStatus::LockedConsecutiveDays ? "consecutiveDay" : "nonConsecutiveDay");
    rule->setVisible(true);
    showDays(rule->require<engine::Label>("txtDays1"), totalDays);
    showDays(panel->require<engine::Label>("txtDays2"), remainingDays);

    // The callback is captured by value, as the reference may be gone by the time a button is
    // pressed.
    const auto onCloseDialog = [this, done] { close(done); };
    onButton("type1/okButton", onCloseDialog);
    onCloseButton("type1/closeButton", onCloseDialog);
}

LevelUnlockCongratulationUI* LevelUnlockCongratulationUI::createPopup(engine::Node* parent, const Callback& done,
                                                                      int levelId) {
    return parent->add<LevelUnlockCongratulationUI>(done, levelId);
}

LevelUnlockCongratulationUI::LevelUnlockCongratulationUI(const Callback& done, int levelId)
    : ModalLayer("Unlocked_Popup_Animation.csb", styleOf("Unlocked")) {
    showLevelIn(require("type2/imageIcon"), levelId);

    const auto okButtonPressed = [this, done] { close(done); };
    const auto downloadButtonPressed = [this, done, levelId] {
        LevelConfigHandler::downloadLevelBundle(levelId);
        close(done);
    };
    onSilentButton("type2/closeButton", okButtonPressed);
    // Decided once, when the popup is built. Of these two buttons, only the chosen one gets a
    // handler and is made visible.
    if (LevelConfigHandler::isLevelBundleMissingOrOld(levelId))
        onSilentButton("type2/downloadButton", downloadButtonPressed)->setVisible(true);
    else
        onSilentButton("type2/okButton", okButtonPressed)->setVisible(true);
}

} // namespace zx
