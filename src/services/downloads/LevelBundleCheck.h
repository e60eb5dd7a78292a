#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {
class Value;
}

namespace zx {

// Whether a downloaded level's folder holds what opening the level reads at one resolution class: its definition and
// the description of its looks read, and every layout, sheet, skeleton, particle file and picture that these name is
// there and reads (a picture's header measures within the limits). A name that the level's folders lack may come from
// the game's own files, as at play. The first fault is logged once, with the file and what names it.
class LevelBundleCheck {
public:
    // The folder ends with "/"; the class is "HDR", "HD" or "SD".
    LevelBundleCheck(std::string folder, std::string resolutionName);

    bool isWhole();

private:
    bool readsDefinition() const;
    bool readsLooks();
    bool checkLayout(std::string_view name, std::string_view namedBy);
    bool checkNode(const engine::Value& node, std::string_view layout);
    bool checkSheets(const engine::Value& names, const std::string& beside, std::string_view namedBy);
    bool checkSheet(const std::string& path, std::string_view namedBy);
    bool checkPicture(std::string_view frameOrFile, std::string_view namedBy);
    bool checkSkeleton(std::string_view name, std::string_view namedBy);
    bool checkParticles(std::string_view name, std::string_view namedBy);

    // In the level's own folders first, then where the game looks for its files; "" when it is nowhere.
    std::string find(std::string_view name) const;
    bool fault(std::string_view file, std::string_view namedBy, std::string_view what) const;

    std::string m_folder;
    std::string m_gfxFolder;
    // Of the sheets read so far.
    std::set<std::string, std::less<>> m_frames;
    // Paths already found whole, which several files may name.
    std::set<std::string, std::less<>> m_checked;
};

} // namespace zx
