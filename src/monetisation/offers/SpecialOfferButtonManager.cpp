/*
 * Runs the button's schedule as two states, shown and hidden, that are checked once a second while
 * there is something to offer. Time stamps in the model tell how long a state has left, and a
 * change of state is written to the state file so that a countdown survives a restart. Offer
 * results and new sessions rebuild the list of offers and restart the check. The button itself
 * merely follows m_isShown.
 */
#include "monetisation/offers/SpecialOfferButtonManager.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "engine/base/Clock.h"
#include "monetisation/offers/SpecialOfferDumpers.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "monetisation/offers/SpecialOfferParsers.h"

namespace zx {
namespace {

constexpr double kButtonScale = 0.6;
constexpr double kCheckSeconds = 1;

// An offer that has run out still counts as active until the handler finishes it, so it comes back
// to the list with the Finished result.
bool canBeOffered(SpecialOfferType type) {
    return !SpecialOfferHandler::isOfferActive(type) && SpecialOfferHandler::isOfferEnabled(type) &&
           SpecialOfferHandler::checkOfferLimits(type);
}

} // namespace

SpecialOfferButtonManager::SpecialOfferButtonManager()
    : m_remote("SpecialOfferButton", "ModuleSpecialOffer/ButtonSettings.plist",
               "ModuleSpecialOfferResources/ButtonSettings.plist") {}

void SpecialOfferButtonManager::initialize() {
    SpecialOfferHandler::registerListener(this);
    m_sessionStart = engine::listen(kSpecialOfferSessionStarted, kDefaultPriority, [this] { _onSessionStarted(); });
}

void SpecialOfferButtonManager::loadLocalConfigs() {
    // Parsing comes before restoring, because the restore needs the configured day limit when the
    // saved count is from another day.
    m_model = SpecialOfferButtonModelParser::parse(m_remote.load());
    restoreState();
}

void SpecialOfferButtonManager::restoreState() {
    SpecialOfferButtonModelDumper::restoreFromDump(m_model);
    // Has to follow the restore: it drops the saved rest and a countdown that has ended, which the
    // file would otherwise bring back.
    m_model.resetState();
    _invalidateAvailableOffers();
}

// The handler has listened for longer, so the offers' own counts are already those of the new session.
void SpecialOfferButtonManager::_onSessionStarted() {
    restoreState();
    _invalidateButtonState();
}

SpecialOfferButton* SpecialOfferButtonManager::showButtonAt(engine::Node* parent, engine::Vec2 position,
                                                            PressCallback onPressed) {
    // A button shown earlier is simply no longer followed. The new one starts hidden and, when
    // there are offers, first gets its state from the check a second later.
    m_button =
        parent->add<SpecialOfferButton>([this, onPressed = std::move(onPressed)] { onButtonPressed(onPressed); });
    m_button->setPosition(position);
    m_button->setScale(kButtonScale);
    // A pending purchase starts its offer without telling the listeners.
    _invalidateAvailableOffers();
    _invalidateButtonState();
    return m_button.get();
}

void SpecialOfferButtonManager::onButtonPressed(const PressCallback& onPressed) {
    if (m_availableOffers.empty())
        return;
    // With three offers the index is drawn from 0 to 2. The type is noted before the callback
    // runs, since results are compared with it.
    m_pressedType = m_availableOffers[engine::randomInt(0, static_cast<int>(m_availableOffers.size()) - 1)];
    AnalyticsHandler::postCustomEvent("SPECIAL_OFFER_BUTTON_PRESSED", "1");
    engine::invokeCopy(onPressed, m_pressedType);
    // The callback may have opened a dialog, which can count an appearance and so bring an offer
    // to its limit.
    _invalidateAvailableOffers();
}

void SpecialOfferButtonManager::onSpecialOfferResult(const sOfferResponseData& response) {
    switch (response.code) {
    case OfferResponseCode::Activated: return onOfferActivated(response.type());
    case OfferResponseCode::Finished:
        if (std::ranges::find(m_model.offers, response.type()) == m_model.offers.end())
            return;
        break;
    case OfferResponseCode::ClosedByPlayer:
        if (response.type() == m_pressedType)
            m_pressedType = SpecialOfferType::None;
        break;
    default: return;
    }
    _invalidateAvailableOffers();
    _invalidateButtonState();
}

void SpecialOfferButtonManager::onOfferActivated(SpecialOfferType type) {
    // Erased rather than filtered again: the handler does not start an offer that has no timer, so
    // canBeOffered could let it through.
    std::erase(m_availableOffers, type);
    if (type != m_pressedType)
        return;
    // The press has led to its offer, so the button goes at once and its rest begins. For another
    // type it stays up while other offers remain.
    m_pressedType = SpecialOfferType::None;
    _moveButtonToHiddenState();
    _updateButtonUI();
}

void SpecialOfferButtonManager::_invalidateAvailableOffers() {
    m_availableOffers.clear();
    std::ranges::copy_if(m_model.offers, std::back_inserter(m_availableOffers), canBeOffered);
}

void SpecialOfferButtonManager::_invalidateButtonState() {
    // Keeps a single check running. With no offers one update is enough to hide the button, and
    // nothing ticks until the next call.
    m_timers.cancelAll();
    if (m_availableOffers.empty())
        _updateButtonState();
    else
        m_timers.every("state", kCheckSeconds, [this](double) { _updateButtonState(); });
}

void SpecialOfferButtonManager::_updateButtonState() {
    const bool hasOffers = !m_availableOffers.empty();
    const bool isCountingDown = m_model.getShowTimeRemains() > 0;
    const bool isResting = m_model.getHiddenTimeRemains() > 0;
    const bool isAllowed = m_model.sessionRemains > 0 && m_model.dayRemains > 0;
    // With the default 5 and 5 minutes, a button shown at second 1000 goes at 1300, when its
    // countdown reaches 0, and may return at 1600. A hidden button with a running countdown, as
    // after a restart, returns without waiting for a rest.
    if (m_isShown && (!hasOffers || !isCountingDown || isResting))
        _moveButtonToHiddenState();
    else if (!m_isShown && hasOffers && isAllowed && (isCountingDown || !isResting))
        _moveButtonToShownState();
    _updateButtonUI();
}

void SpecialOfferButtonManager::_updateButtonUI() {
    // The reference is weak and empties with the scene; the state has already moved on without it.
    if (!m_button)
        return;
    if (m_isShown)
        m_button->setTimeLeft(m_model.getShowTimeRemains());
    m_button->setUp(m_isShown);
}

void SpecialOfferButtonManager::_moveButtonToShownState() {
    m_isShown = true;
    // A countdown that outlived a restart is not a new showing.
    if (m_model.getShowTimeRemains() <= 0) {
        // Only a new showing uses up the limits: a restart two minutes into a showing resumes with
        // three minutes left and both counts as they were.
        m_model.lastShownTime = engine::epochSeconds();
        --m_model.sessionRemains;
        --m_model.dayRemains;
        AnalyticsHandler::postCustomEvent("SPECIAL_OFFER_BUTTON_SHOWN", "1");
    }
    m_model.lastHiddenTime = 0;
    SpecialOfferButtonModelDumper::dump(m_model);
}

void SpecialOfferButtonManager::_moveButtonToHiddenState() {
    m_isShown = false;
    m_model.lastHiddenTime = engine::epochSeconds();
    // Zero puts the end of the countdown far in the past, so it cannot be taken for one that is
    // still running.
    m_model.lastShownTime = 0;
    SpecialOfferButtonModelDumper::dump(m_model);
}

} // namespace zx
