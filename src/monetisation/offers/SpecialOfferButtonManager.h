#pragma once

#include "core/config/RemoteClass.h"
#include "engine/base/Subscription.h"
#include "engine/base/Timers.h"
#include "monetisation/offers/ISpecialOfferListener.h"
#include "monetisation/offers/SpecialOfferButton.h"
#include "monetisation/offers/SpecialOfferButtonModel.h"

namespace zx {

// Decides when the offer button is up: for some minutes at a time, with a rest in between, within its limits, and only
// while it has something to offer. The schedule runs on whether or not a scene has a button to follow it.
class SpecialOfferButtonManager : private ISpecialOfferListener {
public:
    // Given one of the offers that can be shown now, picked at random.
    using PressCallback = std::function<void(SpecialOfferType)>;

    SpecialOfferButtonManager();

    void initialize();
    // After the offers' own.
    void loadLocalConfigs();
    void loadParseData() { m_remote.fetch(); }

    SpecialOfferButton* showButtonAt(engine::Node* parent, engine::Vec2 position, PressCallback onPressed);

private:
    void restoreState();
    void _onSessionStarted();
    void onButtonPressed(const PressCallback& onPressed);
    void onSpecialOfferResult(const sOfferResponseData& response) override;
    void onOfferActivated(SpecialOfferType type);

    void _invalidateAvailableOffers();
    void _invalidateButtonState();
    void _updateButtonState();
    void _updateButtonUI();
    void _moveButtonToShownState();
    void _moveButtonToHiddenState();

    RemoteClass m_remote;
    SpecialOfferButtonModel m_model;
    std::vector<SpecialOfferType> m_availableOffers;
    SpecialOfferType m_pressedType = SpecialOfferType::None;
    bool m_isShown = false;
    engine::WeakRef<SpecialOfferButton> m_button;
    engine::Timers m_timers;
    engine::Subscription m_sessionStart;
};

} // namespace zx
