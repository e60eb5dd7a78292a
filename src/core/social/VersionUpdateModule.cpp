/*
 * Compares the app's version with the one in the backend row and shows an update alert when they
 * are not compatible. initialize() applies the loaded rows and then fetches newer ones; only the
 * fetch can make the alert available, so showUpdateAlert() just calls back before that.
 */
#include "core/social/VersionUpdateModule.h"

#include "core/config/ConfigurationStorageHandler.h"
#include "core/config/VersionManager.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/NormalPopup.h"
#include "engine/bridge/Platform.h"

namespace zx {

VersionUpdateModule* VersionUpdateModule::getInstance() {
    return &engine::immortal<VersionUpdateModule>();
}

void VersionUpdateModule::initialize(bool forceUpdateEnabled) {
    m_isForceUpdateEnabled = forceUpdateEnabled;
    getConfigurationsFromParse();
}

void VersionUpdateModule::getConfigurationsFromParse() {
    loadParseConfigurations(m_remote.load());
    m_remote.fetch([this](const engine::ValueList& rows) {
        loadParseConfigurations(rows);
        // Once set, this stays set: a later fetch that finds a compatible version does not
        // withdraw the alert.
        m_isAlertAvailable |= isUpdateAvailable();
        // A copy is called, so the result callback stays in place for another fetch.
        engine::invokeCopy(m_onResult, m_isForced);
    });
}

void VersionUpdateModule::loadParseConfigurations(const engine::ValueList& rows) {
    const engine::Value row = rowForPlatform(rows);
    m_remoteVersion = row["Version"].asString();
    m_isForced = row["Force"].asBool();
}

bool VersionUpdateModule::isUpdateAvailable() const {
    return !VersionManager(ConfigurationStorageHandler::getValueForKey("APP_VERSION")).isCompatible(m_remoteVersion);
}

void VersionUpdateModule::showUpdateAlert(engine::Node* parent, std::function<void()> onClosed) {
    if (!parent || !m_isAlertAvailable) {
        // The caller is still called back when there is nothing to show, so it can carry on either
        // way.
        engine::invokeOnce(onClosed);
        return;
    }
    const std::string title = localized("update_title");
    NormalPopup* alert =
        m_isForceUpdateEnabled && m_isForced
            ? NormalPopup::createSingleButtonPopup(title, localized("force_update_desc"), localized("update_ok_desc"),
                                                   /*cancelable=*/false)
            : NormalPopup::createDoubleButtonPopup(title, localized("update_desc"), localized("update_yes_desc"),
                                                   localized("update_no_desc"), /*cancelable=*/true);
    m_onAlertClosed = std::move(onClosed);
    alert->setPicture(DialogPicture::Update);
    alert->setDelegate(this);
    parent->addChild(alert);
}

void VersionUpdateModule::onOkButtonPressed(engine::Node* /*popup*/) {
    // The shipped address, not the row's "StoreUrl": the backend does not choose where the player is sent.
    engine::platform().openUrl(ConfigurationStorageHandler::getValueForKey("STORE_URL"));
    engine::invokeOnce(m_onAlertClosed);
}

} // namespace zx
