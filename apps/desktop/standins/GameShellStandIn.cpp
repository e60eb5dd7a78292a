#include "engine/base/Clock.h"
#include "host/StandIn.h"

namespace host {
namespace {

// The activity around the game: its splash screen, and the moment at which it began to load.
class GameShellStandIn : public StandIn {
public:
    explicit GameShellStandIn(Host& host) : StandIn(host, "game", "ndk-receiver-game") {
        constexpr double kMillisecondsPerSecond = 1000;
        on("removeSplashScreen", [this](const engine::Value&) { note("removed the splash screen"); });
        on("initializeAnalytics", [this](const engine::Value&) { note("initialised analytics"); });
        // As the phone does: whole milliseconds since 1970, far beyond 32 bits.
        const auto start = static_cast<std::int64_t>(engine::wallClock() * kMillisecondsPerSecond);
        on("getGameLoadStartTime", [this, start](const engine::Value&) {
            reply("getGameLoadStartTime", {{"gameLoadStartTime", start}});
        });
    }
};

const StandInRegistration<GameShellStandIn> registration;

} // namespace
} // namespace host
