/*
 * Talks to the platform side by message, with a receiver and a method name, and turns its reply
 * into a plain number.
 */
#include "app/GameShell.h"

#include "engine/bridge/Bridge.h"

namespace zx::GameShell {
namespace {

constexpr std::string_view kReceiver = "ndk-receiver-game";

} // namespace

void removeSplashScreen() {
    engine::bridge().send(kReceiver, "removeSplashScreen");
}

void getGameLoadStartTime(std::function<void(double)> onAnswer) {
    constexpr std::string_view kMethod = "getGameLoadStartTime";
    // Registered before the request is sent, so that even an immediate answer finds its callback.
    engine::bridge().addCallback(kReceiver, kMethod, [onAnswer = std::move(onAnswer)](const engine::Value& reply) {
        onAnswer(reply["gameLoadStartTime"].asDouble());
    });
    engine::bridge().send(kReceiver, kMethod);
}

} // namespace zx::GameShell
