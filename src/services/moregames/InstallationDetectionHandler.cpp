#include "services/moregames/InstallationDetectionHandler.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "engine/bridge/Bridge.h"
#include "engine/files/FileSystem.h"
#include "services/moregames/MoreGamesHandler.h"

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kReceiver = "ndk-receiver-installationdetection-module";
constexpr std::string_view kReplyGroup = "InstallationDetectionSelector";

void askAbout(const InstallationDetectionHandler::PackageNames& packageNames, std::string_view method) {
    bridge().send(kReceiver, method, {{"packageNames", ValueList(packageNames.begin(), packageNames.end())}});
}

InstallationDetectionHandler::Flags readFlags(const Value& map) {
    InstallationDetectionHandler::Flags flags;
    for (const auto& [name, flag] : map.asMap())
        flags[name] = flag.asBool();
    return flags;
}

} // namespace

InstallationDetectionHandler::InstallationDetectionHandler() {
    bridge().addCallback(kReplyGroup, "isGameInstalledStatus", [this](const Value& reply) {
        invokeCopy(m_installedCallback, reply["isInstalled"].asBool(), reply["packageName"].asString());
    });
    bridge().addCallback(kReplyGroup, "numberOfGameInstalledStatus", [this](const Value& reply) {
        invokeCopy(m_countCallback, reply["numberOfGamesInstalled"].asInt());
    });
    bridge().addCallback(kReplyGroup, "checkListOfGameInstalledStatus",
                         [this](const Value& reply) { invokeOnce(m_listCallback, readFlags(reply)); });
    bridge().addCallback(kReplyGroup, "checkAllGamesInstalledStatus", [this](const Value& reply) {
        FlagsByPackage status;
        for (const auto& [packageName, flags] : reply.asMap())
            status[packageName] = readFlags(flags);
        invokeOnce(m_allGamesCallback, status);
    });
}

InstallationDetectionHandler::~InstallationDetectionHandler() {
    bridge().removeGroup(kReplyGroup);
}

void InstallationDetectionHandler::initialize() {
    InstallationDetectionHandler& handler = *getInstance();
    addSearchPath();
    CommonModuleUtils::setupJavaModule("com/zunovexa/installationdetection/ModuleInstallationDetection");
    handler.m_manager.initialize();
    MoreGamesHandler::initialize();
}

void InstallationDetectionHandler::addSearchPath() {
    const std::string root = "ModuleInstallationDetectionResources";
    files().addSearchPath(root + "/" + ResolutionSelector::getResultionString());
    files().addSearchPath(root);
}

void InstallationDetectionHandler::checkIsGameInstalled(const std::string& packageName, InstalledCallback callback) {
    getInstance()->m_installedCallback = std::move(callback);
    bridge().send(kReceiver, "isGameInstalled", {{"packageName", packageName}});
}

void InstallationDetectionHandler::checkNumerOfGameInstalled(const PackageNames& packageNames, CountCallback callback) {
    getInstance()->m_countCallback = std::move(callback);
    askAbout(packageNames, "checkNumerOfGameInstalled");
}

void InstallationDetectionHandler::checkListOfGameInstalled(const PackageNames& packageNames, ListCallback callback) {
    getInstance()->m_listCallback = std::move(callback);
    askAbout(packageNames, "checkListOfGameInstalled");
}

void InstallationDetectionHandler::checkNumberOfGameInstalled(CountCallback callback) {
    checkNumerOfGameInstalled(allPackageNames(), std::move(callback));
}

void InstallationDetectionHandler::getAllGamesInstallStatus(AllGamesCallback callback) {
    getInstance()->m_allGamesCallback = std::move(callback);
    askAbout(allPackageNames(), "checkAllGamesInstalled");
}

void InstallationDetectionHandler::launchApp(const std::string& packageName) {
    bridge().send(kReceiver, "launchApp", {{"packageName", packageName}});
}

InstallationDetectionHandler::PackageNames InstallationDetectionHandler::allPackageNames() {
    PackageNames names;
    for (const Value& game : getGamesData())
        names.push_back(game["kGameUrlScheme"].asString());
    return names;
}

} // namespace zx
