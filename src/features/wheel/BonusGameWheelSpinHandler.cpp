/*
 * Runs the free wheel's period and the action that follows a press of its button. Only the start
 * of the period and whether it is a short one are stored; the time left is worked out from them on
 * each request. An action holds its parent node while it runs, which marks the wheel as busy, and
 * passes through wheels and offers until sendActionFinishedCallback releases it. Each wheel of an
 * action is paid through the delegate, whereas a machine's bonus wheel bypasses the action, the
 * timer and the payment.
 */
#include "features/wheel/BonusGameWheelSpinHandler.h"

#include "core/common/CommonModuleUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/files/Settings.h"
#include "features/wheel/BonusWheelGameSceneButton.h"
#include "features/wheel/WheelSpinLayer.h"
#include "features/wheel/offers/OfferSuccessPopup.h"
#include "features/wheel/offers/WheelSpinOfferParser.h"
#include "services/notifications/LocalNotificationHandler.h"

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kPeriodStartKey = "Wheel_Pre_Time_";
constexpr std::string_view kSpedUpKey = "IS_SPEEDUP_ACTIVE_FLAG";

} // namespace

void BonusGameWheelSpinHandler::initializeBonusGame(std::shared_ptr<IBonusWheelEngineDelegate> delegate) {
    // This has to run before the first action, because beginAction and onWheelSpinEnd use the
    // delegate without a test. The reminder comes last, as its time depends on the loaded timer.
    BonusGameWheelSpinHandler& self = *getInstance();
    OfferSuccessPopup::preloadAssets();
    self.getWheelDataFromParse();
    self.m_delegate = std::move(delegate);
    self.scheduleLocalNotification();
}

void BonusGameWheelSpinHandler::getWheelDataFromParse() {
    constexpr auto kAtOnce = RemoteClass::Fresh::AppliesAtOnce;
    m_remoteOffers.loadThenFetch(kAtOnce, [this](const ValueList& rows) { loadOffers(rows); });
    m_remoteTimer.loadThenFetch(kAtOnce, [this](const ValueList& rows) { loadTimer(rows); });
}

void BonusGameWheelSpinHandler::loadTimer(const ValueList& rows) {
    // Without a row or the column, the present length stays. A new length also applies to the
    // running period, since no end time is stored: 90 minutes into a period of 120, a change to 60
    // makes the wheel ready.
    if (!rows.empty() && rows.front().contains("Timer_Minutes"))
        m_model.timerMinutes = rows.front()["Timer_Minutes"].asInt();
}

void BonusGameWheelSpinHandler::loadOffers(const ValueList& rows) {
    for (const Value& row : rows) {
        if (auto offer = WheelSpinOfferParser::parse(row))
            m_model.offers.try_emplace(offer->type, std::move(offer));
    }
}

BonusWheelStatus BonusGameWheelSpinHandler::getBonusWheelStatus() {
    const BonusGameWheelSpinHandler& self = *getInstance();
    // A running action comes before the timer. The reference is weak, so an action whose scene has
    // gone no longer counts as busy.
    if (self.m_parent)
        return BonusWheelStatus::Busy;
    if (self.getBonusWheelTimeLeftToShow() > 0)
        return self.m_speedUp.shouldShowSpeedUpButton() ? BonusWheelStatus::SpeedUpAvailable
                                                        : BonusWheelStatus::CountingDown;
    return BonusWheelStatus::Ready;
}

std::string BonusGameWheelSpinHandler::getWheelTimerString() {
    const double left = getInstance()->getBonusWheelTimeLeftToShow();
    return left > 0 ? CommonModuleUtils::getFormattedTimeString(static_cast<std::int64_t>(left)) : "READY";
}

bool BonusGameWheelSpinHandler::isPeriodSpedUp() {
    return settings().getBool(kSpedUpKey);
}

double BonusGameWheelSpinHandler::getWheelPreSpinTime() {
    return settings().getDouble(kPeriodStartKey);
}

double BonusGameWheelSpinHandler::getResultTimeLeft(double periodStart) const {
    // The length follows the flag stored when the period began, not the present state of the
    // speed-up, so a speed-up that starts or ends midway leaves the running period as it was.
    const double minutes = isPeriodSpedUp() ? SpeedUpWheelSpinHandler::getTimerMinutes() : m_model.timerMinutes;
    // A period of 60 minutes that began at 1000.9 has 3600 - (1600 - 1000) = 3000 seconds left at
    // 1600.
    return minutes * kSecondsPerMinute - (CommonModuleUtils::getCurrentTimeInSeconds() - std::trunc(periodStart));
}

double BonusGameWheelSpinHandler::getBonusWheelTimeLeftToShow() const {
    const double periodStart = getWheelPreSpinTime();
    return periodStart == 0 ? 0 : getResultTimeLeft(periodStart);
}

void BonusGameWheelSpinHandler::setWheelPreSpinTime(double time) {
    settings().setString(kPeriodStartKey, CommonModuleUtils::getStringFromDouble(time));
    // The flag has to be stored before the reminder is scheduled, because getResultTimeLeft reads
    // it to choose the length.
    settings().setBool(kSpedUpKey, SpeedUpWheelSpinHandler::isSpeedUpActive());
    settings().flush();
    scheduleLocalNotification();
}

void BonusGameWheelSpinHandler::scheduleLocalNotification() const {
    // A wheel that is ready, or has never been spun, gets no reminder.
    if (const double left = getBonusWheelTimeLeftToShow(); left > 0) {
        LocalNotificationHandler::registerLocalNotification("WHEEL_SPIN_NOTIFICATION_KEY",
                                                            localized("WHEEL_SPIN_NOTIFICATION_BODY"), left, false);
    }
}

void BonusGameWheelSpinHandler::performWheelSpinAction(Node* parent, Node* buttonImage, Callback done) {
    BonusGameWheelSpinHandler& self = *getInstance();
    // The status is taken before beginAction, which sets the parent and would turn it into Busy.
    const BonusWheelStatus status = getBonusWheelStatus();
    // When an action is already running, only the new caller's callback is invoked; the running
    // action keeps its own.
    if (!parent || status == BonusWheelStatus::CountingDown || status == BonusWheelStatus::Busy)
        return invokeOnce(done);
    self.beginAction(parent, buttonImage, std::move(done));
    if (status == BonusWheelStatus::Ready)
        self.showWheelSpinGame(BonusGameWheelSpinType::Timed);
    else
        self.m_speedUp.showSpeedUpOfferPopup();
}

void BonusGameWheelSpinHandler::startOfferByPendingIAPItemObjectId(Node* parent, const std::string& iapObjectId,
                                                                   Callback done) {
    BonusGameWheelSpinHandler& self = *getInstance();
    const WheelSpinOfferModel* offer = self.m_model.findOfferByObjectId(iapObjectId);
    if (!parent || !offer)
        return invokeOnce(done);
    self.beginAction(parent, nullptr, std::move(done));
    // The purchase has already been made, so the offer's popup is skipped and its handler is told
    // that it closed with a purchase from the store. The handler then carries on the action begun
    // above.
    constexpr auto kBought = WheelSpinOfferPopup::CloseStatus::BoughtInStore;
    constexpr auto kStore = WheelSpinOfferModel::ActivationMethod::IAP;
    if (offer->type == WheelSpinOfferModel::OfferType::Respin)
        self.m_reSpin.onReSpinOfferPopupClosed(kBought, kStore);
    else
        self.m_speedUp.onSpeedUpOfferPopupClosed(kBought, kStore);
}

bool BonusGameWheelSpinHandler::sellsItem(std::string_view iapObjectId) {
    return getInstance()->m_model.findOfferByObjectId(iapObjectId) != nullptr;
}

void BonusGameWheelSpinHandler::beginAction(Node* parent, Node* buttonImage, Callback done) {
    // From here on getBonusWheelStatus says Busy, so each path from here must reach
    // sendActionFinishedCallback, or the wheel stays busy for as long as the scene lives.
    m_parent = parent;
    m_buttonImage = buttonImage;
    m_done = std::move(done);
    // The stars are read once, so the wheels of one action share the same count even if it changes
    // meanwhile.
    m_stars = m_delegate->getCurrentStars();
}

void BonusGameWheelSpinHandler::showWheelSpinGame(BonusGameWheelSpinType type) {
    const auto onResult = [this](std::int64_t amount, BonusGameWheelSpinType ended) { onWheelSpinEnd(amount, ended); };
    // If no wheel can be made, the action ends here, so that the caller is not left waiting for a
    // result.
    if (auto* wheel = WheelSpinLayer::create(m_stars, m_buttonImage, type, onResult))
        m_parent->addChild(wheel);
    else
        sendActionFinishedCallback();
}

void BonusGameWheelSpinHandler::onWheelSpinEnd(std::int64_t amount, BonusGameWheelSpinType type) {
    // The win is paid before any offer follows, so it does not depend on how the rest of the
    // action goes. A normal timed spin then starts a new period, hides the level's button and goes
    // on to the re-spin offer, if one is due.
    m_delegate->changeCreditsBy(amount, true, true);
    // A spin won through the re-spin offer belongs to the period that the spin before it began,
    // and must not restart it.
    if (type != BonusGameWheelSpinType::SpinAgain)
        setWheelPreSpinTime(CommonModuleUtils::getCurrentTimeInSeconds());
    // isPeriodSpedUp now speaks of the period begun just above, so the button stays when that one
    // is short.
    if (type == BonusGameWheelSpinType::Timed && !isPeriodSpedUp())
        hideBonusWheelGameSceneButton();

    // A wheel got through a speed-up ends the action without a re-spin offer.
    if (type != BonusGameWheelSpinType::SpeedUp && m_reSpin.shouldShowReSpinOffer())
        m_reSpin.showReSpinOfferPopup();
    else
        sendActionFinishedCallback();
}

void BonusGameWheelSpinHandler::sendActionFinishedCallback() {
    // The parent is cleared first, so a callback that asks for the status does not find the
    // finished action still busy.
    m_parent = nullptr;
    invokeOnce(m_done);
}

void BonusGameWheelSpinHandler::showBonusGameWheelSpin(Node* parent, const std::vector<std::int64_t>& amounts,
                                                       const WheelSpinCallback& done) {
    // The result goes straight to the caller and not to onWheelSpinEnd, so no credits are paid and
    // no period begins. The parent must be a live node.
    if (auto* wheel = WheelSpinLayer::create(0, nullptr, BonusGameWheelSpinType::Timed, done, amounts, true))
        parent->addChild(wheel);
    else
        done(0, BonusGameWheelSpinType::Timed);
}

void BonusGameWheelSpinHandler::showBonusWheelGameSceneButton(Node* parent, Callback onPressed) {
    auto* button = create<BonusWheelGameSceneButton>(std::move(onPressed));
    // The reference is weak, so it clears itself when the level's scene takes the button with it.
    getInstance()->m_sceneButton = button;
    button->show(parent);
}

void BonusGameWheelSpinHandler::hideBonusWheelGameSceneButton() {
    // The reference is emptied before hide runs, so a second call finds nothing and cannot hide
    // the same button twice.
    if (BonusWheelGameSceneButton* button = std::exchange(getInstance()->m_sceneButton, nullptr))
        button->hide();
}

void BonusGameWheelSpinHandler::adjustForBannerView(Vec2 offset) {
    if (BonusWheelGameSceneButton* button = getInstance()->m_sceneButton)
        button->adjustForBannerView(offset);
}

} // namespace zx
