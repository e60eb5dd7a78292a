#pragma once

#include "engine/base/Geometry.h"
#include "engine/files/Budget.h"
#include "engine/files/FileSystem.h"
#include "slotengine/level/assets/LevelAssetsData.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Value;
}

namespace zx {

struct LevelData;
struct SlotTile;

// What a check that found a level whole went by: the state of each file that it read and of the folders that it looked
// in, where the game's own files answered the names that the level's folders lack, and the frames that it took from
// the game's own sheets.
class LevelBundleStamp {
public:
    // While it holds, the check would find the level whole again: no file that it read or folder that it looked in has
    // been written, replaced, removed or added to, and every name would be found where it was.
    bool holds() const;

private:
    friend class LevelBundleCheck;

    std::map<std::string, std::optional<engine::FileState>, std::less<>> m_states;
    // By name; "" for none.
    std::map<std::string, std::string, std::less<>> m_gameFiles;
    std::vector<std::string> m_gameFrames;
};

// Whether a downloaded level's folder holds what opening the level reads at one resolution class: its definition, its
// bonus games' files and the description of its looks read, and every layout, sheet, skeleton, particle file, picture
// and sound that these name is there and reads (a picture's header and a sound's framing measure within the limits and
// as their decoders take them, and a sheet's frames make sense on its picture, as SheetFrames reads them at play), the
// machine's layout holds its reels in every mode, as ReelCells measures them at play, its pay table reads within the
// bounds of one, and all that it makes together stays within the budget of a machine (engine/files/Budget.h). A level
// for a newer app counts as whole once its definition says so, since opening it asks for the update alone. A name that
// the level's folders lack may come from the game's own files, as at play. The first fault is logged once, with the
// file and what names it.
class LevelBundleCheck {
public:
    // The folder ends with "/"; the class is "HDR", "HD" or "SD".
    LevelBundleCheck(std::string folder, std::string resolutionName);

    bool isWhole();
    // Of what isWhole() read; for a check that found the level whole.
    const LevelBundleStamp& stamp() const { return m_stamp; }
    // What isWhole() found the machine to make, summed over its files.
    const engine::Budget& budget() const { return m_budget; }

private:
    bool readsBonusGames(const LevelData& level);
    bool readsLooks(const LevelData& level);
    // Whether the looks have a card for every mode that a tile or a meter of the level lets the player pick.
    bool checkPickCards(const LevelData& level, const GameModeOptions& cards);
    // Whether the machine's layout holds its reels in every mode of the level, and every symbol has its pictures.
    bool readsGrid(const LevelData& level);
    bool checkTilePictures(const std::vector<SlotTile>& tiles);
    // Each adds to `nodes` what the layout or node builds, with what it nests.
    bool checkLayout(std::string_view name, std::string_view namedBy, std::size_t& nodes);
    bool checkNode(const engine::Value& node, std::string_view layout, std::size_t& nodes);
    // The frames that the layout's timelines show.
    bool checkShownFrames(const engine::Value& layout, std::string_view name);
    bool checkSheets(const engine::Value& names, const std::string& beside, std::string_view namedBy);
    bool checkSheet(const std::string& path, std::string_view namedBy);
    bool checkPicture(std::string_view frameOrFile, std::string_view namedBy);
    bool checkSkeleton(std::string_view name, std::string_view namedBy, std::size_t& nodes);
    bool checkParticles(std::string_view name, std::string_view namedBy);
    bool checkSound(std::string_view name, std::string_view namedBy);
    bool readsPayTable();
    // Charges what a layout or skeleton that the machine shows on its own builds, with what it nests: `emittedBefore`
    // is what m_emitted was before it was checked.
    void chargeBuilt(std::string_view name, std::size_t nodes, std::size_t emittedBefore);
    bool isWithinBudget() const;
    // Of a frame that the sheets read so far or the game's own hold; none when neither does.
    engine::Size frameSize(std::string_view frame) const;
    // A picture's or a page's size, its header within the limits.
    std::optional<engine::Size> measure(const std::string& picture);

    // In the level's own folders first, then where the game looks for its files; "" when it is nowhere.
    std::string find(std::string_view name);
    bool fault(std::string_view file, std::string_view namedBy, std::string_view what) const;
    // Taken before the file is read, so that a change made while it is read shows.
    const std::string& noteRead(const std::string& path);

    std::string m_folder;
    std::string m_gfxFolder;
    // Of the sheets read so far, with the size of the picture that each was cut from.
    std::map<std::string, engine::Size, std::less<>> m_frames;
    // The frames of each sheet read, and the sheets loaded for the file being read, with those that nest it.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> m_sheetFrames;
    std::vector<std::string> m_scope;
    // The layouts being read, with those that nest them.
    std::set<std::string, std::less<>> m_opening;
    // Paths already found whole, which several files may name.
    std::set<std::string, std::less<>> m_checked;
    // Of the layouts found whole: the nodes that each builds.
    std::map<std::string, std::size_t, std::less<>> m_nodes;
    // The particles that the emitters of the layouts checked so far keep alive, each time that they are named, and
    // those of each layout found whole, with what it nests.
    std::size_t m_emitted = 0;
    std::map<std::string, std::size_t, std::less<>> m_emittedBy;
    engine::Budget m_budget;
    LevelBundleStamp m_stamp;
};

} // namespace zx
