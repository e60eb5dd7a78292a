/*
 * Stands in for the phone in both directions. Messages from the game are parsed and kept in
 * messages, where sent() finds them by method, while reply() wraps a callback's name and
 * parameters in JSON and hands it to the bridge.
 */
#include "support/RecordingPlatform.h"

#include "engine/bridge/Bridge.h"
#include "engine/files/JsonValue.h"
#include "engine/net/HttpClient.h"

namespace testing_support {

using namespace engine;

ValueList RecordingPlatform::sent(std::string_view method) const {
    ValueList found;
    for (const Message& message : messages) {
        if (message.method == method)
            found.push_back(message.parameters);
    }
    return found;
}

void RecordingPlatform::reply(std::string_view callback, Value parameters) {
    bridge().receive(toJson(ValueMap{{"calling_method_name", callback}, {"calling_method_params", parameters}}));
}

void RecordingPlatform::deliverMessage(std::string_view json) {
    const Value message = parseJsonValue(json).value_or(Value());
    Value parameters = message["calling_method_params"];
    // The receiver is read before it is erased from the parameters. Tests can then compare the
    // parameters alone, while the json field keeps the full text.
    const std::string receiver = parameters["ndkIdentifier"].asString();
    parameters.map().erase("ndkIdentifier");
    messages.push_back({receiver, message["calling_method_name"].asString(), parameters, std::string(json)});
}

bool RecordingPlatform::startModule(std::string_view classPath, std::string_view /*method*/) {
    startedModules.emplace_back(classPath);
    return true;
}

std::string RecordingPlatform::deviceFact(DeviceFact fact) const {
    // Throws for a fact that is missing from the map, so a test that removes one must not let it
    // be asked for.
    return facts.at(fact);
}

bool RecordingPlatform::isConnectedToNetwork() const {
    return !http().isOffline();
}

bool RecordingPlatform::openUrl(std::string_view url) {
    openedUrls.emplace_back(url);
    return true;
}

} // namespace testing_support
