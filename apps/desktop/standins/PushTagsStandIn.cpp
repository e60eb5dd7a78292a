/*
 * Keeps the player's tags as the game sends and deletes them. Both requests go through one method,
 * which edits a copy of the map and stores it only if something changed.
 */
#include "host/StandIn.h"

namespace host {
namespace {

using engine::Value;

// The push service's record of this player. State: "tags", a map.
class PushTagsStandIn : public StandIn {
public:
    explicit PushTagsStandIn(Host& host) : StandIn(host, "push", "ndk-receiver-pushmanager") {
        on("_sendTags", [this](const Value& tags) { change(tags, /*deletes=*/false); });
        on("_deleteTags", [this](const Value& tags) { change(tags, /*deletes=*/true); });
    }

private:
    void change(const Value& changed, bool deletes) {
        engine::ValueMap tags = state("tags").asMap();
        for (const auto& [name, value] : changed.asMap()) {
            // Deletion goes by the names alone and ignores the values sent with them.
            if (deletes)
                tags.erase(name);
            else
                tags[name] = value;
        }
        // Sending a level of 5 when it is already 5 logs nothing and leaves the state unwritten.
        if (tags == state("tags").asMap())
            return;
        note(deletes ? "deleted tags" : "set tags", changed);
        setState("tags", std::move(tags));
    }
};

const StandInRegistration<PushTagsStandIn> registration;

} // namespace
} // namespace host
