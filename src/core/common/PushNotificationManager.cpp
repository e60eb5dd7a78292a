/*
 * Passes tag changes to one receiver across the bridge, as a map under a separate message name for
 * sending and for deleting.
 */
#include "core/common/PushNotificationManager.h"

#include "engine/bridge/Bridge.h"

namespace zx::PushNotificationManager {
namespace {

constexpr std::string_view kReceiver = "ndk-receiver-pushmanager";

} // namespace

void postTags(const engine::ValueMap& tags) {
    engine::bridge().send(kReceiver, "_sendTags", tags);
}

void deleteTags(const std::vector<std::string>& names) {
    engine::ValueMap tags;
    // The map needs a value for each name, so {"vip"} travels as vip: "delete".
    for (const std::string& name : names)
        tags.emplace(name, "delete");
    engine::bridge().send(kReceiver, "_deleteTags", tags);
}

} // namespace zx::PushNotificationManager
