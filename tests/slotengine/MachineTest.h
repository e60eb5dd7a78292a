#pragma once

#include "core/common/CommonModule.h"
#include "core/common/Json.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "slotengine/level/LevelManager.h"
#include "slotengine/level/LevelParser.h"
#include "slotengine/meters/SimulatorMeterSerialiser.h"
#include "slotengine/modes/GameModeManager.h"
#include "slotengine/outcome/GameOutcomeStorage.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/spin/Spinner.h"
#include "slotengine/steering/PlayerTypeManager.h"
#include "slotengine/steering/RTPManager.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <map>

namespace zx {

// The machines of the shipped catalogue by id, with their names: every row but its "Coming Soon" card.
inline std::map<int, std::string> shippedMachines() {
    std::map<int, std::string> machines;
    const engine::Value catalogue = engine::readPropertyList("ModuleLevelConfigResources/Configs/LevelsConfig.plist");
    for (const engine::Value& row : catalogue["results"].asList()) {
        if (row["LevelName"].asString() != "Coming Soon")
            machines[row["level"].asInt()] = row["LevelName"].asString();
    }
    return machines;
}

// JSON written with ' for ", so that it fits in ordinary literals.
inline std::string json(std::string text) {
    std::ranges::replace(text, '\'', '"');
    return text;
}

// A tile that lands with `weights` in every mode. Its id is its one-letter name.
inline std::string tile(char name, std::string_view more = "", std::string_view weights = "1") {
    return fmt::format("{{'Name': '{}', 'ItemKey': {}, 'Probability': {{'Default': {}}}{}}}", name, int{name}, weights,
                       more);
}

inline std::string flags(std::string_view members) {
    return fmt::format(", 'ExtraFlags': {{'Default': {{{}}}}}", members);
}

// Pays `reward` for three, twice that for four and three times for five.
inline std::string pays(int reward, std::string_view algorithm = "LeftToRight") {
    return fmt::format(", 'Algorithm': '{}', 'PayTable': [{{'Count': 3, 'Reward': {}}}, {{'Count': 5, 'Reward': {}}}, "
                       "{{'Count': 4, 'Reward': {}}}]",
                       algorithm, reward, 3 * reward, 2 * reward);
}

inline std::string trigger(char tileName, std::string_view target, std::string_view algorithm, std::string_view rows,
                           int priority = 1) {
    return fmt::format("{{'CurrentMode': ['Default', 'Free'], 'ChangeGameModeTo': '{}', 'TransitionType': 'Direct', "
                       "'Priority': {}, 'Tile': '{}', 'Algorithm': '{}', 'Rule': [{}]}}",
                       target, priority, tileName, algorithm, rows);
}

inline constexpr const char* kThreeOrMore = "{'Count': 3, 'ActionProperties': {}}";

// A level definition; by default five reels of three rows with the middle line.
struct Definition {
    std::string defaultProperties;
    std::string rows = "[3, 3, 3, 3, 3]";
    std::string lines = "[1, 1, 1, 1, 1]";
    std::vector<std::string> tiles = {tile('.')};
    std::vector<std::string> triggers;
    std::string groups;

    std::string text() const {
        return json(fmt::format("{{'MinEngineVersion': '1.0', 'RewardMultiplier': 1.5, 'GameModes': ["
                                "{{'Name': 'Default', 'Properties': {{{}}}}}, "
                                "{{'Name': 'Free', 'Properties': {{'FreeSpinCount': 3, 'Multiplier': [2]}}}}, "
                                "{{'Name': 'Bonus', 'Properties': {{'BonusGame': 'PickAnObject'}}}}], "
                                "'RowCountsPerReel': {{'Default': {}}}, 'Winlines': {{'Default': [{}]}}, "
                                "'WinGroupPayouts': [{}], 'Tiles': [{}], 'Triggers': [{}]}}",
                                defaultProperties, rows, lines, groups, fmt::join(tiles, ", "),
                                fmt::join(triggers, ", ")));
    }
};

// The text of a definition with one of its pieces written otherwise.
inline std::string withPiece(std::string text, std::string_view good, std::string_view bad) {
    text.replace(text.find(json(std::string(good))), good.size(), json(std::string(bad)));
    return text;
}

// In the data folder, beside the definitions that tests write there: the prizes of the bonus game that every
// definition names.
inline void writeBonusGame() {
    engine::files().write(engine::files().writablePath() + "PickAnObject.json",
                          json("{'BetMultipliers': [2, 4, 6, 8, 10]}"));
}

// The slot engine put together as in the game, for a new player.
class MachineTest : public testing_support::EngineTest {
protected:
    static constexpr std::int64_t kBet = 1000;

    MachineTest() { writeBonusGame(); }

    void open(const Definition& definition) { openFile(writeFile("LevelConfig.json", definition.text())); }

    void openFile(const std::string& path) {
        levels.clear();
        if (!levels.load(path, 0))
            throw std::runtime_error("the definition was refused: " + takeErrors().front());
        modes.setLevelData(levels.getLevelData(0));
    }

    // Makes today the day of installation.
    static void installApp() {
        engine::files().addSearchPath("gfx/SD");
        CommonModule::getInstance()->initialize();
    }

    void spin(RigType rig = RigType::None, float rewardMultiplier = 1.0f) {
        outcome.spinIsStarting(kBet, false);
        spinner.spin(rewardMultiplier, rig);
    }

    const SlotTile* tileNamed(char name) const {
        return &*std::ranges::find(modes.getCurrentTiles(), name, &SlotTile::id);
    }

    // From rows of tile names, top first: "AAB../...../.....".
    SlotGrid gridOf(std::string_view picture) const {
        SlotGrid grid;
        grid.configure(modes.getCurrentRowCounts());
        TilePosition position;
        for (const char name : picture) {
            if (name != '/')
                grid.setSlotTile(tileNamed(name), position);
            position = name == '/' ? TilePosition{0, position.row + 1} : TilePosition{position.reel + 1, position.row};
        }
        return grid;
    }

    static std::string pictureOf(const SlotGrid& grid) {
        std::string picture;
        for (int row = 0; row < grid.getMaxRows(); ++row) {
            for (int reel = 0; reel < grid.getReelsCount(); ++reel)
                picture += grid.getSlotTile({reel, row})->name.front();
            picture += '/';
        }
        picture.pop_back();
        return picture;
    }

    GameSettingsManager settings;
    PlayerProgressManager player{settings, nullptr, false};
    PlayerTypeManager playerType{player};
    LevelParser parser;
    LevelManager levels{parser};
    RTPManager rtp{playerType, player, levels};
    GameModeManager modes;
    GameOutcomeStorage outcome{rtp};
    SimulatorMeterSerialiser meters;
    Spinner spinner{modes, outcome, meters, true};
};

} // namespace zx
