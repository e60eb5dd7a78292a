#pragma once

#include "core/popups/NormalPopup.h"
#include "monetisation/offers/ISpecialOfferEngineDelegate.h"
#include "monetisation/offers/SpecialOfferDataModel.h"

// The small dialogs that follow an offer's own. Each calls back once, and removes itself.
namespace zx {

// Confirms that an offer has begun, and for how long.
class SpecialOfferSuccessDialog final : public ModalLayer {
public:
    SpecialOfferSuccessDialog(const SpecialOfferDataModel& offer, Callback onDone);
};

// Asks a player who has closed an offer whether to go back to it.
class SpecialOfferMissOutDialog final : public NormalPopup {
public:
    explicit SpecialOfferMissOutDialog(std::function<void(bool stays)> onAnswer);
};

// Leads to the shop's gems, credits what is bought there, and answers when the shop has closed.
class SpecialOfferLowGemsDialog final : public NormalPopup {
public:
    SpecialOfferLowGemsDialog(std::shared_ptr<ISpecialOfferEngineDelegate> wallet,
                              std::function<void(bool wentShopping)> onAnswer);
};

// Asks whether to leave while an offer is running.
class SpecialOfferEndOnExitDialog final : public NormalPopup {
public:
    explicit SpecialOfferEndOnExitDialog(std::function<void(bool leaves)> onAnswer);
};

} // namespace zx
