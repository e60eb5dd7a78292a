#pragma once

#include "core/common/IListening.h"
#include "monetisation/offers/ISpecialOfferEngineDelegate.h"
#include "monetisation/offers/SpecialOfferButtonManager.h"

namespace zx {

class AbstractSpecialOfferDialog;

// The special offers: four boosts that multiply something for some minutes, and the mystery gift. It shows them, counts
// them against their limits, starts and ends them, and tells its listeners each result.
// Of several offers of one type, that with the smallest id is used. Asking about a type that has none, as all have
// before initialize, gives false, 0, or a multiplier of 1.
class SpecialOfferHandler : private IListening<ISpecialOfferListener> {
public:
    using Method = SpecialOfferActivationMethod;

    SpecialOfferHandler();
    static SpecialOfferHandler* getInstance();
    // What it fetches from the backend takes effect at the next start.
    static void initialize(std::shared_ptr<ISpecialOfferEngineDelegate> delegate);

    static void registerListener(ISpecialOfferListener* listener) { getInstance()->addListener(listener); }
    static void unregisterListener(ISpecialOfferListener* listener) { getInstance()->removeListener(listener); }

    // Dialogs
    // The listeners hear one result, perhaps inside the call: a refusal (false), or how the dialog ended (true).
    // Without a host it is false and they hear nothing; nor do they when the host goes before the dialog has ended.
    static bool showOfferDialog(engine::Node* host, SpecialOfferType type, bool countAppearance);
    // Calls back once; at once when it gives false.
    static bool showOfferEndDialog(engine::Node* host, std::function<void(bool leaves)> onAnswer);

    // Badges. False unless the offer is running and has one.
    static bool showOfferBadge(engine::Node* host, SpecialOfferType type);
    static bool showOfferAttentionBadge(engine::Node* host, SpecialOfferType type, float speed);

    // The button, which comes and goes by itself once it has a parent
    static SpecialOfferButton* showSpecialOfferButton(engine::Node* parent, engine::Vec2 position,
                                                      SpecialOfferButtonManager::PressCallback onPressed);

    // What applies now: 1 unless the offer is running, and never less
    static int getRunningMultiplier(SpecialOfferType type);
    static int getFreeSpinMultiplier() { return getRunningMultiplier(SpecialOfferType::FreeSpinsMultiplier); }
    static int getWinMultiplier() { return getRunningMultiplier(SpecialOfferType::WinMultiplier); }
    static int getXpMultiplier() { return getRunningMultiplier(SpecialOfferType::XPMultiplier); }

    // An offer's state
    static bool isOfferEnabled(SpecialOfferType type);
    static bool isOfferActive(SpecialOfferType type);
    // Whether it may be shown once more.
    static bool checkOfferLimits(SpecialOfferType type);
    // These three are of its current method, running or not.
    static int getMultiplier(SpecialOfferType type);
    static std::int64_t getOfferTimeLeft(SpecialOfferType type);
    static bool isSpecialOfferActivationMethodVideoAd(SpecialOfferType type);

    // For a screen that presents an offer in its own way
    // Makes what is available now the offer's current method. One that is running, or on show, keeps its own.
    static Method getOfferActivationMethodByType(SpecialOfferType type);
    static void updateOfferLimitsBy(SpecialOfferType type, int amount);
    // The offer's current method names the event.
    static void postOfferAppearanceEvent(SpecialOfferType type);
    static void postOfferActivationEvent(SpecialOfferType type);

    // Purchases that were paid for and never granted
    // Whether an offer is sold as that item, and is not running.
    static bool canStartOfferByIAPItemObjectId(std::string_view itemObjectId);
    // Calls back after the success dialog; at once when it cannot start. The caller books the purchase.
    static void startOfferByPendingIAPItemObjectId(engine::Node* host, std::string_view itemObjectId,
                                                   std::function<void()> onDone);

private:
    static SpecialOfferDataModel* findOffer(SpecialOfferType type);
    static SpecialOfferDataModel* findOfferSoldAs(std::string_view itemObjectId);

    void loadLocalConfigs();
    void onSessionStarted();

    std::optional<OfferResponseCode> findRefusal(const SpecialOfferDataModel* offer) const;
    bool isDialogOpen(SpecialOfferType type) const;
    Method getAvailableActivationMethod(const SpecialOfferDataModel& offer) const;
    AbstractSpecialOfferDialog* _buildOfferDialog(SpecialOfferType type, bool countAppearance);
    bool showBadge(engine::Node* host, SpecialOfferType type, bool attention, float speed);
    ISpecialOfferBadge* _buildOfferBadge(SpecialOfferType type);

    void _startOfferByPendingIAP(engine::Node* host, SpecialOfferDataModel& offer, std::function<void()> onDone);
    void _startOffer(SpecialOfferDataModel& offer);
    void _finishOffer(SpecialOfferDataModel& offer);
    void _invalidateExpirationChecker();
    void _checkForExpiredOffers();
    void report(const sOfferResponseData& response) const;

    RemoteClass m_remoteOffers;
    RemoteClass m_remoteSettings;
    std::shared_ptr<ISpecialOfferEngineDelegate> m_delegate;
    SpecialOffers m_offers;
    SpecialOfferSettingsModel m_settings;
    std::map<SpecialOfferType, engine::WeakRef<engine::Node>> m_openDialogs;
    SpecialOfferButtonManager m_button;
    engine::Timers m_timers;
    engine::Subscription m_sessionStart;
};

} // namespace zx
