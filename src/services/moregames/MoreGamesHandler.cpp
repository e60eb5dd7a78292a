/*
 * Keeps the list of promoted games and answers questions about it by index. The configured games
 * are copied into m_games and the install status is asked for; the answer then cuts and sorts the
 * list and announces it with kMoreGamesReady. An updated configuration only marks the list as
 * stale, and the rebuild waits for checkAndRefreshData, which the foreground notification calls.
 * An index holds only until the next rebuild, while a package name can be looked up again.
 */
#include "services/moregames/MoreGamesHandler.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/common/Unpacker.h"
#include "engine/bridge/Platform.h"

#include <algorithm>

namespace zx {

using namespace engine;

namespace {

constexpr const char* kPackageKey = "kGameUrlScheme";
constexpr const char* kInstalledKey = "kIsGameInstalled";
constexpr float kDefaultBannerSeconds = 5;

// Highest number first. The comparison is strict, as a sort requires, so games with equal numbers
// keep their configured order under the stable sort.
bool compareGamesBySortOrder(const Value& a, const Value& b) {
    return a["kGameSortOrder"].asInt() > b["kGameSortOrder"].asInt();
}

bool isSet(const InstallationDetectionHandler::Flags& flags, const std::string& name) {
    return flags.contains(name) && flags.at(name);
}

// The name comes from a download, and must not lead out of the folder.
std::string picturePath(const Value& fileName) {
    const std::string name = fileName.asString();
    const bool isSafe = isPlainFileName(name) && name.find("..") == std::string::npos;
    return isSafe && InstallationDetectionHandler::hasPicturesForThisResolution()
               ? InstallationDetectionHandler::getOutputResourcePath() + name
               : std::string();
}

ValueList configuredGames() {
    return MoreGamesHandler::isMoreGamesFeatureEnabled() ? InstallationDetectionHandler::getGamesData() : ValueList();
}

void postAction(const std::string& event, const Value& game, int index) {
    const AnalyticsParameters fields{{game["kGameName"].asString(), std::to_string(index)}};
    AnalyticsHandler::postCustomEvent(event, fields, true);
}

} // namespace

MoreGamesHandler::MoreGamesHandler() {
    m_subscriptions += listen(kMoreGamesConfigurationUpdated, kDefaultPriority, [this] { onConfigurationUpdated(); });
    m_subscriptions += listen(kMoreGamesForegroundNotification, kDefaultPriority, checkAndRefreshData);
    setupMoreGamesData();
}

ValueList MoreGamesHandler::getMoreGamesData() {
    return getInstance()->m_isReady ? getInstance()->m_games : ValueList();
}

// Every start downloads the configuration. A needless refresh would empty the list just as the lobby reads it.
void MoreGamesHandler::onConfigurationUpdated() {
    // Compared with m_configuredGames and not with m_games, whose entries have been cut, sorted
    // and given an installed mark. A change that is undone before the refresh clears the flag
    // again.
    m_needsRefresh = configuredGames() != m_configuredGames;
}

void MoreGamesHandler::checkAndRefreshData() {
    // The flag is cleared as it is read, so one change causes one rebuild.
    if (std::exchange(getInstance()->m_needsRefresh, false))
        getInstance()->setupMoreGamesData();
}

void MoreGamesHandler::setupMoreGamesData() {
    m_configuredGames = configuredGames();
    // With the feature off there is nothing to ask the device, so the handler is ready at once.
    // Otherwise getMoreGamesData gives an empty list until the answer comes.
    m_isReady = !isMoreGamesFeatureEnabled();
    if (m_isReady)
        return;
    m_games = m_configuredGames;
    InstallationDetectionHandler::getAllGamesInstallStatus(
        whileAlive(this, [this](const auto& status) { gamesInstallStatusCallback(status); }));
}

// Keeps a game if its kMoreGame is set, the device has answered for its package, and it is not the
// running app itself. Kept entries are moved out of m_games, which is why the whole list is
// replaced at the end.
void MoreGamesHandler::gamesInstallStatusCallback(const InstallationDetectionHandler::FlagsByPackage& status) {
    ValueList promoted;
    for (Value& entry : m_games) {
        const auto answer = status.find(entry[kPackageKey].asString());
        if (!entry["kMoreGame"].asBool() || answer == status.end() || isSet(answer->second, "kIsCurrentGame"))
            continue;
        entry.map()[kInstalledKey] = isSet(answer->second, "kIsInstalled");
        promoted.push_back(std::move(entry));
    }
    // The sort has to come first, as the partition keeps the order inside each half. Sort numbers
    // 3 (installed), 2 and 1 come out as 2, 1, 3.
    std::ranges::stable_sort(promoted, compareGamesBySortOrder);
    std::stable_partition(promoted.begin(), promoted.end(),
                          [](const Value& entry) { return !entry[kInstalledKey].asBool(); });
    m_games = std::move(promoted);
    m_isReady = true;
    dispatch(kMoreGamesReady);
}

// Gives a reference into m_games, good until the list is rebuilt, or a static empty value for an
// index out of range.
const Value& MoreGamesHandler::game(int index) {
    static const Value kNoGame;
    const ValueList& games = getInstance()->m_games;
    return index >= 0 && index < std::ssize(games) ? games[static_cast<std::size_t>(index)] : kNoGame;
}

bool MoreGamesHandler::isGameInstalled(int index) {
    return getInstance()->m_isReady && game(index)[kInstalledKey].asBool();
}

bool MoreGamesHandler::isGameInstalled(const std::string& packageName) {
    return isGameInstalled(getIndexOf(packageName));
}

int MoreGamesHandler::getIndexOf(const std::string& packageName) {
    const ValueList& games = getInstance()->m_games;
    const auto found =
        std::ranges::find(games, packageName, [](const Value& entry) { return entry[kPackageKey].asString(); });
    // A name that is not found gives the list's size, which game answers with its empty value.
    return static_cast<int>(found - games.begin());
}

std::string MoreGamesHandler::getPackageNameForIndex(int index) {
    return game(index)[kPackageKey].asString();
}

std::string MoreGamesHandler::getImagePathForIndex(int index) {
    return picturePath(game(index)["kGameIconFile"]);
}

std::string MoreGamesHandler::getBannerImagePathForIndex(int index) {
    return picturePath(game(index)["kGameBannerFile"]);
}

float MoreGamesHandler::getBannerTimeoutForIndex(int index) {
    const Value& timeout = game(index)["kGameBannerTimeout"];
    // An absent timeout means 5 seconds, while a configured 0 is passed on as 0.
    return timeout.isEmpty() ? kDefaultBannerSeconds : timeout.asFloat();
}

void MoreGamesHandler::performInstallAction(int index) {
    if (game(index).isEmpty())
        return;
    postAction("MoreGames_Install", game(index), index);
    platform().openUrl(game(index)["kGameStoreUrl"].asString());
}

void MoreGamesHandler::performPlayAction(int index) {
    if (game(index).isEmpty())
        return;
    postAction("MoreGames_Play", game(index), index);
    InstallationDetectionHandler::launchApp(getPackageNameForIndex(index));
}

} // namespace zx
