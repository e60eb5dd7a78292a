#pragma once

#include "engine/base/Value.h"
#include "engine/bridge/Platform.h"

namespace testing_support {

// A phone that answers nothing by itself and remembers all that it is told. It is the platform while it lives.
class RecordingPlatform : public engine::Platform {
public:
    struct Message {
        std::string receiver;
        std::string method;
        // Without the receiver.
        engine::Value parameters;
        std::string json;
    };

    RecordingPlatform() { engine::setPlatform(this); }
    ~RecordingPlatform() override { engine::setPlatform(nullptr); }

    // The parameters of each message of that method, oldest first.
    engine::ValueList sent(std::string_view method) const;
    // Calls the game's callback at once, through the bridge's JSON.
    static void reply(std::string_view callback, engine::Value parameters = engine::ValueMap());

    void deliverMessage(std::string_view json) override;
    bool startModule(std::string_view classPath, std::string_view method) override;
    std::string deviceFact(engine::DeviceFact fact) const override;
    // Follows HttpClient::setOffline.
    bool isConnectedToNetwork() const override;
    bool openUrl(std::string_view url) override;

    std::vector<Message> messages;
    std::vector<std::string> startedModules;
    std::vector<std::string> openedUrls;
    std::map<engine::DeviceFact, std::string> facts{{engine::DeviceFact::Manufacturer, "Zunovexa"},
                                                    {engine::DeviceFact::Model, "Test"},
                                                    {engine::DeviceFact::UniqueIdentifier, "test-device"},
                                                    {engine::DeviceFact::OsVersion, "13.0"},
                                                    {engine::DeviceFact::Language, "en"}};
};

} // namespace testing_support
