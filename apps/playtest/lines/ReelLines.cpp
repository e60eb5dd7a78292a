// Loading a machine's reels, so that a script meets the outcome that it wants whatever the seed draws.

#include "Playthrough.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/graph/Stage.h"
#include "scene/GameScene.h"
#include "scene/LevelServices.h"
#include "slotengine/level/LevelManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/simulation/SimulatedMachine.h"

namespace playtest {
namespace {

using namespace engine;

constexpr const char* kPaidMode = "Default";

// How often a list of ids, such as "1,10,10", has this one.
int timesListed(const std::string& ids, int id) {
    const std::string list = fmt::format(",{},", ids);
    const std::string entry = fmt::format(",{},", id);
    int count = 0;
    for (std::size_t at = list.find(entry); at != std::string::npos; at = list.find(entry, at + 1))
        ++count;
    return count;
}

void setPaidWeights(Value& definition, const Arguments& reels) {
    for (Value& tile : definition.map()["Tiles"].list()) {
        ValueMap& weights = tile.map()["Probability"].map();
        // The other modes would inherit the change.
        for (const Value& mode : definition["GameModes"].asList())
            weights.try_emplace(mode["Name"].asString(), weights[kPaidMode]);

        ValueList byReel;
        for (std::size_t reel = 0; reel < reels.size(); ++reel)
            byReel.emplace_back(timesListed(reels[reel], tile["ItemKey"].asInt()));
        weights[kPaidMode] = std::move(byReel);
    }
}

void loadReels(Playthrough& play, const Arguments& reels) {
    const auto* scene = dynamic_cast<const zx::GameScene*>(stage().runningScene());
    if (!scene)
        throw Failure("no level is open");
    const int level = scene->getServices().player.getCurrentLevel();
    Value definition = readJsonValue(zx::SimulatedMachine::getDefinitionPath(level)).value_or(Value());
    setPaidWeights(definition, reels);
    const std::string path = files().writablePath() + "LoadedReels.json";
    files().write(path, toJson(definition));

    // A level only reads the definitions; the game keeps this one until the process ends.
    auto& levels = const_cast<zx::LevelManager&>(scene->getServices().levels);
    levels.removeLevelData(level);
    if (!levels.load(path, level))
        throw Failure("the machine cannot have these reels");

    const Call reopen({"level", std::to_string(level)});
    reopen.command->run(play, reopen.arguments);
}

const Commands commands{{"reels IDS IDS IDS [IDS] [IDS]", loadReels}};

} // namespace
} // namespace playtest
