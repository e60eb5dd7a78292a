/*
 * Keeps a JackpotHandler for each level whose file yields a model and drives them all from the
 * app's life cycle. Coming to the foreground measures the time since the stored last check, lets
 * the handlers catch up on it and starts a once-a-minute win check; going to the background stores
 * the time and stops that check. A separate timer follows the network state. Events go out after
 * the state has changed, so listeners read the new values.
 */
#include "features/jackpot/JackpotSystemHandler.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Object.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"
#include "slotengine/jackpot/JackpotParser.h"
#include "slotengine/jackpot/JackpotUtils.h"

namespace zx {
namespace {

constexpr std::string_view kLastCheckTimeKey = "LAST_CHECK_TIME";
constexpr std::string_view kWinCheckTimer = "checkJackpotWinStatus";
constexpr double kConnectionCheckInterval = 20;
constexpr const char* kResources = "ModuleJackpotResources";

} // namespace

JackpotSystemHandler* JackpotSystemHandler::getInstance() {
    return &engine::immortal<JackpotSystemHandler>();
}

void JackpotSystemHandler::destroyInstance() {
    JackpotSystemHandler& system = *getInstance();
    // The instance itself lives on, so its state is put back by hand to what a new one would have.
    system.m_timers.cancelAll();
    system.m_handlers.clear();
    system.m_connected = true;
}

void JackpotSystemHandler::initialize(const Files& files) {
    addSearchPath();
    _setupLocalization();
    JackpotSystemHandler& system = *getInstance();
    // The handlers must exist before the foreground step, which loops over them to catch up.
    system._loadJackpotData(files);
    system._onEnterForeground();
    system._checkConnection();
    system.m_timers.every("checkConnection", kConnectionCheckInterval,
                          [&system](double) { system._checkConnection(); });
}

void JackpotSystemHandler::addSearchPath() {
    const std::string root = kResources;
    for (const std::string& folder : {root + "/" + ResolutionSelector::getResultionString(), root, root + "/CSB"})
        engine::files().addSearchPath(folder);
}

void JackpotSystemHandler::_setupLocalization() {
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile(std::string(kResources) + "/Localizations/", "localizable");
}

void JackpotSystemHandler::reinnitializeJackpots(const Files& files) {
    getInstance()->_loadJackpotData(files);
    // Storing the time just before the return makes the time away about zero, so the new handlers
    // are not charged for minutes already checked.
    onEnterBackground();
    onEnterForeground();
}

void JackpotSystemHandler::onEnterForeground() {
    getInstance()->_onEnterForeground();
    engine::dispatch(kJackpotDataReset);
}

void JackpotSystemHandler::restartJackpot(int level) {
    // The lookup throws for a level that is not configured, hence the test; the event goes out
    // either way.
    if (isJackpotConfigured(level))
        of(level).resetJackpot(true);
    engine::dispatch(kJackpotDataReset);
}

std::optional<std::int64_t> JackpotSystemHandler::findCurrentJackpotValue(int level) const {
    return isJackpotConfigured(level) ? std::optional(getCurrentJackpotValue(level)) : std::nullopt;
}

bool JackpotSystemHandler::isJackpotEligible(int level, std::int64_t bet, bool atMaxBet) const {
    return m_connected && isJackpotConfigured(level) && getJackpotModel(level)->isEligible(bet, atMaxBet);
}

void JackpotSystemHandler::_loadJackpotData(const Files& files) {
    m_handlers.clear();
    // A level whose file gives no model gets no handler, and so counts as not configured.
    for (const auto& [level, path] : files)
        if (auto model = JackpotParser::loadJackpotModel(path, level))
            m_handlers.try_emplace(level, std::move(model));
}

void JackpotSystemHandler::_saveLastCheckTime() {
    JackpotUtils::storeTime(kLastCheckTimeKey, JackpotUtils::getCurrentTimeInSeconds());
    engine::settings().flush();
}

double JackpotSystemHandler::_getLastCheckTime(double now) {
    return JackpotUtils::getStoredTime(kLastCheckTimeKey, now);
}

void JackpotSystemHandler::_onEnterBackground() {
    _saveLastCheckTime();
    m_timers.cancel(kWinCheckTimer);
}

void JackpotSystemHandler::_onEnterForeground() {
    const double now = JackpotUtils::getCurrentTimeInSeconds();
    const double secondsAway = now - _getLastCheckTime(now);
    // The cast cuts towards zero: 59 seconds away counts as 0 minutes, and so does a clock set
    // back by 30 seconds. Set back by 90 seconds, it gives -1.
    const auto minutesAway = static_cast<std::int64_t>(secondsAway / kSecondsPerMinute);
    // The clock was set back. Nobody wins until the next return.
    if (minutesAway < 0) {
        for (auto& [level, handler] : m_handlers)
            handler.resetJackpot(false);
        // Leaves before the minute check is started; the next move to the background stores the
        // corrected clock.
        return;
    }
    for (auto& [level, handler] : m_handlers)
        handler.catchUp(minutesAway);
    engine::settings().flush();
    m_timers.every(kWinCheckTimer, kSecondsPerMinute, [this](double) { _checkJackpotWinStatus(); });
}

void JackpotSystemHandler::_checkConnection() {
    const bool connected = CommonModuleUtils::isConnectedToNetwork();
    // The exchange stores the new state and hands back the old one, so the event goes out on a
    // change only.
    if (std::exchange(m_connected, connected) != connected)
        engine::dispatch(kJackpotInternetState);
}

void JackpotSystemHandler::_checkJackpotWinStatus() {
    // Stored every minute as well, so that an app that ends without going to the background loses
    // about a minute at most.
    _saveLastCheckTime();
    for (auto& [level, handler] : m_handlers)
        handler.checkWinStatus();
}

} // namespace zx
