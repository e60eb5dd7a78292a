/*
 * Runs the Facebook login flow and passes the bridge's answers on to the listeners. Requests go
 * out through static methods, and their answers come back later to the on...Result methods of the
 * one instance. A flow keeps its host layer and finish callback in members from
 * showFacebookLoginUI() until endLoginFlow(), and those two members decide whether a successful
 * login gets a welcome popup. The reward is saved as a promise before the login is requested and
 * is paid out only by taking that promise.
 */
#include "core/social/FacebookHandler.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/NormalPopup.h"
#include "core/social/FacebookPopups.h"
#include "engine/bridge/Bridge.h"
#include "engine/files/FileSystem.h"

namespace zx {
namespace {

using engine::Value;

std::unique_ptr<FacebookHandler>& instance() {
    return engine::immortal<std::unique_ptr<FacebookHandler>>();
}

sFBErrorData readError(const Value& reply) {
    return {reply["code"].asInt(), reply["error"].asString()};
}

// A reply that is not a map counts as a cancelled invitation. In a map, only a didComplete of 1
// means completed.
sFBAppInviteResult readInviteResult(const Value& reply) {
    if (!reply.isMap())
        return {false, "cancel"};
    return {reply["didComplete"].asInt() == 1, reply["completionGesture"].asString()};
}

} // namespace

FacebookHandler::FacebookHandler() {
    const auto answer = [this](std::string_view name, void (FacebookHandler::*handle)(const Value&)) {
        engine::bridge().addCallback(kFacebookReceiver, name, std::bind_front(handle, this));
    };
    answer("onLoginResult", &FacebookHandler::onLoginResult);
    answer("onLogoutResult", &FacebookHandler::onLogoutResult);
    answer("onAppInviteResult", &FacebookHandler::onAppInviteResult);
    answer("onLoginStatusResult", &FacebookHandler::onLoginStatusResult);
}

FacebookHandler::~FacebookHandler() {
    // The callbacks are bound to this object's raw pointer, so they must go before it does.
    engine::bridge().removeGroup(kFacebookReceiver);
}

FacebookHandler* FacebookHandler::getInstance() {
    if (!instance())
        instance() = std::make_unique<FacebookHandler>();
    return instance().get();
}

void FacebookHandler::destroyInstance() {
    instance().reset();
}

void FacebookHandler::initialize() {
    // Creating the instance first registers the answer callbacks, so they are in place before
    // checkLoginstatus() below sends its request.
    FacebookHandler& handler = *getInstance();
    CommonModuleUtils::setupJavaModule("com/zunovexa/modulefacebook/ModuleFacebook", "initialize", /*isStatic=*/true);
    const std::string root = "ModuleFacebookResources";
    for (const std::string& folder :
         {root, root + "/Configs", root + "/fonts", root + "/" + ResolutionSelector::getResultionString()})
        engine::files().addSearchPath(folder);
    checkLoginstatus();
    handler.m_manager.initialize();
    // Until this line runs, the static post methods find no analytics object and drop their
    // events.
    handler.m_analytics.emplace();
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile(root + "/localizations/", "fb_localizable");
}

void FacebookHandler::login(eFBLoginBehaviour behaviour) {
    engine::dispatch(kFacebookLoginTaskStarted);
    engine::bridge().send(kFacebookReceiver, "login", {{"behaviour", static_cast<int>(behaviour)}});
}

void FacebookHandler::logout() {
    engine::bridge().send(kFacebookReceiver, "logout");
}

void FacebookHandler::checkLoginstatus() {
    engine::bridge().send(kFacebookReceiver, "checkLoginStatus");
}

void FacebookHandler::showAppInviteDialog(const sFBAppInviteData& data) {
    engine::bridge().send(kFacebookReceiver, "showAppInviteDialog",
                          {{"appInvitePreviewImageURL", data.previewImageUrl},
                           {"appLinkURL", data.appLinkUrl},
                           {"appInviteTitle", data.title},
                           {"appInviteMessage", data.message}});
}

void FacebookHandler::postBusinessEvent(const engine::ValueMap& event) {
    if (const auto& analytics = getInstance()->m_analytics)
        analytics->postBusinessEvent(event);
}

void FacebookHandler::postCustomEvent(const std::string& name, const std::string& value) {
    if (const auto& analytics = getInstance()->m_analytics)
        analytics->postCustomEvent(name, value);
}

void FacebookHandler::postCustomEvent(const std::string& name, const engine::ValueMap& parameters) {
    if (const auto& analytics = getInstance()->m_analytics)
        analytics->postCustomEvent(name, parameters);
}

void FacebookHandler::onLoginStatusResult(const Value& reply) {
    // Set for any answer, with or without a token, so a finished check does not by itself mean
    // that the player is logged in. The user's ID and name are not filled in here.
    m_isStatusKnown = true;
    if (reply.contains("accessToken"))
        m_loginData.accessToken = reply["accessToken"].asString();
}

void FacebookHandler::onLoginResult(const Value& reply) {
    m_isStatusKnown = true;
    removeLoadingLayer();
    if (reply.contains("error")) {
        m_loginData.discard();
        // A refused login must not leave a promise behind, or a later login could collect it.
        FacebookManager::dropPromise();
        const sFBErrorData error = readError(reply);
        m_listeners.for_each_listener([&](IFacebookListener* listener) { listener->onFacebookLogin(nullptr, &error); });
        endLoginFlow();
        return;
    }
    m_loginData = {reply["userID"].asString(), reply["userName"].asString(), reply["accessToken"].asString()};
    // Listeners get the new login data before the welcome is shown or the reward is paid.
    m_listeners.for_each_listener(
        [&](IFacebookListener* listener) { listener->onFacebookLogin(&m_loginData, nullptr); });
    showLoginSuccessUI();
}

void FacebookHandler::onLogoutResult(const Value& /*reply*/) {
    m_loginData.discard();
    m_listeners.for_each_listener([](IFacebookListener* listener) { listener->onFacebookLogout(); });
}

void FacebookHandler::onAppInviteResult(const Value& reply) {
    const bool failed = reply.contains("error");
    // Both structs are filled from every reply, but the listener gets a pointer only to the one
    // that applies. They live on the stack, so the pointers are good only during the call.
    const sFBErrorData error = readError(reply);
    const sFBAppInviteResult result = readInviteResult(reply);
    m_listeners.for_each_listener([&](IFacebookListener* listener) {
        listener->onFacebookAppInvite(failed ? nullptr : &result, failed ? &error : nullptr);
    });
}

void FacebookHandler::showFacebookLoginUI(engine::Node* layer, bool showPopup, std::function<void()> onFinished) {
    FacebookHandler& handler = *getInstance();
    handler.m_onFlowFinished = std::move(onFinished);
    handler.m_hostLayer = layer;
    if (!showPopup || !layer) {
        // Without a popup or a layer the player counts as having agreed to connect, so the promise
        // and the login go ahead as usual.
        handler.onLoginPopupClose(true);
        return;
    }
    // The popup's callback looks the handler up when it runs, so it holds no pointer to an
    // instance that destroyInstance() may have deleted.
    layer->addChild(FBLoginUI::create([](bool connect) { getInstance()->onLoginPopupClose(connect); },
                                      isIncentivisedLoginEnabled(), getIncentivisedLoginReward()));
}

void FacebookHandler::onLoginPopupClose(bool connect) {
    // The promise is saved before the login starts, so the offered amount survives if the game is
    // closed while the player is away. It is also needed when the player is already logged in,
    // because the welcome pays from it.
    if (connect && isIncentivisedLoginEnabled())
        FacebookManager::promiseIncentive(getIncentivisedLoginReward());
    if (!connect) {
        endLoginFlow();
    } else if (isLoggedIn()) {
        showLoginSuccessUI();
    } else {
        if (m_hostLayer)
            addLoadingLayer(m_hostLayer);
        login(eFBLoginBehaviour::Default);
    }
}

void FacebookHandler::showLoginSuccessUI() {
    // Reached when the flow was given up, when login() was called outside a flow, or when the flow
    // was started without a layer or with an empty callback. There is no welcome to wait for, so
    // any promise is paid now.
    if (!m_hostLayer || !m_onFlowFinished) {
        endLoginFlow();
        payLoginReward();
        return;
    }
    // The popup has to be built before the promise is taken. Taking it marks the reward as
    // delivered, after which the offer reads as false and the amount as 0.
    m_hostLayer->addChild(FBLoginSuccessUI::create([] { getInstance()->onPostLoginClose(); },
                                                   isIncentivisedLoginEnabled(), getIncentivisedLoginReward()));
    postBusinessEvent({{"event_name", "complete_registration"}, {"registration_method", "Facebook"}});
}

void FacebookHandler::onPostLoginClose() {
    endLoginFlow();
    payLoginReward();
}

// Pays the promised amount, not the currently configured one. With nothing promised, or with the
// reward already delivered, takePromise() gives 0 and no event goes out.
void FacebookHandler::payLoginReward() {
    if (const int coins = FacebookManager::takePromise(); coins > 0)
        engine::dispatch(kRewardCredits, coins);
}

void FacebookHandler::endLoginFlow() {
    // Cleared before the callback runs, so that a new flow started from the callback keeps its own
    // layer.
    m_hostLayer = nullptr;
    engine::invokeOnce(m_onFlowFinished);
}

// The login takes the player away from the game, which comes back before the answer.
void FacebookHandler::addLoadingLayer(engine::Node* layer) {
    m_loginWait.show(layer, {.onGiveUp = [] { getInstance()->onLoginGivenUp(); }});
}

void FacebookHandler::removeLoadingLayer() {
    m_loginWait.end();
}

// An answer that comes later still logs the player in, with no popup, and pays what was offered.
void FacebookHandler::onLoginGivenUp() {
    if (m_hostLayer)
        m_hostLayer->addChild(NormalPopup::createSingleButtonPopup(localized("FACEBOOK/LOGIN_FAILED/TITLE"),
                                                                   localized("FACEBOOK/LOGIN_FAILED/MESSAGE"),
                                                                   localized("Ok_button"), true));
    // The promise is left in place here. With the layer cleared, a late success takes the branch
    // of showLoginSuccessUI() that pays without a popup.
    endLoginFlow();
}

} // namespace zx
