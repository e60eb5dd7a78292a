#pragma once

#include "core/common/IListening.h"
#include "core/common/LoadingWait.h"
#include "core/social/FacebookAnalyticsManager.h"
#include "core/social/FacebookManager.h"
#include "core/social/IFacebookListener.h"

#include <optional>

namespace engine {
class Node;
}

namespace zx {

// The Java module's number for a way of logging in.
enum class eFBLoginBehaviour { Default = 1 };

struct sFBAppInviteData {
    std::string previewImageUrl;
    std::string appLinkUrl;
    std::string title;
    std::string message;
};

// The game's side of the Facebook module: the login state, the login flow with its reward, invitations and event
// logging. The state lives in memory only, and is asked for again at each start.
class FacebookHandler {
public:
    FacebookHandler();
    ~FacebookHandler();
    static FacebookHandler* getInstance();
    static void destroyInstance();

    static void initialize();

    // The player
    static bool isLoggedIn() { return !getInstance()->m_loginData.accessToken.empty(); }
    static bool isLoginStatusCheckDone() { return getInstance()->m_isStatusKnown; }
    // Known only after a login in this run.
    static const std::string& getUserFbID() { return getInstance()->m_loginData.userId; }
    static bool isIncentivisedLoginEnabled() { return getInstance()->m_manager.isFacebookLoginIncentivised(); }
    static int getIncentivisedLoginReward() { return getInstance()->m_manager.getFacebookLoginReward(); }

    // Requests, whose results go to the listeners
    static void login(eFBLoginBehaviour behaviour);
    static void logout();
    static void checkLoginstatus();
    static void showAppInviteDialog(const sFBAppInviteData& data);
    static void addListener(IFacebookListener* listener) { getInstance()->m_listeners.addListener(listener); }
    static void removeListener(IFacebookListener* listener) { getInstance()->m_listeners.removeListener(listener); }

    // The whole flow, on `layer`: the offer (if `showPopup`), the login, and the welcome that pays the reward.
    // Calls back once, however it ends. A login that answers after the flow has given up on it pays the reward
    // that was offered at once, with no welcome.
    static void showFacebookLoginUI(engine::Node* layer, bool showPopup, std::function<void()> onFinished);
    // The reward offered for a login that had not answered when the game last ended, and has since: once, and then
    // 0. For the wallet, which can take it when the lobby loads.
    static int takeLoginReward() { return isLoggedIn() ? FacebookManager::takePromise() : 0; }

    // For AnalyticsHandler. Before initialize() these do nothing.
    static void postBusinessEvent(const engine::ValueMap& event);
    static void postCustomEvent(const std::string& name, const std::string& value);
    static void postCustomEvent(const std::string& name, const engine::ValueMap& parameters);

private:
    void onLoginStatusResult(const engine::Value& reply);
    void onLoginResult(const engine::Value& reply);
    void onLogoutResult(const engine::Value& reply);
    void onAppInviteResult(const engine::Value& reply);

    void onLoginPopupClose(bool connect);
    void showLoginSuccessUI();
    void onPostLoginClose();
    static void payLoginReward();
    void endLoginFlow();
    void addLoadingLayer(engine::Node* layer);
    void removeLoadingLayer();
    void onLoginGivenUp();

    IListening<IFacebookListener> m_listeners;
    FacebookManager m_manager;
    std::optional<FacebookAnalyticsManager> m_analytics;
    sFBLoginData m_loginData;
    bool m_isStatusKnown = false;

    std::function<void()> m_onFlowFinished;
    engine::WeakRef<engine::Node> m_hostLayer;
    LoadingWait m_loginWait;
};

} // namespace zx
