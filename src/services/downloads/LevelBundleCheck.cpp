/*
 * Walks a level's files from its definition outwards, following each name to a file that must
 * exist and read, and gives up at the first fault. The machine's layout comes first, then the
 * looks, the grid and the pay table; layouts, skeletons, sheets and particles call one another as
 * they nest. Sheets read on the way fill m_frames, where the later steps look for pictures, so the
 * order of the steps matters. Meanwhile m_budget gathers what the machine costs and m_stamp the
 * state of what was read, for LevelBundleStamp::holds() to compare later. Nothing resets these
 * members, so one object serves one run.
 */
#include "services/downloads/LevelBundleCheck.h"

#include "core/common/Json.h"
#include "engine/animation/Layout.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/animation/TimelineData.h"
#include "engine/audio/OggClip.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/PropertyList.h"
#include "engine/files/ReadBounds.h"
#include "engine/graph/ParticleRecipe.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SheetFrames.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "services/catalogue/LevelFiles.h"
#include "services/catalogue/ReelCells.h"
#include "services/catalogue/ReelLights.h"
#include "slotengine/bonus/BonusGamesManager.h"
#include "slotengine/level/BundleManager.h"
#include "slotengine/level/GameMode.h"
#include "slotengine/level/LevelParser.h"
#include "slotengine/level/PayTableData.h"
#include "slotengine/level/Trigger.h"
#include "slotengine/level/assets/LevelAssetsParser.h"
#include "slotengine/modes/TriggerTransition.h"

#include <fmt/format.h>

namespace zx {
namespace {

using engine::files;

constexpr const char* kLooksName = "LevelAssetsConfig.json";
constexpr const char* kMachineLayout = "GridLayer.csb";
constexpr std::string_view kSoundEnding = ".ogg";

using Total = engine::Budget::Total;
// What a layout may hold of timelines, and the property of their tracks that shows frames by name.
constexpr const char* kTimelines[] = {"timeline", "ambient", "intro"};
constexpr std::string_view kShownFrame = "image";

// The members of a layout's node that name a sprite frame or a picture file.
constexpr std::string_view kPictureKeys[] = {"image", "pressed", "disabled", "selectedImage", "bar", "thumb"};

// A sound is named without its file's ending, or with another one, and the game plays the Ogg file of that name.
std::string soundFileName(std::string_view name) {
    // "spin" and "spin.wav" both become "spin.ogg", while "spin.ogg" is kept as it is.
    const std::string ending = engine::fileExtension(name);
    if (ending == kSoundEnding)
        return std::string(name);
    return fmt::format("{}{}", ending.empty() ? name : name.substr(0, name.find(ending)), kSoundEnding);
}

// The description of a node's child of that name, as Node::child finds it among the built ones; null when there is
// none.
const engine::Value* describedChild(const engine::Value* node, std::string_view name) {
    // Null in gives null out, so that look-ups can be chained through a layer that the layout
    // lacks.
    if (!node)
        return nullptr;
    const engine::ValueList& children = (*node)["children"].asList();
    const auto found =
        std::ranges::find_if(children, [name](const engine::Value& child) { return child["name"].asString() == name; });
    // Points into the layout's own list, so it is good only while that layout's Value lives.
    return found == children.end() ? nullptr : &*found;
}

std::string damaged(std::string_view why) {
    return fmt::format("is damaged ({})", why);
}

} // namespace

// The second member is built from m_folder and not from the parameter, which has been moved from
// by then; this needs m_folder declared before m_gfxFolder. With "levels/7/" and "HD" it becomes
// "levels/7/gfx/HD/".
LevelBundleCheck::LevelBundleCheck(std::string folder, std::string resolutionName)
    : m_folder(std::move(folder)), m_gfxFolder(fmt::format("{}gfx/{}/", m_folder, resolutionName)) {}

bool LevelBundleCheck::isWhole() {
    // Stamped even if no file is read from them: a file added to one of them later could answer a
    // name before the game's own files do.
    for (const std::string& folder : {m_folder, m_gfxFolder, m_folder + "sfx/"})
        noteRead(folder);
    // Asked first, as opening the level does: a level for a newer app may be in a form that this one cannot read, and
    // opening it shows the update notice.
    const std::string definition = noteRead(m_folder + LevelFiles::kDefinitionName);
    // Returns before anything is charged or followed, so the stamp of such a level covers its
    // definition and the folders alone.
    if (BundleManager::needsNewerEngine(definition))
        return true;
    // The parser logs what it finds wrong, and what it mends, which opening the level would log again.
    const Json definitionFile = Json::load(definition);
    const std::optional<LevelData> level = LevelParser().parseLevelData(definitionFile);
    if (!level || !definitionFile.isWhole() || !BundleManager::keepsItsReels(*level, definition) ||
        !readsBonusGames(*level))
        return false;
    // Another level's folder on the search paths may have a file of that name.
    const std::string machine = m_gfxFolder + kMachineLayout;
    if (!files().exists(machine))
        return fault(machine, LevelFiles::kDefinitionName, "is missing");
    // Counts what the layout builds, with all that it nests; checkLayout adds to it and never sets
    // it, so it has to start at zero.
    std::size_t nodes = 0;
    if (!checkLayout(kMachineLayout, LevelFiles::kDefinitionName, nodes))
        return false;
    // Zero particles came before, since this is the first layout to be checked.
    chargeBuilt(kMachineLayout, nodes, 0);
    // The looks go before the grid because their skeletons' sheets add frames that the symbols'
    // pictures may come from. The budget is asked last, when everything has been charged to it.
    return readsLooks(*level) && readsGrid(*level) && readsPayTable() && isWithinBudget();
}

bool LevelBundleCheck::readsPayTable() {
    noteRead(m_folder + PayTableData::kTextsName);
    // As the pay table reads it; it logs what it finds wrong.
    const std::optional<PayTableData> table = PayTableData::load(m_folder, 1);
    if (!table)
        return false;
    const auto nodesOf = [this](std::string_view layout) {
        std::string unread;
        const std::optional<engine::Value> document = engine::loadJsonValue(find(layout), unread);
        // A card or cell layout that cannot be read counts as no nodes here and is not reported as
        // a fault.
        return document ? engine::countNodes((*document)["root"]) : 0;
    };
    // The table's nodes are charged under the path of its texts, as they belong to no single
    // layout: pageNodes works them out from the sizes of one symbol card and one bullet cell.
    m_budget.chargeOnce(Total::Nodes, m_folder + PayTableData::kTextsName,
                        static_cast<double>(table->pageNodes(nodesOf(PayTableData::kSymbolCardLayout),
                                                             nodesOf(PayTableData::kBulletCellLayout))));
    return true;
}

void LevelBundleCheck::chargeBuilt(std::string_view name, std::size_t nodes, std::size_t emittedBefore) {
    const std::string path = find(name);
    m_budget.chargeOnce(Total::Nodes, path, static_cast<double>(nodes));
    // m_emitted is a running total over the whole check, so the difference is this file's share:
    // 120 before it and 150 after it charge 30.
    m_budget.chargeOnce(Total::Particles, path, static_cast<double>(m_emitted - emittedBefore));
}

bool LevelBundleCheck::isWithinBudget() const {
    const std::optional<std::string> overrun = m_budget.overrun();
    if (!overrun)
        return true;
    engine::log::error("{}: {}; the machine is not whole", m_folder, *overrun);
    return false;
}

// Works on the machine's layout twice over: as built nodes, which ReelCells and ReelLights
// measure, and as the description they were built from, which still tells the file that a node
// nests. Relies on isWhole() having checked the layout and the looks, whose sheets give the
// symbols' frames and sizes.
bool LevelBundleCheck::readsGrid(const LevelData& level) {
    const std::string path = m_gfxFolder + kMachineLayout;
    std::string why;
    const std::optional<engine::Value> layout = engine::loadJsonValue(path, why);
    if (!layout)
        return fault(path, LevelFiles::kDefinitionName, damaged(why));
    // As opening the machine lays it out, in whichever of its modes it opens.
    const engine::Ref<engine::Node> shape(engine::buildShape((*layout)["root"], kMachineLayout));
    for (const auto& [name, mode] : level.gameModes) {
        if (!checkTilePictures(mode.tiles))
            return false;
        const SlotTile* tile = ReelCells::singleHighTile(mode.tiles);
        // The size of a symbol one cell high helps to measure the cells; a mode without such a
        // tile passes an empty size and leaves it to ReelCells to decide whether it can do
        // without.
        const engine::Size picture = tile ? frameSize(ReelCells::pictureName({.tile = tile})) : engine::Size{};
        if (!ReelCells::measure(shape->child("slotgrid"), mode.rowCounts ? *mode.rowCounts : RowCounts{}, picture,
                                GameMode(name, mode.defaultProperties).hasEmptySpace(), why))
            return fault(path, LevelFiles::kDefinitionName, fmt::format("in the mode \"{}\", {}", name, why));
    }
    // The reels' lights, for the reels of its paid game: every mode keeps them.
    const engine::Node* lights = shape->child(ReelLights::kLayerName);
    // Follows the same path through the description as `lights` does through the nodes, so that a
    // reel's child can be matched by name to the file that it nests.
    const engine::Value* lightsDescription = describedChild(&(*layout)["root"], ReelLights::kLayerName);
    const auto& paid = level.gameModes.at(GameMode::m_defaultGameModeName);
    for (const ReelLights::Kind kind :
         {ReelLights::Idle, ReelLights::ReelSpin, ReelLights::ReelStop, ReelLights::Win}) {
        const std::string_view layerName = ReelLights::kNames[kind].layer;
        const engine::Node* layer = lights ? lights->child(layerName) : nullptr;
        const engine::Value* layerDescription = describedChild(lightsDescription, layerName);
        // As the grid plays it: the timeline of the layout that the child nests.
        const auto playsAnimation = [&](const engine::Node& child, std::string_view animation) {
            const engine::Value* reel = describedChild(layerDescription, child.name());
            std::string unread;
            const std::optional<engine::Value> nested =
                reel ? engine::loadJsonValue(find((*reel)["file"].asString()), unread) : std::nullopt;
            // `nested` is tested before it is dereferenced. A reel whose file is not named or
            // cannot be read thus plays no animation, and ReelLights::fault reports it as lacking
            // one.
            return engine::isNestedShape(child) && nested &&
                   engine::TimelineData::parse((*nested)["timeline"], "")->sections.contains(animation);
        };
        // One entry of rowCounts stands for one reel, so {3, 3, 3, 3, 3} asks for five lights.
        // Without row counts there are no reels to light.
        const int reels = paid.rowCounts ? static_cast<int>(paid.rowCounts->size()) : 0;
        // Lights are optional: a machine without the whole layer, or without the layer of this
        // kind, passes. The local `fault` hides the method of that name, hence `this->` below.
        if (const std::optional<std::string> fault =
                layer ? ReelLights::fault(*layer, kind, reels, playsAnimation) : std::nullopt)
            return this->fault(path, LevelFiles::kDefinitionName, *fault);
    }
    return true;
}

bool LevelBundleCheck::checkTilePictures(const std::vector<SlotTile>& tiles) {
    for (const SlotTile& tile : tiles) {
        // A tile that does not show its own picture needs none, so it is passed over and not
        // reported.
        if (!ReelCells::showsItsPicture(tile))
            continue;
        // Each height that it may stand, with each multiplier that it may bear.
        const std::vector<int>* stacks = tile.flags.getStackHeights();
        const std::vector<int> heights = stacks ? *stacks : std::vector<int>{1};
        // Starts with 1, so the picture without a multiplier is needed even for a tile that can
        // bear one. A tile with heights 1, 2 and 3 and multipliers 2 and 5 needs 3 x 3 = 9
        // pictures.
        std::vector<int> multipliers{1};
        if (tile.flags.multiplier) {
            for (const auto& [value, percent] : tile.flags.multiplier->percentByValue)
                multipliers.push_back(value);
        }
        for (const int height : heights) {
            for (const int multiplier : multipliers) {
                const SimulationTile shown{.tile = &tile, .height = height, .multiplier = multiplier};
                if (!checkPicture(ReelCells::pictureName(shown), LevelFiles::kDefinitionName))
                    return false;
            }
        }
    }
    return true;
}

engine::Size LevelBundleCheck::frameSize(std::string_view frame) const {
    // The level's own sheets come before the game's, the same order as in checkPicture, so that
    // the size belongs to the picture that was accepted.
    if (const auto found = m_frames.find(frame); found != m_frames.end())
        return found->second;
    const engine::FrameRef game = engine::spriteFrames().find(frame);
    return game ? game->size : engine::Size{};
}

bool LevelBundleCheck::readsBonusGames(const LevelData& level) {
    for (const std::string& name : level.bonusGameNames) {
        // Stamped before the loader below reads them. A name without a path has nothing to stamp
        // and is left for the loader to judge.
        if (const std::string path = BonusGamesManager::filePath(m_folder, name); !path.empty())
            noteRead(path);
    }
    // As opening the level reads them; it logs what it finds wrong.
    return BonusGamesManager().loadBonusGameLayers(m_folder, level.bonusGameNames, 0);
}

// Parses the looks, then follows their names by kind. Skeletons go before the pictures, because
// checkPicture accepts a frame of any sheet read so far when no layout is open, and the skeletons'
// sheets are among those.
bool LevelBundleCheck::readsLooks(const LevelData& level) {
    const Json looksFile = Json::load(noteRead(m_folder + kLooksName));
    const std::optional<LevelAssetsData> looks = LevelAssetsParser::parseLevelAssetsData(looksFile, {});
    if (!looks || !looksFile.isWhole() || !checkPickCards(level, looks->gameModeOptions))
        return false;
    std::vector<std::string> skeletons = looks->preloadSpineAnimations;
    for (const auto& [tile, views] : looks->tileViews)
        std::ranges::copy(views.getSpineAnimationNames(), std::back_inserter(skeletons));
    if (!looks->tensionSequenceFile.empty())
        skeletons.push_back(looks->tensionSequenceFile);
    for (const std::string& skeleton : skeletons) {
        std::size_t nodes = 0;
        // Taken anew for each skeleton, so that chargeBuilt gets only the particles of this one.
        // Several tiles may name the same skeleton; checkLayout then answers from what it kept of
        // the figure.
        const std::size_t emitted = m_emitted;
        if (!skeleton.empty() && !checkSkeleton(skeleton, kLooksName, nodes))
            return false;
        if (!skeleton.empty())
            chargeBuilt(fmt::format("{}.json", skeleton), nodes, emitted);
    }
    for (const auto& [mode, view] : looks->gameModeViews) {
        if (!view.reelBg.empty() && !checkPicture(view.reelBg, kLooksName))
            return false;
    }
    for (const auto& [tile, options] : looks->gameModeOptions) {
        for (const auto& [mode, option] : options) {
            if (!option.imageName.empty() && !checkPicture(option.imageName, kLooksName))
                return false;
        }
    }
    for (const auto* sounds : {&looks->preloadSfx, &looks->preloadMusic}) {
        for (const std::string& sound : *sounds) {
            if (!sound.empty() && !checkSound(sound, kLooksName))
                return false;
        }
    }
    return true;
}

// Follows both ways into a pick, the triggers of each mode and the exit points of its meters, and
// asks for a card for every mode on offer. The text in `why` comes from findGameModeOption, the
// look-up that reports a missing card.
bool LevelBundleCheck::checkPickCards(const LevelData& level, const GameModeOptions& cards) {
    // As the pick finds them: by the tile that started it, and a meter's by none.
    const auto hasCards = [&](const TransitionStyle& style, int tileId) {
        // Other transitions, and a pick that lists no modes, need no cards.
        if (style.transitionType != TransitionType::PickAGameModePopup || !style.gameModeOptions)
            return true;
        for (const std::string& mode : *style.gameModeOptions) {
            std::string why;
            if (!findGameModeOption(cards, tileId, mode, why))
                return fault(m_folder + kLooksName, LevelFiles::kDefinitionName, why);
        }
        return true;
    };
    for (const auto& [name, mode] : level.gameModes) {
        for (const Trigger& trigger : mode.triggers) {
            if (!hasCards(trigger, trigger.tileId))
                return false;
        }
        const auto* meters = findProperty<MetersProperty>(mode.defaultProperties);
        // The conditional makes a vector of its own, a copy that the loop keeps alive to its end;
        // a mode without meters gives an empty one and the loop does nothing.
        for (const Meter& meter : meters && meters->meters ? *meters->meters : std::vector<Meter>{}) {
            for (const MeterExitPoint& exit : meter.exitPoints) {
                // A meter is started by no tile, so the card is looked up under the tile id that a
                // fresh TriggerTransition holds.
                if (!hasCards(exit, TriggerTransition{}.tileId))
                    return false;
            }
        }
    }
    return true;
}

bool LevelBundleCheck::checkSound(std::string_view name, std::string_view namedBy) {
    const std::string fileName = soundFileName(name);
    const std::string path = find(fileName);
    if (path.empty())
        return fault(fileName, namedBy, "is missing");
    // Keyed by the path found and not by the name, so "spin" and "spin.wav" are read and charged
    // as one sound.
    if (m_checked.contains(path))
        return true;
    const std::optional<engine::OggClip> clip = engine::OggClip::load(noteRead(path));
    if (!clip)
        return fault(path, namedBy, "is not a whole sound within the bounds");
    m_budget.chargeOnce(Total::SoundSeconds, path, clip->seconds);
    m_checked.insert(path);
    return true;
}

// Finds, reads and bounds one layout, then follows what it names through checkNode, which comes
// back here for a nested layout. The result is kept by path, so a layout nested in many places is
// read once but counted each time.
bool LevelBundleCheck::checkLayout(std::string_view name, std::string_view namedBy, std::size_t& nodes) {
    const std::string path = find(name);
    if (path.empty())
        return fault(name, namedBy, "is missing");
    // Opening it would be refused.
    if (m_opening.contains(path))
        return fault(path, namedBy, "contains itself");
    // A layout of 10 nodes that is nested three times adds 30, as the game builds it three times;
    // its particles add up likewise.
    if (m_checked.contains(path)) {
        nodes += m_nodes[path];
        m_emitted += m_emittedBy[path];
        return true;
    }
    std::string why;
    const std::optional<engine::Value> layout = engine::loadJsonValue(noteRead(path), why);
    if (!layout)
        return fault(path, namedBy, damaged(why));
    if (const std::optional<std::string> overBounds = engine::layoutFault(*layout))
        return fault(path, namedBy, damaged(*overBounds));
    for (const char* timeline : kTimelines) {
        if (const std::optional<std::string> why = engine::TimelineData::fault((*layout)[timeline]))
            return fault(path, namedBy, *why);
    }
    // As the game builds it: with the layouts and skeletons that it nests, each time that it names them, and with the
    // frames of its own sheets and of those that the files nesting it loaded first.
    m_budget.chargeOnce(Total::TimelineEntries, path, static_cast<double>(engine::timelineEntries(*layout)));
    // Counted apart from `nodes`, which already holds what the nesting layout has built, so that
    // the bound and m_nodes concern this layout and what it nests.
    std::size_t built = 0;
    const std::size_t emitted = m_emitted;
    const std::size_t scope = m_scope.size();
    // Until it is erased below, a nested layout that names this path is refused, which is what
    // ends a circle such as A nests B nests A. While the set is not empty, checkPicture also takes
    // frames only from the sheets in m_scope.
    m_opening.insert(path);
    // Sheets first: they put into m_scope the frames that the nodes and the timelines are then
    // checked against.
    const bool isWhole = checkSheets((*layout)["sheets"], engine::folderOf(path), name) &&
                         checkNode((*layout)["root"], name, built) && checkShownFrames(*layout, name);
    m_opening.erase(path);
    // Drops the sheets that this layout loaded, so that one checked after it cannot lean on them.
    // With 2 in scope before and 3 of its own, what it nests sees 5, and its neighbour sees 2
    // again.
    m_scope.resize(scope);
    if (!isWhole)
        return false;
    m_checked.insert(path);
    // Nested layouts count too, so a few small files that nest one another many times can pass the
    // bound together.
    if (built > engine::bounds::kLayoutNodes)
        return fault(
            path, namedBy,
            damaged(fmt::format("builds more than {} nodes, with what it nests", engine::bounds::kLayoutNodes)));
    // Kept for the next time that the layout is named, and added to the count of whatever nests
    // it.
    nodes += m_nodes[path] = built;
    m_emittedBy[path] = m_emitted - emitted;
    return true;
}

// Counts the node, checks its own members and its pictures, then the file that it nests, its
// stencil and its children, each through this method again or the check for its kind. The layout
// serves as both file and namer in a fault, since a node has no file of its own.
bool LevelBundleCheck::checkNode(const engine::Value& node, std::string_view layout, std::size_t& nodes) {
    ++nodes;
    if (const std::optional<std::string> why = engine::nodeFault(node))
        return fault(layout, layout, *why);
    for (const std::string_view key : kPictureKeys) {
        // A member that is absent or is not text names no picture and is passed over.
        if (node[std::string(key)].isText() && !checkPicture(node[std::string(key)].asString(), layout))
            return false;
    }
    const std::string type = node["type"].asString();
    const std::string file = node["file"].asString();
    if ((type == "layout" && !checkLayout(file, layout, nodes)) ||
        (type == "skeleton" && !checkSkeleton(file, layout, nodes)) ||
        (type == "particles" && !checkParticles(file, layout)))
        return false;
    // A stencil is a node of its own outside the list of children, so the loop below would miss
    // it, its pictures and its count.
    if (node["stencil"].isMap() && !checkNode(node["stencil"], layout, nodes))
        return false;
    for (const engine::Value& child : node["children"].asList()) {
        if (!checkNode(child, layout, nodes))
            return false;
    }
    return true;
}

bool LevelBundleCheck::checkShownFrames(const engine::Value& layout, std::string_view name) {
    for (const char* timeline : kTimelines) {
        for (const engine::Value& track : layout[timeline]["tracks"].asList()) {
            if (track["property"].asString() != kShownFrame)
                continue;
            for (const engine::Value& key : track["keys"].asList()) {
                // The second entry of a key is the name of the frame shown. It is checked like a
                // node's picture, so a frame that appears only halfway through an animation is
                // found missing here and not at play.
                if (!checkPicture(key.at(1).asString(), name))
                    return false;
            }
        }
    }
    return true;
}

bool LevelBundleCheck::checkSheets(const engine::Value& names, const std::string& beside, std::string_view namedBy) {
    for (const engine::Value& name : names.asList()) {
        // As the layout loads them: beside it first.
        const std::string besidePath = beside + name.asString();
        const std::string path = files().exists(besidePath) ? besidePath : find(name.asString());
        if (path.empty())
            return fault(name.asString(), namedBy, "is missing");
        if (!checkSheet(path, namedBy))
            return false;
        // Done for a sheet that was read before as well: m_checked spares the reading, but the
        // file being checked still needs the sheet in its own scope.
        m_scope.push_back(path);
    }
    return true;
}

bool LevelBundleCheck::checkSheet(const std::string& path, std::string_view namedBy) {
    if (m_checked.contains(path))
        return true;
    std::string unread;
    const engine::Value sheet = engine::loadPropertyList(noteRead(path), unread);
    if (sheet.isEmpty())
        return fault(path, namedBy, damaged(unread));
    const std::optional<std::string> texture = engine::SheetFrames::pictureOf(sheet);
    if (!texture)
        return fault(path, namedBy, "is not a sheet");
    // The picture is looked for only in the sheet's own folder, not through find().
    const std::string picture = engine::folderOf(path) + *texture;
    const std::optional<engine::Size> size = measure(picture);
    if (!size)
        return fault(picture, path, "is missing or damaged");
    // As the game will cut them.
    std::string why;
    const std::optional<engine::SheetFrames::Frames> frames = engine::SheetFrames::read(sheet, *size, why);
    if (!frames)
        return fault(path, namedBy, why);
    for (const auto& [frame, part] : *frames) {
        // When two sheets have a frame of the same name, the size from the first one read stays.
        // m_sheetFrames lists the frame under both, so either sheet answers for it in a scope.
        m_frames.try_emplace(frame, part.source);
        m_sheetFrames[path].insert(frame);
    }
    m_checked.insert(path);
    return true;
}

// Looks in three places in turn: the frames of the level's sheets, a picture file of that name,
// and the game's own sheets. Only the last leaves a note in the stamp, since those frames belong
// to no file that this check reads.
bool LevelBundleCheck::checkPicture(std::string_view frameOrFile, std::string_view namedBy) {
    // What the machine shows once it has opened may come from any of its sheets; what a file builds, from those loaded
    // before it.
    const bool isLoaded = m_opening.empty() ? m_frames.contains(frameOrFile)
                                            : std::ranges::any_of(m_scope, [&](const std::string& sheet) {
                                                  return m_sheetFrames[sheet].contains(frameOrFile);
                                              });
    if (isLoaded)
        return true;
    const std::string path = find(frameOrFile);
    if (path.empty()) {
        // The game's own sheets may hold it.
        if (!engine::spriteFrames().find(frameOrFile))
            return fault(frameOrFile, namedBy, "is missing");
        m_stamp.m_gameFrames.emplace_back(frameOrFile);
        return true;
    }
    if (m_checked.contains(path))
        return true;
    // Measuring also charges the picture's bytes and stamps its file, so a picture that is already
    // in m_checked is not measured again.
    if (!measure(path))
        return fault(path, namedBy, "is damaged");
    m_checked.insert(path);
    return true;
}

// A skeleton "hero" is two files, "hero.atlas" with the list of its sheets and "hero.json" with
// its figure. The sheets are put in scope before the figure is checked, because the figure's nodes
// take their frames from them, and leave it afterwards whatever the outcome.
bool LevelBundleCheck::checkSkeleton(std::string_view name, std::string_view namedBy, std::size_t& nodes) {
    const std::string atlasName = fmt::format("{}.atlas", name);
    const std::string atlasPath = find(atlasName);
    if (atlasPath.empty())
        return fault(atlasName, namedBy, "is missing");
    std::string why;
    const std::optional<engine::Value> atlas = engine::loadJsonValue(noteRead(atlasPath), why);
    if (!atlas)
        return fault(atlasPath, namedBy, damaged(why));
    if (!atlas->isMap())
        return fault(atlasPath, namedBy, "is not a skeleton's atlas");
    // The skeleton's figure is a layout of its own.
    const std::size_t scope = m_scope.size();
    const bool isWhole = checkSheets((*atlas)["sheets"], engine::folderOf(atlasPath), atlasName) &&
                         checkLayout(fmt::format("{}.json", name), atlasName, nodes);
    m_scope.resize(scope);
    return isWhole;
}

// Not kept in m_checked, unlike the other files: each naming has to add its particles to
// m_emitted. A layout that was found whole adds its share from m_emittedBy without coming here
// again.
bool LevelBundleCheck::checkParticles(std::string_view name, std::string_view namedBy) {
    const std::string path = find(name);
    if (path.empty())
        return fault(name, namedBy, "is missing");
    std::string why;
    const engine::Value particles = engine::loadPropertyList(noteRead(path), why);
    if (particles.isEmpty())
        return fault(path, namedBy, damaged(why));
    if (const std::optional<std::string> why = engine::ParticleRecipe::fault(particles))
        return fault(path, namedBy, *why);
    m_emitted += engine::ParticleRecipe::capOf(particles);
    const std::size_t scope = m_scope.size();
    // The file names a single sheet, wrapped in a list of one for checkSheets; without one, the
    // picture must come from the sheets already in scope, from a file or from the game. The scope
    // is cut back afterwards, so the sheet serves this emitter alone.
    const bool isWhole = (!particles["sheet"].isText() ||
                          checkSheets(engine::ValueList{particles["sheet"]}, engine::folderOf(path), path)) &&
                         checkPicture(particles["image"].asString(), path);
    m_scope.resize(scope);
    return isWhole;
}

std::string LevelBundleCheck::find(std::string_view name) {
    // Such a name counts as found nowhere, and neither the folders nor the game's files are asked
    // for it. The test for ".." covers the whole name, so "a..b.png" is turned down too.
    if (name.empty() || name.starts_with('/') || name.find("..") != std::string_view::npos)
        return {};
    for (const std::string& folder : {m_gfxFolder, m_folder, m_folder + "sfx/"}) {
        const std::string path = folder + std::string(name);
        if (files().exists(path))
            return path;
    }
    std::string path = files().resolve(name);
    // Also noted when the answer is "", so that the stamp no longer holds once the game's files
    // gain a file of that name.
    m_stamp.m_gameFiles.try_emplace(std::string(name), path);
    return path;
}

// Besides giving the size, charges the bytes that the picture takes and stamps every file that it
// is made of, so callers need do neither.
std::optional<engine::Size> LevelBundleCheck::measure(const std::string& picture) {
    const std::optional<engine::PictureFile> measured = engine::textures().measure(noteRead(picture));
    if (!measured)
        return std::nullopt;
    m_budget.chargeOnce(Total::PictureBytes, picture,
                        engine::Budget::pictureBytes(measured->size.width, measured->size.height));
    // A page's bands.
    for (const engine::PictureFile::Band& band : measured->bands)
        noteRead(band.path);
    return measured->size;
}

const std::string& LevelBundleCheck::noteRead(const std::string& path) {
    // try_emplace keeps the first state taken. Overwriting it at a second read would hide a change
    // made between the two, and the stamp would vouch for contents that were never checked.
    m_stamp.m_states.try_emplace(path, engine::FileSystem::stateOf(path));
    // Its folder: where a file may be added that a later look-up would find first.
    if (!path.ends_with('/'))
        m_stamp.m_states.try_emplace(engine::folderOf(path), engine::FileSystem::stateOf(engine::folderOf(path)));
    // Hands the path back so that a call can be wrapped around the argument of a loader, which
    // puts the stamp before the read.
    return path;
}

// Asks again all that the check went by: where the game's files answer each name, the state of
// every file and folder, and whether the game's sheets still have the frames. States are optional,
// so one that was absent then and is absent now counts as equal.
bool LevelBundleStamp::holds() const {
    return std::ranges::all_of(m_gameFiles,
                               [](const auto& entry) { return files().resolve(entry.first) == entry.second; }) &&
           std::ranges::all_of(
               m_states, [](const auto& entry) { return engine::FileSystem::stateOf(entry.first) == entry.second; }) &&
           std::ranges::all_of(m_gameFrames,
                               [](const std::string& frame) { return engine::spriteFrames().find(frame) != nullptr; });
}

// Returns false for its callers to pass on at once with `return fault(...)`, which is why one
// broken file gives one line in the log and not one for each file that nests it.
bool LevelBundleCheck::fault(std::string_view file, std::string_view namedBy, std::string_view what) const {
    engine::log::error("{}: named by {}, {}; the machine in {} is not whole", engine::log::excerpt(file),
                       engine::log::excerpt(namedBy), what, m_folder);
    return false;
}

} // namespace zx
