#pragma once

#include "core/popups/ModalLayer.h"
#include "monetisation/offers/ISpecialOfferEngineDelegate.h"
#include "monetisation/offers/ISpecialOfferListener.h"

namespace zx {

// What the handler gives each dialog.
struct OfferDialogContext {
    std::shared_ptr<ISpecialOfferEngineDelegate> wallet;
    // Whether closing it leads to the miss-out question.
    bool confirmsOnClose = false;
    // The player has paid: start the offer.
    std::function<void()> onActivation;
    std::function<void(const sOfferResponseData&)> onResult;
};

// The popup in which the player takes or declines an offer. It reports one result, as it leaves; while a video or a
// follow-up dialog is up, it waits out of sight.
class AbstractSpecialOfferDialog : public ModalLayer {
public:
    virtual void showDialog(engine::Node* host) { host->addChild(this); }

protected:
    AbstractSpecialOfferDialog(std::string_view layoutFile, const SpecialOfferDataModel& offer,
                               OfferDialogContext context);

    // Plays it out, and then calls hide.
    void hideDialog(OfferResponseCode code);
    void playDisappiaranceAnimation(Callback onEnd);
    void stepAside();
    // It is out of sight, for that reason. This one reports it and leaves.
    virtual void hide(OfferResponseCode code);

    const SpecialOfferDataModel& m_offer;
    const OfferDialogContext m_context;
};

} // namespace zx
