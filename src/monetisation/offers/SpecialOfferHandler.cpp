/*
 * Owns the offers and takes them from dialog to activation to expiry. A request for a dialog is
 * refused with a reason or builds one; the dialog's activation callback starts the offer, and a
 * one-second check finishes it when its time is up. Changes to start times and daily counts are
 * saved as they happen, while results and badge events go to the registered listeners. The static
 * functions work on the single instance, which must be initialized with its delegate first, and
 * its button manager queries the same offers through them.
 */
#include "monetisation/offers/SpecialOfferHandler.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/common/ResolutionSelector.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/files/FileSystem.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "monetisation/ads/AdsHandler.h"
#include "monetisation/offers/SpecialOfferBadges.h"
#include "monetisation/offers/SpecialOfferDumpers.h"
#include "monetisation/offers/SpecialOfferParsers.h"
#include "monetisation/offers/dialogs/FollowUpDialogs.h"
#include "monetisation/offers/dialogs/MultiplierDialogs.h"
#include "monetisation/offers/dialogs/MysteryGiftSpecialOfferDialog.h"

namespace zx {
namespace {

using engine::create;
using Method = SpecialOfferActivationMethod;
using Type = SpecialOfferType;

constexpr double kExpiryCheckSeconds = 1;

AbstractSpecialOfferDialog* createDialog(const SpecialOfferDataModel& offer, OfferDialogContext context) {
    switch (offer.type) {
    case Type::FreeSpinsMultiplier: return create<FreeSpinsMultiplierDialog>(offer, std::move(context));
    case Type::WinMultiplier: return create<WinMultiplierDialog>(offer, std::move(context));
    case Type::XPMultiplier: return create<XPMultiplierDialog>(offer, std::move(context));
    case Type::LevelUpMultiplier: return create<LevelUpBonusMultiplierDialog>(offer, std::move(context));
    // The mystery gift is also what a type not listed above gets.
    default: return create<MysteryGiftSpecialOfferDialog>(offer, std::move(context));
    }
}

// Null for a type that has none.
ISpecialOfferBadge* createBadge(const SpecialOfferDataModel& offer) {
    // The level-up multiplier and the mystery gift have no badge.
    switch (offer.type) {
    case Type::FreeSpinsMultiplier: return create<FreeSpinsMultiplierBadge>(offer);
    case Type::WinMultiplier: return create<WinMultiplierBadge>(offer);
    case Type::XPMultiplier: return create<XPMultiplierBadge>(offer);
    default: return nullptr;
    }
}

const char* analyticsSuffix(Method method) {
    switch (method) {
    case Method::VideoAd: return "_VideoAd";
    case Method::SecondaryCurrency: return "_Gems";
    case Method::IAP: return "_IAP";
    default: return "";
    }
}

void _postOfferAnalyticsEvent(const SpecialOfferDataModel* offer, const char* ending) {
    // The name is put together from three parts, as in typeName + "_VideoAd" + "_Shown". The
    // middle one comes from the current activation method, so that has to be set before an event
    // is posted.
    if (offer)
        AnalyticsHandler::postCustomEvent(offer->typeName + analyticsSuffix(offer->activationMethod) + ending, "1");
}

bool isOnSale(const std::string& itemObjectId) {
    // Availability is checked first because the next line dereferences the item it looks up.
    return PurchaseShopHandler::isItemAvailableWithSuchObjectId(itemObjectId) &&
           PurchaseShopHandler::getShopItemByObjectId(itemObjectId)->m_rewardType == ShopItemRewardType::SpecialOffer;
}

template <class Predicate>
SpecialOfferDataModel* findFirst(SpecialOffers& offers, Predicate matches) {
    // Goes in order of object id, so of two matches the lower id wins. The pointer leads into the
    // map and holds until the map is replaced.
    for (auto& [id, offer] : offers)
        if (matches(offer))
            return &offer;
    return nullptr;
}

} // namespace

// Subscribing in the constructor puts this listener ahead of the button manager's, which has the
// same priority but is added in initialize(). The button then finds the offers already restored.
SpecialOfferHandler::SpecialOfferHandler()
    : m_remoteOffers("SpecialOffer", "ModuleSpecialOffer/Offers.plist", "ModuleSpecialOfferResources/Offers.plist"),
      m_remoteSettings("SpecialOfferSettings", "ModuleSpecialOffer/Settings.plist",
                       "ModuleSpecialOfferResources/Settings.plist"),
      m_sessionStart(engine::listen(kSpecialOfferSessionStarted, kDefaultPriority, [this] { onSessionStarted(); })) {}

SpecialOfferHandler* SpecialOfferHandler::getInstance() {
    return &engine::immortal<SpecialOfferHandler>();
}

void SpecialOfferHandler::initialize(std::shared_ptr<ISpecialOfferEngineDelegate> delegate) {
    const std::string resources = "ModuleSpecialOfferResources";
    engine::files().addSearchPath(resources);
    engine::files().addSearchPath(resources + "/localizations");
    engine::files().addSearchPath(resources + "/" + ResolutionSelector::getResultionString());
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile(resources + "/localizations/", "localizable");

    // The delegate comes first, as choosing an activation method asks it about the player. The
    // button manager registers before the offers load, and the fetches come last, so that startup
    // works from local data without waiting for the backend.
    SpecialOfferHandler& self = *getInstance();
    self.m_delegate = std::move(delegate);
    self.m_button.initialize();
    self.loadLocalConfigs();
    self.m_remoteOffers.fetch();
    self.m_remoteSettings.fetch();
    self.m_button.loadParseData();
}

void SpecialOfferHandler::loadLocalConfigs() {
    // Replaces the models that open badges refer to and that dialogs hold a pointer to, so none
    // may be open when this runs.
    m_offers = SpecialOfferModelParser::parse(m_remoteOffers.load());
    for (auto& [id, offer] : m_offers)
        SpecialOfferModelDumper::restoreFromDump(offer);
    // An offer that ran out while the game was closed is still marked as running here; the first
    // check finishes it and reports that.
    _invalidateExpirationChecker();
    m_settings = SpecialOfferSettingsParser::parse(m_remoteSettings.load());
    // Comes after the offers, because the button filters its list by their state.
    m_button.loadLocalConfigs();
}

void SpecialOfferHandler::onSessionStarted() {
    for (auto& [id, offer] : m_offers) {
        // The restore below overwrites the method with the saved or configured one, so the one an
        // open dialog is showing is kept aside.
        const Method offeredFor = offer.activationMethod;
        SpecialOfferModelDumper::restoreFromDump(offer);
        // The return from a dialog's own store sheet starts a session too.
        if (isDialogOpen(offer.type))
            offer.setActivationMethod(offeredFor);
        // The daily count needs no such line: the restore has already cleared it if the file is
        // from another day.
        offer.sessionCount = 0;
    }
}

SpecialOfferDataModel* SpecialOfferHandler::findOffer(Type type) {
    return findFirst(getInstance()->m_offers, [type](const auto& offer) { return offer.type == type; });
}

SpecialOfferDataModel* SpecialOfferHandler::findOfferSoldAs(std::string_view itemObjectId) {
    return findFirst(getInstance()->m_offers, [&](const auto& offer) { return offer.iapItemObjectId == itemObjectId; });
}

// Without a host it returns false, and nothing is reported or counted. A refused offer also gives
// false, but the listeners are told why.
bool SpecialOfferHandler::showOfferDialog(engine::Node* host, Type type, bool countAppearance) {
    AbstractSpecialOfferDialog* dialog = host ? getInstance()->_buildOfferDialog(type, countAppearance) : nullptr;
    if (dialog)
        dialog->showDialog(host);
    return dialog != nullptr;
}

AbstractSpecialOfferDialog* SpecialOfferHandler::_buildOfferDialog(Type type, bool countAppearance) {
    SpecialOfferDataModel* offer = findOffer(type);
    // An unknown type leaves `offer` null; findRefusal turns that into a refusal, so the code
    // below can rely on the pointer.
    if (const auto refusal = findRefusal(offer)) {
        report({offer, *refusal});
        return nullptr;
    }
    // Chosen afresh for each dialog and before it is built, since this also sets the multiplier
    // and duration on offer, and the suffix of the event below.
    offer->setActivationMethod(getAvailableActivationMethod(*offer));
    const auto onResult = [this](const sOfferResponseData& response) {
        // Erased before the report, so that a listener may open the same offer again without being
        // told that its dialog is still open.
        m_openDialogs.erase(response.type());
        report(response);
    };
    auto* dialog = createDialog(*offer, {.wallet = m_delegate,
                                         .confirmsOnClose = m_settings.showCancellationPopup,
                                         .onActivation = [this, offer] { _startOffer(*offer); },
                                         .onResult = onResult});
    if (countAppearance) {
        postOfferAppearanceEvent(type);
        // Also saves the count, so closing the game with the dialog open does not give the
        // appearance back.
        updateOfferLimitsBy(type, 1);
    }
    m_openDialogs[type] = dialog;
    return dialog;
}

std::optional<OfferResponseCode> SpecialOfferHandler::findRefusal(const SpecialOfferDataModel* offer) const {
    // The first reason that fits is the one reported: an offer that is both running and disabled
    // gives AlreadyActive. One without a timer is not refused for running.
    if (!offer)
        return OfferResponseCode::UnknownOffer;
    if (offer->isRunning() && offer->hasTimer)
        return OfferResponseCode::AlreadyActive;
    if (!offer->isEnabled)
        return OfferResponseCode::Disabled;
    if (isDialogOpen(offer->type))
        return OfferResponseCode::DialogAlreadyOpen;
    if (!offer->isWithinLimits())
        return OfferResponseCode::LimitReached;
    return std::nullopt;
}

bool SpecialOfferHandler::isDialogOpen(Type type) const {
    const auto entry = m_openDialogs.find(type);
    // An entry is not enough by itself: one whose dialog reference is empty counts as closed.
    return entry != m_openDialogs.end() && entry->second;
}

// The store falls back on a video, and a video on gems. A player who has paid is never shown one.
Method SpecialOfferHandler::getAvailableActivationMethod(const SpecialOfferDataModel& offer) const {
    // Starts from the configured method and not from the last one used, so a fallback to gems ends
    // once the store item or a video is available again.
    const Method wanted = offer.configuredActivationMethod;
    if (wanted == Method::IAP && isOnSale(offer.iapItemObjectId))
        return Method::IAP;
    // Configured for the store with its item off sale, a player who has not paid gets a video if
    // one is ready; a paying player goes straight to gems.
    if (wanted != Method::SecondaryCurrency && !m_delegate->isPayingUser() && AdsHandler::isVideoAdFill())
        return Method::VideoAd;
    return Method::SecondaryCurrency;
}

bool SpecialOfferHandler::showOfferEndDialog(engine::Node* host, std::function<void(bool)> onAnswer) {
    if (host)
        host->add<SpecialOfferEndOnExitDialog>(std::move(onAnswer));
    else
        engine::invokeOnce(onAnswer, false);
    return host != nullptr;
}

bool SpecialOfferHandler::showOfferBadge(engine::Node* host, Type type) {
    return getInstance()->showBadge(host, type, false, 1);
}

bool SpecialOfferHandler::showOfferAttentionBadge(engine::Node* host, Type type, float speed) {
    return getInstance()->showBadge(host, type, true, speed);
}

// The host must not be null when there is a badge to show. False means that the offer is not
// running or that its type has no badge.
bool SpecialOfferHandler::showBadge(engine::Node* host, Type type, bool attention, float speed) {
    ISpecialOfferBadge* badge = _buildOfferBadge(type);
    if (badge)
        badge->show(host, attention, speed);
    return badge != nullptr;
}

ISpecialOfferBadge* SpecialOfferHandler::_buildOfferBadge(Type type) {
    // An active offer is certain to be found, so the result of findOffer can be dereferenced.
    ISpecialOfferBadge* badge = isOfferActive(type) ? createBadge(*findOffer(type)) : nullptr;
    if (!badge)
        return nullptr;
    // The callback is stored in the badge it points to, so the raw pointer is good for as long as
    // the callback can be called from there.
    badge->setEventCallback([this, badge](SpecialOfferBadgeEvent event) {
        for_each_listener([&](ISpecialOfferListener* listener) { listener->onSpecialOfferBadgeEvent(badge, event); });
    });
    return badge;
}

SpecialOfferButton* SpecialOfferHandler::showSpecialOfferButton(engine::Node* parent, engine::Vec2 position,
                                                                SpecialOfferButtonManager::PressCallback onPressed) {
    return getInstance()->m_button.showButtonAt(parent, position, std::move(onPressed));
}

int SpecialOfferHandler::getRunningMultiplier(Type type) {
    // Fit to multiply by directly: a running offer of 3 gives 3, while one that is not running, or
    // has a multiplier of 0, gives 1.
    return isOfferActive(type) ? std::max(getMultiplier(type), 1) : 1;
}

bool SpecialOfferHandler::isOfferEnabled(Type type) {
    const SpecialOfferDataModel* offer = findOffer(type);
    return offer && offer->isEnabled;
}

bool SpecialOfferHandler::isOfferActive(Type type) {
    const SpecialOfferDataModel* offer = findOffer(type);
    // Still true between the end of the offer and the check that finishes it.
    return offer && offer->isRunning();
}

bool SpecialOfferHandler::checkOfferLimits(Type type) {
    const SpecialOfferDataModel* offer = findOffer(type);
    return offer && offer->isWithinLimits();
}

int SpecialOfferHandler::getMultiplier(Type type) {
    const SpecialOfferDataModel* offer = findOffer(type);
    // Unlike getRunningMultiplier, gives the value whether or not the offer is running, as a
    // preview of it would need.
    return offer ? offer->values.multiplier : 1;
}

std::int64_t SpecialOfferHandler::getOfferTimeLeft(Type type) {
    const SpecialOfferDataModel* offer = findOffer(type);
    // For an offer that is not running this is its whole duration, so a positive number does not
    // mean that it is active.
    return offer ? offer->getTimeLeft() : 0;
}

bool SpecialOfferHandler::isSpecialOfferActivationMethodVideoAd(Type type) {
    const SpecialOfferDataModel* offer = findOffer(type);
    return offer && offer->activationMethod == Method::VideoAd;
}

Method SpecialOfferHandler::getOfferActivationMethodByType(Type type) {
    SpecialOfferDataModel* offer = findOffer(type);
    if (!offer)
        return Method::None;
    // Not a plain getter: for an idle offer it picks the method again and with it the values that
    // getMultiplier returns. A running offer, or one in an open dialog, keeps what the player was
    // given or shown.
    if (!offer->isRunning() && !getInstance()->isDialogOpen(type))
        offer->setActivationMethod(getInstance()->getAvailableActivationMethod(*offer));
    return offer->activationMethod;
}

void SpecialOfferHandler::updateOfferLimitsBy(Type type, int amount) {
    if (SpecialOfferDataModel* offer = findOffer(type)) {
        offer->updateLimitsBy(amount);
        SpecialOfferModelDumper::dump(*offer);
    }
}

void SpecialOfferHandler::postOfferAppearanceEvent(Type type) {
    _postOfferAnalyticsEvent(findOffer(type), "_Shown");
}

void SpecialOfferHandler::postOfferActivationEvent(Type type) {
    _postOfferAnalyticsEvent(findOffer(type), "_Activated");
}

bool SpecialOfferHandler::canStartOfferByIAPItemObjectId(std::string_view itemObjectId) {
    const SpecialOfferDataModel* offer = findOfferSoldAs(itemObjectId);
    // The limits and the enabled flag are not asked here, so a purchase can start an offer that
    // showOfferDialog would refuse.
    return offer && !offer->isRunning();
}

void SpecialOfferHandler::startOfferByPendingIAPItemObjectId(engine::Node* host, std::string_view itemObjectId,
                                                             std::function<void()> onDone) {
    // Either way the caller hears back: after the success dialog, or at once if there is nothing
    // to start.
    if (canStartOfferByIAPItemObjectId(itemObjectId))
        getInstance()->_startOfferByPendingIAP(host, *findOfferSoldAs(itemObjectId), std::move(onDone));
    else
        engine::invokeOnce(onDone);
}

void SpecialOfferHandler::_startOfferByPendingIAP(engine::Node* host, SpecialOfferDataModel& offer,
                                                  std::function<void()> onDone) {
    // Set before the start, so that the bought values apply, the file records the purchase method
    // and the event ends in "_IAP_Activated".
    offer.setActivationMethod(Method::IAP);
    _startOffer(offer);
    host->add<SpecialOfferSuccessDialog>(offer, std::move(onDone));
}

// The listeners hear of it from the dialog, when that has ended.
void SpecialOfferHandler::_startOffer(SpecialOfferDataModel& offer) {
    // An offer without a timer has nothing to run: no start time is saved, no event is posted here
    // and no expiry is checked.
    if (!offer.hasTimer)
        return;
    offer.activate();
    // Saved right after activation, so the remaining time survives if the game is closed.
    SpecialOfferModelDumper::dump(offer);
    _postOfferAnalyticsEvent(&offer, "_Activated");
    _invalidateExpirationChecker();
}

void SpecialOfferHandler::_finishOffer(SpecialOfferDataModel& offer) {
    if (!offer.hasTimer)
        return;
    // Cleared before the report, because listeners ask again what is active: the button manager
    // rebuilds its list during that call and would otherwise leave this offer out.
    offer.startTime = 0;
    SpecialOfferModelDumper::dump(offer);
    report({&offer, OfferResponseCode::Finished});
    _invalidateExpirationChecker();
}

void SpecialOfferHandler::_invalidateExpirationChecker() {
    // Cancelling first keeps it to one timer however often this is called, and leaves none when no
    // offer is running.
    m_timers.cancelAll();
    if (findFirst(m_offers, std::mem_fn(&SpecialOfferDataModel::isRunning)))
        m_timers.every("expiry", kExpiryCheckSeconds, [this](double) { _checkForExpiredOffers(); });
}

void SpecialOfferHandler::_checkForExpiredOffers() {
    // Offers that end within the same second are finished in one pass, and exactly 0 seconds left
    // already counts as over.
    for (auto& [id, offer] : m_offers)
        if (offer.isRunning() && offer.getTimeLeft() <= 0)
            _finishOffer(offer);
}

void SpecialOfferHandler::report(const sOfferResponseData& response) const {
    for_each_listener([&](ISpecialOfferListener* listener) { listener->onSpecialOfferResult(response); });
}

} // namespace zx
