#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class DeviceFact { Manufacturer, Model, UniqueIdentifier, OsVersion, Language };

// Everything that the device gives the game, besides a screen and the network. The host implements it; this base is
// a device on which nothing answers.
class Platform {
public:
    virtual ~Platform() = default;

    // Takes one bridge message. Replies come later, through Bridge::receive.
    virtual void deliverMessage(std::string_view /*json*/) {}
    // Starts the module of that class; false when there is none.
    virtual bool startModule(std::string_view /*classPath*/, std::string_view /*method*/) { return false; }

    // A property list whose values replace those of the shipped configuration; "" when there is none.
    virtual std::string configurationOverrides() const { return {}; }

    virtual std::string deviceFact(DeviceFact /*fact*/) const { return {}; }
    virtual bool isConnectedToNetwork() const { return false; }
    virtual bool openUrl(std::string_view /*url*/) { return false; }
};

Platform& platform();
// Null brings back the device on which nothing answers.
void setPlatform(Platform* platform);

} // namespace engine
