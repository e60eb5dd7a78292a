#pragma once

#include "engine/bridge/Platform.h"
#include "host/StandIn.h"

namespace host {

// The phone, as the game sees it for as long as this lives: routes its messages and questions to the stand-ins.
class DesktopPlatform : public engine::Platform {
public:
    explicit DesktopPlatform(Host& host);
    ~DesktopPlatform() override;

    // Null when none has that name.
    StandIn* standIn(std::string_view name) const;

    void deliverMessage(std::string_view json) override;
    bool startModule(std::string_view classPath, std::string_view method) override;
    std::string configurationOverrides() const override;
    std::string deviceFact(engine::DeviceFact fact) const override;
    bool isConnectedToNetwork() const override;
    bool openUrl(std::string_view url) override;

private:
    Host& m_host;
    std::vector<std::unique_ptr<StandIn>> m_standIns;
};

} // namespace host
