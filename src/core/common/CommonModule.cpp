/*
 * Holds the single CommonModule and brings up what it shares. initialize() adds the search paths
 * first, so that the page, the texts and whatever else is loaded by name can be found in those
 * folders. The install time comes from the settings store, or is written there when none is
 * stored.
 */
#include "core/common/CommonModule.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "core/config/ConfigurationStorageHandler.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Clock.h"
#include "engine/base/Object.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"

namespace zx {
namespace {

constexpr std::string_view kInstallTimeKey = "GAME_COMMON_INSTALL_TIME";

// The holder stays when destroyInstance() empties it. The next getInstance() then makes a new
// module, on which initialize() has not been called.
std::unique_ptr<CommonModule>& instance() {
    return engine::immortal<std::unique_ptr<CommonModule>>();
}

void addSearchPaths() {
    const std::string root = "ModuleCommonResources";
    for (const std::string& folder : {root + "/CSB", root + "/" + ResolutionSelector::getResultionString(), root,
                                      root + "/ModuleCommonFiles", root + "/particles"})
        engine::files().addSearchPath(folder);
}

} // namespace

CommonModule::CommonModule() : m_version(ConfigurationStorageHandler::getValueForKey("APP_VERSION")) {}

CommonModule* CommonModule::getInstance() {
    if (!instance())
        instance() = std::make_unique<CommonModule>();
    return instance().get();
}

void CommonModule::destroyInstance() {
    instance().reset();
}

void CommonModule::initialize() {
    addSearchPaths();
    preloadCommonSheets();
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile("", "localizable");
    CommonModuleUtils::setupJavaModule("com/zunovexa/commonmodule/ModuleCommon");
    loadInstallTime();
    m_settings.initialize();
}

int CommonModule::getDaysPassedFromInstallation() const {
    // The division drops the part of a day: 86,399 seconds give 0 and 172,800 give 2. With the
    // clock set back to before the install time, the result is 0 or negative.
    return static_cast<int>((engine::epochSeconds() - m_installTime) / kSecondsPerDay);
}

void CommonModule::setWritablePath(std::string path) {
    engine::files().setWritablePath(std::move(path));
}

void CommonModule::preLoadFonts() {
    // The text fonts are on the interface's page; these are drawn alone, in celebrations.
    for (const char* page : {"fonts/big_win_numbers.png", "level_up_198.png"})
        engine::textures().preload(page);
}

void CommonModule::preloadCommonSheets() {
    // The instance is looked up when the texture arrives, not captured, so that a module destroyed
    // in the meantime is not touched.
    engine::textures().preload(kInterfacePage, [](auto texture) {
        if (instance())
            instance()->m_interface = std::move(texture);
    });
}

void CommonModule::loadInstallTime() {
    engine::Settings& settings = engine::settings();
    // 0 counts as not stored: the present time then becomes the install time, and later starts
    // find it and return early.
    m_installTime = engine::Value(settings.getString(kInstallTimeKey)).asInt64();
    if (m_installTime != 0)
        return;
    m_installTime = engine::epochSeconds();
    settings.setString(kInstallTimeKey, std::to_string(m_installTime));
    // Flushed at once, because a lost entry would make the next start count as the first.
    settings.flush();
}

} // namespace zx
