/*
 * Fills the reward popup with its texts, runs its animations and settles which callback is run at
 * the end. The constructor puts the close callback in m_chosen, and the double button swaps the
 * other one in. Both buttons end in hide(), so the choice takes effect in one place,
 * onHideFinished.
 */
#include "features/achievements/AchievementCompletePopup.h"

#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/SoundsHandler.h"

namespace zx {

AchievementCompletePopup* AchievementCompletePopup::create(engine::Node* parent, std::string_view description,
                                                           int amount, Callback onClose, Callback onDoubleReward) {
    return parent->add<AchievementCompletePopup>(description, amount, std::move(onClose), std::move(onDoubleReward));
}

AchievementCompletePopup::AchievementCompletePopup(std::string_view description, int amount, Callback onClose,
                                                   Callback onDoubleReward)
    : BasicPopup("AchievementComplete.csb"), m_onDoubleReward(std::move(onDoubleReward)), m_chosen(std::move(onClose)) {
    engine::Node* popup = require("centerContainer/popup");
    ui::setText(popup, "header", localized("ACHIEVEMENT_COMPLETE_POPUP_HEADER"));
    ui::setText(popup, "Desc_1", localized("ACHIEVEMENT_COMPLETE_POPUP_SUCCESS_TITLE"));
    ui::setText(popup, "Desc_2", description);
    ui::setText(popup, "Desc_3", localized("ACHIEVEMENT_COMPLETE_POPUP_AWARD_TITLE"));
    ui::setText(popup, "amount", TextUtils::formatWithCommas(amount));
    ui::setText(popup, "doubleRewardButton/doubleReward", localized("ACHIEVEMENT_COMPLETE_POPUP_DOUBLE_BUTTON"));

    // Closing leaves m_chosen as the constructor set it, so the close callback runs.
    onCloseButton("closeButton", [this] { hide(); });
    onButton("doubleRewardButton", [this] { doubleRewardBtnClickListener(); });
}

void AchievementCompletePopup::doubleRewardBtnClickListener() {
    // This has to come before hide(), since onHideFinished runs whatever m_chosen holds by then.
    m_chosen = m_onDoubleReward;
    hide();
}

// `done` is handed on to the section, so the popup counts as shown when the animation ends, not
// when it starts.
void AchievementCompletePopup::playShowAnimation(const Callback& done) {
    SoundsHandler::playSfx("AchivementCompletedPopUp_Start_Sound");
    playSection("animation_appearance", done);
}

// The idle animation loops, so it waits until the appearance is over.
void AchievementCompletePopup::onShowFinished() {
    timeline()->play("animation_idle", engine::Playback::Loop);
}

void AchievementCompletePopup::playHideAnimation(const Callback& done) {
    SoundsHandler::playSfx("AchivementCompletedPopUp_Finish_Sound");
    playSection("animation_disappearance", done);
}

} // namespace zx
