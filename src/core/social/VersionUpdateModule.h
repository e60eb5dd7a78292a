#pragma once

#include "core/config/RemoteClass.h"
#include "core/popups/IPopupCallback.h"

namespace zx {

// Offers an update when the backend class "UpdateVersion" names a newer version than the running one.
class VersionUpdateModule : private IPopupCallback {
public:
    static VersionUpdateModule* getInstance();

    // Unless `forceUpdateEnabled`, the backend cannot make the update a forced one.
    void initialize(bool forceUpdateEnabled);
    // Told of every fresh reply, with or without an update, whether it asks for a forced one.
    void setCallBack(std::function<void(bool forced)> callback) { m_onResult = std::move(callback); }

    bool isUpdateAvailable() const;
    // Only a fresh reply raises the alert, never a cached one.
    bool isUpdateAlertAvailable() const { return m_isAlertAvailable; }
    // Calls back when the alert has been answered, and at once when there is none to show.
    void showUpdateAlert(engine::Node* parent, std::function<void()> onClosed);

private:
    void getConfigurationsFromParse();
    void loadParseConfigurations(const engine::ValueList& rows);

    void onOkButtonPressed(engine::Node* popup) override;
    void onCancelButtonPressed(engine::Node* /*popup*/) override { engine::invokeOnce(m_onAlertClosed); }
    void onCloseButtonPressed(engine::Node* /*popup*/) override { engine::invokeOnce(m_onAlertClosed); }

    RemoteClass m_remote{"UpdateVersion"};
    std::string m_remoteVersion;
    bool m_isForced = false;
    bool m_isForceUpdateEnabled = false;
    bool m_isAlertAvailable = false;
    std::function<void(bool)> m_onResult;
    std::function<void()> m_onAlertClosed;
};

} // namespace zx
