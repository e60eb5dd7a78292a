/*
 * Declares the dialogs of four boosts, which differ in texts, icon and layout but not in
 * behaviour. Three of them hand a set of keys to a shared constructor that fills in their common
 * layout; the fourth fills in a layout of its own. Showing, buttons and closing are inherited.
 */
#pragma once

#include "monetisation/offers/dialogs/LimitedTimeSpecialOfferDialog.h"

namespace zx {

// The layout that the three boosts of a spin share.
class BonusPopupDialog : public LimitedTimeSpecialOfferDialog {
protected:
    // Holds views, which the constructor reads and does not store. The text behind them has to
    // live only until the constructor returns; the dialogs below pass literals.
    struct Look {
        std::string_view titleKey;
        std::string_view promptKey;
        std::string_view icon;
    };

    BonusPopupDialog(const SpecialOfferDataModel& offer, OfferDialogContext context, const Look& look);
};

class FreeSpinsMultiplierDialog final : public BonusPopupDialog {
public:
    FreeSpinsMultiplierDialog(const SpecialOfferDataModel& offer, OfferDialogContext context)
        : BonusPopupDialog(offer, std::move(context),
                           {"SPECIAL_OFFER/FREESPINS_TITLE", "SPECIAL_OFFER/FREESPINS_PROMPT", "free_spins_icon_7"}) {}
};

class WinMultiplierDialog final : public BonusPopupDialog {
public:
    WinMultiplierDialog(const SpecialOfferDataModel& offer, OfferDialogContext context)
        : BonusPopupDialog(offer, std::move(context),
                           {"SPECIAL_OFFER/WINS_TITLE", "SPECIAL_OFFER/WINS_PROMPT", "wins_icon"}) {}
};

class XPMultiplierDialog final : public BonusPopupDialog {
public:
    XPMultiplierDialog(const SpecialOfferDataModel& offer, OfferDialogContext context)
        : BonusPopupDialog(offer, std::move(context),
                           {"SPECIAL_OFFER/XP_TITLE", "SPECIAL_OFFER/XP_PROMPT", "xp_icon_5"}) {}
};

// Derives from the base directly, because BonusPopupDialog would load the wrong layout and look
// for nodes under other names.
class LevelUpBonusMultiplierDialog final : public LimitedTimeSpecialOfferDialog {
public:
    LevelUpBonusMultiplierDialog(const SpecialOfferDataModel& offer, OfferDialogContext context);
};

} // namespace zx
