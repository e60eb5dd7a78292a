/*
 * Fills in two popup layouts while their dialogs are being constructed. Titles and prompts are
 * looked up by localization key, while the multiplier and the duration come from getters of the
 * base class. Nothing here reacts to a button or shows the dialog; that stays with the base class.
 */
#include "monetisation/offers/dialogs/MultiplierDialogs.h"

#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"

namespace zx {

BonusPopupDialog::BonusPopupDialog(const SpecialOfferDataModel& offer, OfferDialogContext context, const Look& look)
    : LimitedTimeSpecialOfferDialog("BonusPopup.csb", offer, std::move(context)) {
    // The paths below are relative to this node and must match the node names in BonusPopup.csb.
    engine::Node* popup = require("center/popup_node");
    ui::setText(popup, "title_node/Title", localized(look.titleKey));
    ui::setText(popup, "Desc_1", localized(look.promptKey));
    ui::setText(popup, "Desc_2", localized("SPECIAL_OFFER/TIMER_PROMPT"));
    ui::setText(popup, "multiplyCount_node/multiplyCount", getMultiplierText());
    ui::setText(popup, "Timer_node/Timer", getDurationText());
    // Switches on the look's icon and switches none off, so an icon that the layout leaves visible
    // stays visible.
    ui::setVisible(popup->require("icon"), look.icon, true);
}

LevelUpBonusMultiplierDialog::LevelUpBonusMultiplierDialog(const SpecialOfferDataModel& offer,
                                                           OfferDialogContext context)
    : LimitedTimeSpecialOfferDialog("LevelUpBonusPopup.csb", offer, std::move(context)) {
    // This layout has its own node names, hence the separate constructor instead of another Look.
    engine::Node* popup = require("centerContainer/popup");
    ui::setText(popup, "title", localized("SPECIAL_OFFER/LEVELUP_MULTIPLIER_TITLE"));
    ui::setText(popup, "txtGet", localized("SPECIAL_OFFER/LEVELUP_MULTIPLIER_GET"));
    ui::setText(popup, "txtMultiplyCount", getMultiplierText());
    ui::setText(popup, "txtDescription", localized("SPECIAL_OFFER/LEVELUP_MULTIPLIER_PROMPT"));
    ui::setText(popup, "txtSubDescription", localized("SPECIAL_OFFER/LEVELUP_MULTIPLIER_SUBDESC"));
    ui::setText(popup, "time", getDurationText());
}

} // namespace zx
