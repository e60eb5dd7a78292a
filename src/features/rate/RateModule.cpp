/*
 * Decides at start-up whether this run may ask for a rating, and opens the prompt on request.
 * Creating the singleton loads the settings, starts the stored state over if the app version has
 * changed, and keeps the verdict in the flag behind getIsRatePopupScheduled. showRatePopup later
 * reads just that flag, and sets it once a prompt is up so that the same run cannot show a second.
 */
#include "features/rate/RateModule.h"

#include "core/common/CommonModuleUtils.h"
#include "core/config/ConfigurationStorageHandler.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/files/FileSystem.h"
#include "engine/graph/Stage.h"
#include "features/rate/RatePopup.h"
#include "features/rate/RateUtils.h"

namespace zx {
namespace {

void addSearchPaths() {
    constexpr double kWidestSmallScreen = 900;
    const std::string root = "ModuleRateResources";
    const bool isLarge = engine::stage().frameSize().width > kWidestSmallScreen;
    // A frame 900 wide still takes the sd folder; hd needs more than that.
    for (const std::string& folder : {root + (isLarge ? "/hd" : "/sd"), root, root + "/ModuleRateFiles"})
        engine::files().addSearchPath(folder);
}

void startOverOnNewVersion() {
    const std::string version = ConfigurationStorageHandler::getValueForKey("APP_VERSION");
    if (version == RateUtils::getLastSessionVersion())
        return;
    RateUtils::setIsGameRatingDone(false);
    RateUtils::setSessionsCount(1);
    RateUtils::setRateTime();
    RateUtils::setHasRatePopupDisplayed(false);
    RateUtils::setLastSessionVersion(version);
}

} // namespace

RateModule::RateModule() {
    m_remote.loadThenFetch(RemoteClass::Fresh::AppliesAtNextStart,
                           [this](const engine::ValueList& rows) { loadParseLocalConfiguration(rows); });
}

void RateModule::initialize() {
    addSearchPaths();
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile("ModuleRateFiles/", "localizable");
    CommonModuleUtils::setupJavaModule("com/zunovexa/modulerate/ModuleRate");
    // The gate looks at the sessions before this one.
    getInstance();
    // With a Session setting of 3, the first three runs of a version are gated on counts of 1, 2
    // and 3, so the third is the first that may ask.
    RateUtils::setSessionsCount(RateUtils::getSessionsCount() + 1);
}

void RateModule::loadParseLocalConfiguration(const engine::ValueList& rows) {
    const engine::Value row = rowForPlatform(rows, PlatformRule::FirstAndroid);
    m_data = {.session = row["Session"].asInt(),
              .daysWait = row["DaysWait"].asInt(),
              .test = row["Test"].asInt() != 0,
              .blackhat = row["Blackhat"].asBool(),
              .blackhatReward = row["BlackhatReward"].asInt64()};
    // This must come before isBlocked, which reads what it resets: a rating given under the last
    // version would otherwise block the new one too.
    startOverOnNewVersion();
    RateUtils::setIsRatePopupScheduled(isBlocked());
}

bool RateModule::isBlocked() const {
    if (RateUtils::getIsGameRatingDone())
        return true;
    // Once a prompt has been shown, the wait alone decides and the session count no longer
    // matters. The double keeps a large DaysWait from overflowing an int.
    if (RateUtils::getHasRatePopupDisplayed())
        return RateUtils::getResultTimeLeft(RateUtils::getRateTime()) < m_data.daysWait * double{kSecondsPerDay};
    return RateUtils::getSessionsCount() < m_data.session;
}

void RateModule::showRatePopup(engine::Node* parent, RateCallback callback) {
    const RateData& data = getInstance()->m_data;
    if (!parent || RateUtils::getIsRatePopupScheduled())
        return engine::invokeOnce(callback, RatePopupCloseType::Closed, 0);
    RatePopup::create(data, parent, std::move(callback));
    RateUtils::setHasRatePopupDisplayed(true);
    RateUtils::setIsRatePopupScheduled(true);
}

} // namespace zx
