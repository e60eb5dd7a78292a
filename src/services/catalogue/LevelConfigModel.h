#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Value;
}

namespace zx {

// How a level's button is dressed. Every name stands for a node of the button's layout.
struct LevelPartsModel {
    // Has the members "name" and "delay".
    using AnimatedPart = std::map<std::string, std::string>;
    // Red, green and blue, as decimal texts.
    using Colors = std::map<std::string, std::vector<std::string>>;

    // The number in the names of the button's layouts.
    int designId = 0;
    std::vector<std::string> partNames;
    Colors partColors;
    std::vector<AnimatedPart> animatedParts;
};

// One row of the catalogue.
struct LevelConfigModel {
    // The addresses are those for the resolution ("HDR", "HD" or "SD") and for this platform.
    static LevelConfigModel fromRow(const engine::Value& row, std::string_view resolutionName);

    // Reads a parts-info file. What the file does not mention stays as it was.
    void setPartsInfo(const std::string& path);
    // Listed, but with nothing to download yet.
    bool isComingSoon() const;

    int levelId = 0;
    // The order in the lobby.
    int levelIndex = 0;
    std::string levelName;
    std::string platform;
    std::string minEngineVersion;

    // Locks
    int unlockGems = 0;
    int unlockStars = 0;
    int daysPostInstall = 0;
    bool hasDayStreak = false;
    bool daysConsecutive = false;
    int unlockDays = 0;
    // How often in a day the streak's popup may show.
    int unlockPopupLimit = 0;
    int unlockNotificationMinutes = 60;

    // Content
    // It ships with the app.
    bool resourceLocal = false;
    bool jackpotEnabled = false;
    int bundleVersion = 0;
    // Serves as the version of the button and of the jackpot file.
    std::string updatedAt;
    std::string buttonUrl;
    std::string partsUrl;
    std::string gfxBundleUrl;
    std::string commonBundleUrl;
    std::string sfxBundleUrl;
    std::string jackpotUrl;
    LevelPartsModel parts;
};

// By level id.
using LevelRows = std::map<int, std::shared_ptr<LevelConfigModel>>;

namespace LevelConfigHelper {
// Whether a level's second row takes the place of its first: a row for this platform beats one for all.
bool shouldLevelConfigModelBeUpdated(std::string_view heldPlatform, std::string_view newPlatform);
} // namespace LevelConfigHelper

} // namespace zx
