#pragma once

#include "engine/base/Subscription.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace zx {

class BonusGamesManager;
class ILevelCatalogue;
class LevelAssetsManager;
class LevelManager;
class PlayerProgressManager;
struct LevelBundleDownload;
struct LevelData;
struct LevelListing;

// Turns a level index into files: finds the level's folder, loads its data, and points the search paths at it.
class BundleManager {
public:
    static constexpr const char* m_gridLayerCSBName = "GridLayer.csb";

    // The resolution folder is "HDR", "HD" or "SD".
    BundleManager(std::string resolutionFolder, LevelManager& levels, LevelAssetsManager& levelAssets,
                  PlayerProgressManager& player, BonusGamesManager& bonusGames);

    // Without one, every level counts as shipped with the app.
    void setLevelCatalogue(const ILevelCatalogue* catalogue) { m_catalogue = catalogue; }

    // Loads the level, makes it the player's current one and dispatches kLevelSelected. Otherwise gives false, with the
    // current level unchanged, and dispatches kLevelNotReady (it is still to be downloaded), kUnsupportedLevelSelected
    // (it needs a newer app) or kLevelFailedToOpen (a file that it reads is missing or damaged).
    bool selectLevel(int levelIndex);

    // Whether the definition asks for a newer app than this one. Asked before anything else of a level is read: a
    // level made for a newer app may be in a form that this one cannot read.
    static bool needsNewerEngine(const std::string& definitionPath);
    // Whether every mode of the level has the reels of its "Default", as the scene needs: it builds its reels once.
    // Logs the first that has not.
    static bool keepsItsReels(const LevelData& level, const std::string& definitionPath);

    // Forgets everything that was loaded.
    void resetLevels();

    // Puts the current level's folders on the search paths in place of the last level's.
    void resetSearchingPaths();

    // A new node tree of the current level's reels and cabinet.
    engine::Node* getGridLayer() const;

    // A level's folders, each with a final "/".
    std::string getLevelPathByIndex(int levelIndex) const;
    // The level's definition, in that folder.
    std::string getLevelDefinitionPath(int levelIndex) const {
        return getLevelPathByIndex(levelIndex) + "LevelConfig.json";
    }
    std::string getLevelGfxPathByIndex(int levelIndex) const;
    std::string getLevelSfxPathByIndex(int levelIndex) const;
    std::string getLocalLevelGfxPathByIndex(int levelIndex) const;
    std::string getCurrentLevelPath() const;
    std::string getCurrentLevelGfxPath() const;
    std::string getCurrentLevelSfxPath() const;

    std::string getGfxPath() const { return "gfx/" + m_resolutionFolder; }
    std::string getLevelButtonImagePath(int levelIndex) const;

private:
    enum class LoadResult { Loaded, Unsupported, Failed };

    LevelListing describeLevel(int levelIndex) const;
    LoadResult loadLevelConfigurations(int levelIndex);
    void validateLevelConfigurationFile(const std::string& path, int levelIndex) const;
    bool configureBonusGamesValues(int levelIndex);
    void onLevelConfigPackageUpdate(const LevelBundleDownload& download);

    std::string m_resolutionFolder;
    LevelManager& m_levels;
    LevelAssetsManager& m_levelAssets;
    PlayerProgressManager& m_player;
    BonusGamesManager& m_bonusGames;
    const ILevelCatalogue* m_catalogue = nullptr;
    std::vector<std::string> m_levelSearchPaths;
    engine::Subscription m_downloads;
};

} // namespace zx
