/*
 * Shows a sheet with the link that the game wants to share, then tells the game how it was
 * answered. Both choices end in the same callback and differ only in its flag.
 */
#include "host/StandIn.h"

namespace host {
namespace {

// The system's share screen. Answers: share, cancel.
class ShareStandIn : public StandIn {
public:
    explicit ShareStandIn(Host& host)
        : StandIn(host, "share", "ndk-receiver-xplatformshare-module",
                  "com/zunovexa/androidxplatformshare/ModuleXPlatformShare") {
        on("showShareScreen", [this](const engine::Value& request) {
            // The request itself gets no reply; one is sent only when a choice runs.
            showSheet({.title = "Share",
                       .notice = "Test share: nothing is posted",
                       .detail = request["ShareURL"].asString(),
                       .choices = {{"Share", [this] { finish(true); }}, {"Cancel", [this] { finish(false); }, "grey"}},
                       .backAnswer = "cancel"});
        });
    }

private:
    void finish(bool shared) { reply("sharingCompleteCallback", {{"isShareDone", shared}}); }
};

const StandInRegistration<ShareStandIn> registration;

} // namespace
} // namespace host
