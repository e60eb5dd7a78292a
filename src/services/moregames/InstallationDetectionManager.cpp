#include "services/moregames/InstallationDetectionManager.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModule.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "core/common/Unpacker.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/files/Settings.h"
#include "engine/net/HttpClient.h"

namespace zx {

using namespace engine;

namespace {

constexpr int kMostRetries = 3;
constexpr double kRetrySeconds = 5;

void download(const std::string& url, HttpClient::Callback onReply) {
    HttpRequest request;
    request.url = url;
    http().send(std::move(request), std::move(onReply));
}

} // namespace

std::string InstallationDetectionManager::outputFolder() {
    return files().writablePath() + "ModuleInstallationDetection/";
}

void InstallationDetectionManager::initialize() {
    m_configFileName = "Config-" + CommonModuleUtils::getDeploymentPlatform() + ".plist";
    if (!updateData(readPropertyList(outputFolder() + m_configFileName)))
        updateData(readPropertyList("config/" + m_configFileName));
    m_settingsLoaded = listen(kCommonSettingsLoaded, kDefaultPriority, [this] { moduleCommonSettingsLoaded(); });
}

bool InstallationDetectionManager::updateData(const Value& configuration) {
    if (!configuration.contains("list") || !configuration.contains("showMoreGames"))
        return false;
    m_games = configuration["list"].asList();
    m_showMoreGames = configuration["showMoreGames"].asBool();
    return true;
}

void InstallationDetectionManager::moduleCommonSettingsLoaded() {
    std::string folder = CommonModule::getInstance()->getMoreGamesPath();
    if (folder.empty())
        return;
    if (!folder.ends_with('/'))
        folder += '/';
    m_configUrl = folder + m_configFileName;
    m_resourcesUrl = folder + "Resources-" + ResolutionSelector::getResultionString() + ".zip";
    downloadLevelIcons();
    downloadAllAppsConfiguration();
}

void InstallationDetectionManager::downloadAllAppsConfiguration() {
    download(m_configUrl, whileAlive(this, [this](const HttpResponse& reply) { downloadConfigCompleted(reply); }));
}

void InstallationDetectionManager::downloadConfigCompleted(const HttpResponse& response) {
    if (!response.succeeded()) {
        if (takeRetry())
            downloadAllAppsConfiguration();
        return;
    }
    if (updateData(parsePropertyList(response.body)))
        files().write(outputFolder() + m_configFileName, response.body);
    dispatch(kMoreGamesConfigurationUpdated);
}

void InstallationDetectionManager::downloadLevelIcons() {
    download(m_resourcesUrl,
             whileAlive(this, [this](const HttpResponse& reply) { downloadResourcesCompleted(reply); }));
}

void InstallationDetectionManager::downloadResourcesCompleted(const HttpResponse& response) {
    if (!response.succeeded() || !unpackArchive(response.body, outputFolder(), UnpackLayout::Flat))
        return performRetry();
    picturesResolution().record();
    settings().flush();
    dispatch(kMoreGamesReady);
}

void InstallationDetectionManager::performRetry() {
    if (takeRetry())
        m_timers.once("retryDownloadConfigurations", kRetrySeconds, [this] { downloadLevelIcons(); });
}

bool InstallationDetectionManager::takeRetry() {
    if (m_retryCount == kMostRetries)
        return false;
    ++m_retryCount;
    return true;
}

} // namespace zx
