/*
 * Plays the social network for the game, with a made-up player. Status checks and logout are
 * answered straight from the state, while login and invitation put up a sheet and leave the reply
 * to the choice that is picked. A successful login and a status check build their replies with the
 * same method, so both describe the player alike. Logged events get no reply: they are noted or
 * dropped.
 */
#include "engine/base/Clock.h"
#include "host/StandIn.h"

#include <fmt/format.h>

namespace host {
namespace {

using engine::Value;
using engine::ValueMap;

constexpr const char* kPicture = "fb-friend1.png";
constexpr int kCancelledCode = 1;
constexpr int kFailedCode = 2;

// The social login. Answers: connect, cancel or fail to a login; invite, cancel or fail to an invitation.
// State: "loggedIn", which a login sets at once; "delay" holds the answers to its sheets for that many seconds.
class FacebookStandIn : public StandIn {
public:
    explicit FacebookStandIn(Host& host)
        : StandIn(host, "facebook", "ndk-receiver-module-Facebook", "com/zunovexa/modulefacebook/ModuleFacebook") {
        on("checkLoginStatus", [this](const Value&) { reply("onLoginStatusResult", session()); });
        on("login", [this](const Value&) { askToLogIn(); });
        on("logout", [this](const Value&) {
            setState("loggedIn", false);
            reply("onLogoutResult");
        });
        on("showAppInviteDialog", [this](const Value& invitation) { askToInvite(invitation); });
        // Each lambda keeps only the pointer to its method's name, which stays valid because the
        // names are string literals.
        for (const char* method :
             {"logAchievementUnlocked", "logAddToCart", "logCompleteRegistration", "logContentView",
              "logInitiatedCheckout", "logLevelAchieved", "logPurchase", "logRate"})
            on(method, [this, method](const Value& event) { note(method, event); });
        // The analytics stand-in logs these same events.
        for (const char* method : {"logCustomEvent", "postCustomEvent"})
            on(method, [](const Value&) {});
    }

private:
    // Empty while logged out. The token is made up on the spot, and opens nothing.
    ValueMap session() const {
        if (!state("loggedIn").asBool())
            return {};
        // The token carries the seconds at the time of the call, as in "test-1700000000", so a
        // later status check gives another token for the same user.
        return {{"accessToken", fmt::format("test-{}", engine::epochSeconds())},
                {"userID", "100000000000001"},
                {"userName", "Test Player"}};
    }

    // Prepares a reply to be sent later. The parameters move into the returned function, but
    // `callback` stays a bare pointer, so pass a literal or other text that outlives the sheet.
    std::function<void()> replying(const char* callback, ValueMap parameters) {
        return [this, callback, parameters = std::move(parameters)] { reply(callback, parameters); };
    }
    Sheet::Choice failing(const char* callback) {
        return {"Fail", replying(callback, {{"error", "The test service failed"}, {"code", kFailedCode}}), "red"};
    }

    void askToLogIn() {
        // Runs when Connect is picked. The state must be set before session() is called, or the
        // reply would carry an empty map.
        const auto logIn = [this] {
            setState("loggedIn", true);
            reply("onLoginResult", session());
        };
        const auto cancel = replying("onLoginResult", {{"error", "Cancelled"}, {"code", kCancelledCode}});
        showSheet({.title = "Log in",
                   .notice = "Test login: no account is used",
                   .detail = "Continue as Test Player?",
                   .picture = kPicture,
                   .choices = {{"Connect", logIn}, {"Cancel", cancel, "grey"}, failing("onLoginResult")},
                   .backAnswer = "cancel"});
    }

    void askToInvite(const Value& invitation) {
        // A cancelled invitation is told by didComplete being 0 and has no error code, unlike a
        // cancelled login.
        const auto invite = replying("onAppInviteResult", {{"didComplete", 1}});
        const auto cancel = replying("onAppInviteResult", {{"didComplete", 0}, {"completionGesture", "cancel"}});
        showSheet({.title = "Invite friends",
                   .notice = "Test invitation: nobody is invited",
                   .detail = invitation["appLinkURL"].asString(),
                   .picture = kPicture,
                   .choices = {{"Invite", invite}, {"Cancel", cancel, "grey"}, failing("onAppInviteResult")},
                   .backAnswer = "cancel"});
    }
};

const StandInRegistration<FacebookStandIn> registration;

} // namespace
} // namespace host
