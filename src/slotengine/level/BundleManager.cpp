/*
 * Opens a level in a fixed order: its listing, the definition, the assets and the bonus games, and
 * then the switch of the player's current level. The loaded data is held by the managers passed
 * in, and this class drops it after a failed opening, a successful download or a reset. Paths are
 * built from the level's listing, so shipped and downloaded levels go through the same code.
 * Search paths do not follow a selection by themselves: resetSearchingPaths reads the current
 * level, so it has to run after selectLevel has succeeded.
 */
#include "slotengine/level/BundleManager.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModule.h"
#include "engine/animation/Layout.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/render/SpriteFrame.h"
#include "slotengine/SlotEngineEvents.h"
#include "slotengine/bonus/BonusGamesManager.h"
#include "slotengine/level/GameMode.h"
#include "slotengine/level/ILevelCatalogue.h"
#include "slotengine/level/LevelData.h"
#include "slotengine/level/LevelManager.h"
#include "slotengine/level/assets/LevelAssetsManager.h"
#include "slotengine/player/PlayerProgressManager.h"

#include <fmt/format.h>

namespace zx {
namespace {

std::string localLevelPath(int levelIndex) {
    return fmt::format("levels/level{}/", levelIndex);
}

} // namespace

// Compares the number of entries in rowCounts, one for each reel; the row counts themselves may
// differ between modes. With 5 reels in "Default", a mode with 6 gives false. The level must have
// a "Default" mode, since at() throws without one, and each mode's rowCounts must be set.
bool BundleManager::keepsItsReels(const LevelData& level, const std::string& definitionPath) {
    const std::size_t reelCount = level.gameModes.at(GameMode::m_defaultGameModeName).rowCounts->size();
    for (const auto& [name, mode] : level.gameModes) {
        if (mode.rowCounts->size() != reelCount) {
            engine::log::error("{}: RowCountsPerReel.{}: needs the {} reels of \"Default\"", definitionPath, name,
                               reelCount);
            return false;
        }
    }
    return true;
}

BundleManager::BundleManager(std::string resolutionFolder, LevelManager& levels, LevelAssetsManager& levelAssets,
                             PlayerProgressManager& player, BonusGamesManager& bonusGames)
    : m_resolutionFolder(std::move(resolutionFolder)),
      m_levels(levels),
      m_levelAssets(levelAssets),
      m_player(player),
      m_bonusGames(bonusGames) {
    // The callback captures this object's address, so the object must not move while it is
    // subscribed. As the last member declared, m_downloads is the first to be destroyed.
    m_downloads = engine::listen(kLevelBundleDownload, kDefaultPriority,
                                 [this](const auto& download) { onLevelConfigPackageUpdate(download); });
}

bool BundleManager::needsNewerEngine(const std::string& definitionPath) {
    // What cannot be read is told by the parser that follows.
    std::string ignored;
    const auto definition = engine::loadJsonValue(definitionPath, ignored);
    // A definition that is unreadable, or whose MinEngineVersion is absent or not text, gives
    // false, so loading goes on.
    return definition && (*definition)["MinEngineVersion"].isText() &&
           !CommonModule::getInstance()->isVersionCompatible((*definition)["MinEngineVersion"].asString());
}

bool BundleManager::selectLevel(int levelIndex) {
    // Comes first because the files of such a level may be absent or out of date, and loading them
    // would be reported as a failure.
    if (describeLevel(levelIndex).needsDownload) {
        engine::dispatch(kLevelNotReady);
        return false;
    }
    const LoadResult result = loadLevelConfigurations(levelIndex);
    // Kept apart from Failed: the version check returns before the definition or the assets are
    // loaded, so there is nothing to remove.
    if (result == LoadResult::Unsupported) {
        engine::dispatch(kUnsupportedLevelSelected);
        return false;
    }
    // The order of the two tests matters: after Failed the level data is gone, and
    // configureBonusGamesValues would dereference it.
    if (result == LoadResult::Failed || !configureBonusGamesValues(levelIndex)) {
        // What it read is damaged: a downloaded level is fetched again, and a shipped one says that it cannot open.
        m_levels.removeLevelData(levelIndex);
        m_levelAssets.removeLevelAssetData(levelIndex);
        engine::dispatch(kLevelFailedToOpen, levelIndex);
        return false;
    }

    // Has to come before the event, so that a listener asking for the current level's paths gets
    // those of the new level.
    m_player.enterLevel(levelIndex);
    engine::dispatch(kLevelSelected);
    return true;
}

BundleManager::LoadResult BundleManager::loadLevelConfigurations(int levelIndex) {
    const std::string folder = getLevelPathByIndex(levelIndex);
    const std::string definitionPath = getLevelDefinitionPath(levelIndex);
    AnalyticsHandler::postCrashlyticsCustomLog(fmt::format("Load level name is '{}'.", definitionPath));

    // A level whose data is already held skips both the missing-file report and the version check.
    if (!m_levels.isLevelDataLoaded(levelIndex)) {
        validateLevelConfigurationFile(definitionPath, levelIndex);
        if (needsNewerEngine(definitionPath))
            return LoadResult::Unsupported;
    }
    // Each step relies on the one before: getLevelData is dereferenced once load has succeeded,
    // and the assets are read after the reels have been found to match.
    if (m_levels.load(definitionPath, levelIndex) &&
        keepsItsReels(*m_levels.getLevelData(levelIndex), definitionPath) &&
        m_levelAssets.load(folder + "LevelAssetsConfig.json", levelIndex))
        return LoadResult::Loaded;

    // The definition may have loaded before a later step failed. Left in place, it would count as
    // loaded, and the next attempt would skip the version check.
    m_levels.removeLevelData(levelIndex);
    return LoadResult::Failed;
}

// Leaves a trace in the crash log and does not stop the load. An empty download folder, as in the
// listing used without a catalogue, is logged as a directory that does not exist.
void BundleManager::validateLevelConfigurationFile(const std::string& path, int levelIndex) const {
    if (engine::files().exists(path))
        return;
    const std::string folder = describeLevel(levelIndex).downloadFolder;
    const bool folderExists = !folder.empty() && engine::files().directoryExists(folder);
    AnalyticsHandler::postCrashlyticsCustomLog(
        folderExists ? fmt::format("Level {} JSON Crash: level directory exist", levelIndex)
                     : fmt::format("Level {} JSON Crash: level directory does not exist", levelIndex));
}

// Needs the level's data to be loaded, as the names of the bonus games come from it.
bool BundleManager::configureBonusGamesValues(int levelIndex) {
    return m_bonusGames.loadBonusGameLayers(getLevelPathByIndex(levelIndex),
                                            m_levels.getLevelData(levelIndex)->bonusGameNames, levelIndex);
}

void BundleManager::onLevelConfigPackageUpdate(const LevelBundleDownload& download) {
    if (!download.success)
        return;
    // The data in memory may come from the files that the download replaced, so the next selection
    // has to read them again. After a failed download it is kept.
    m_levels.removeLevelData(download.levelIndex);
    m_levelAssets.removeLevelAssetData(download.levelIndex);
}

void BundleManager::resetLevels() {
    m_levels.clear();
    m_levelAssets.clear();
}

void BundleManager::resetSearchingPaths() {
    // Goes by the remembered list, because the current level may have changed since and its paths
    // would no longer match those that were added.
    for (const std::string& path : m_levelSearchPaths)
        engine::files().removeSearchPath(path);
    engine::spriteFrames().purgeUnused();

    // For a shipped level 3 in "HD" these are "levels/level3/gfx/HD/", "levels/level3/sfx/" and
    // "levels/level3/".
    m_levelSearchPaths = {getCurrentLevelGfxPath(), getCurrentLevelSfxPath(), getCurrentLevelPath()};
    for (const std::string& path : m_levelSearchPaths)
        engine::files().addSearchPath(path);
}

engine::Node* BundleManager::getGridLayer() const {
    return engine::loadLayout(m_gridLayerCSBName);
}

LevelListing BundleManager::describeLevel(int levelIndex) const {
    // The default listing is local and needs no download, so without a catalogue selectLevel goes
    // straight to loading.
    return m_catalogue ? m_catalogue->describeLevel(levelIndex) : LevelListing{};
}

std::string BundleManager::getLevelPathByIndex(int levelIndex) const {
    const LevelListing listing = describeLevel(levelIndex);
    // File names are appended directly to this result, so a download folder must end with "/".
    return listing.isLocal ? localLevelPath(levelIndex) : listing.downloadFolder;
}

std::string BundleManager::getLevelGfxPathByIndex(int levelIndex) const {
    return getLevelPathByIndex(levelIndex) + getGfxPath() + "/";
}

std::string BundleManager::getLevelSfxPathByIndex(int levelIndex) const {
    return getLevelPathByIndex(levelIndex) + "sfx/";
}

// Does not ask the catalogue: a downloaded level also gets the folder it would have inside the
// app.
std::string BundleManager::getLocalLevelGfxPathByIndex(int levelIndex) const {
    return localLevelPath(levelIndex) + getGfxPath() + "/";
}

std::string BundleManager::getCurrentLevelPath() const {
    return getLevelPathByIndex(m_player.getCurrentLevel());
}

std::string BundleManager::getCurrentLevelGfxPath() const {
    return getLevelGfxPathByIndex(m_player.getCurrentLevel());
}

std::string BundleManager::getCurrentLevelSfxPath() const {
    return getLevelSfxPathByIndex(m_player.getCurrentLevel());
}

std::string BundleManager::getLevelButtonImagePath(int levelIndex) const {
    return describeLevel(levelIndex).buttonImagePath;
}

} // namespace zx
