// Feeds libFuzzer's inputs to whatever reads outside data. FUZZ_TARGET names the reader, FUZZ_DATA a scratch folder.

#include "app/EntryPoint.h"
#include "core/common/Json.h"
#include "core/common/Unpacker.h"
#include "core/config/ParseModuleUtils.h"
#include "core/config/RemoteClass.h"
#include "engine/animation/Layout.h"
#include "engine/base/Clock.h"
#include "engine/bridge/Bridge.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/graph/Stage.h"
#include "host/Host.h"
#include "slotengine/level/LevelManager.h"
#include "slotengine/level/LevelParser.h"
#include "slotengine/level/assets/LevelAssetsManager.h"
#include "slotengine/meters/SimulatorMeterSerialiser.h"
#include "slotengine/modes/GameModeManager.h"
#include "slotengine/outcome/GameOutcomeStorage.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/spin/Spinner.h"
#include "slotengine/steering/PlayerTypeManager.h"
#include "slotengine/steering/RTPManager.h"

#include <cstdlib>
#include <map>

namespace {

using namespace engine;
using namespace zx;

// Set once by LLVMFuzzerInitialize, before the first input is read, and shared by all runs after
// it. step() dereferences it without a check.
host::Host* s_host = nullptr;

void step(int count) {
    for (int i = 0; i < count; ++i)
        s_host->step();
}

// The path is the same for each input, so the file of one input overwrites that of the last, and
// whatever caches by path must be cleared before it reads again.
std::string save(std::string_view bytes) {
    const std::string path = files().writablePath() + "input";
    files().write(path, bytes);
    return path;
}

// A definition that is accepted must also be safe to play.
void levelDefinition(std::string_view input) {
    const LevelParser parser;
    auto level = parser.parseLevelData(Json::parse(input, "input"));
    if (!level)
        return;
    // Built once for all inputs. The objects below are made anew for each, so what one definition
    // leaves in them does not reach the next.
    static const GameSettingsManager settings;
    const PlayerProgressManager player(settings, nullptr, false);
    const PlayerTypeManager playerType(player);
    const LevelManager levels(parser);
    const RTPManager rtp(playerType, player, levels);
    GameOutcomeStorage outcome(rtp);
    GameModeManager modes;
    SimulatorMeterSerialiser meters;
    Spinner spinner(modes, outcome, meters, true);
    modes.setLevelData(std::make_shared<LevelData>(std::move(*level)));
    // The third spin is rigged to trigger, and its transitions are processed before the two
    // unrigged spins that follow, so that a mode entered that way is played as well.
    for (const RigType rig : {RigType::None, RigType::Win, RigType::Trigger, RigType::None, RigType::None}) {
        outcome.spinIsStarting(player.getPlayerCurrentBet(), false);
        spinner.spin(1.1F, rig);
        modes.addTriggerTransitions(spinner.getTriggerTransitions());
        modes.processNextTriggerTransition();
    }
}

void levelAssets(std::string_view input) {
    LevelAssetsManager(GameplaySettingsData()).load(save(input), 0);
}

void propertyList(std::string_view input) {
    parsePropertyList(input);
}

void layout(std::string_view input) {
    const std::string path = save(input);
    // save() returns the same path each time: without the clearing, a layout cached from an
    // earlier input could be played in place of this one.
    clearLayoutCache();
    if (Node* root = loadScreenLayout(path)) {
        stage().overlay().addChild(root);
        runTimeline(root, path)->playAll(Playback::Loop);
        step(3);
        // Taken off again, so that the next input finds the overlay without it.
        root->removeFromParent();
    }
}

void archive(std::string_view input) {
    const std::string folder = files().writablePath() + "unpacked/";
    unpackArchive(input, folder);
    files().removeDirectory(folder);
}

// The way of every class: into a value, through the cache, and to the row for this platform.
void backendReply(std::string_view input) {
    const std::string cache = files().writablePath() + "cache.plist";
    // A reply that is no map, or that could not be written, stops here. Otherwise the cache file
    // of an earlier input would be read in its place.
    if (const Value reply = ParseModuleUtils::convertDocumentToCObject(input);
        reply.isMap() && writePropertyList(cache, reply))
        rowForPlatform(readPropertyList(cache)["results"].asList());
}

void bridgeReply(std::string_view input) {
    bridge().receive(input);
    step(1);
}

struct Target {
    void (*read)(std::string_view input);
    // True for the two readers that step the host, layout and bridge. The others are spared the
    // launch.
    bool needsGame = false;
};

Target s_target;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::map<std::string_view, Target> targets{
        {"level", {levelDefinition}},    {"level-assets", {levelAssets}}, {"plist", {propertyList}},
        {"layout", {layout, true}},      {"archive", {archive}},          {"backend", {backendReply}},
        {"bridge", {bridgeReply, true}},
    };
    // FUZZ_TARGET must be one of the names above: at() throws on another.
    s_target = targets.at(std::getenv("FUZZ_TARGET"));
    // With a fixed seed an input that fails can be replayed with the same random draws. It comes
    // before the host and the application, which may draw too.
    fixSeeds(1);
    s_host = new host::Host({.dataFolder = std::getenv("FUZZ_DATA"), .offline = true});
    if (s_target.needsGame) {
        s_host->launch(createApplication());
        step(60);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    s_target.read({data, size});
    // Done after each input, so that what a reader has let go of does not pile up over a long run.
    Object::collectGarbage();
    return 0;
}
