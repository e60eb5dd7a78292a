#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

// A picture: a whole texture, or a part of a sheet.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    // In the texture's pixels, from its top left.
    Rect source;
    // In points, before the transparent edges were trimmed away.
    Size size;
    // Where the kept part lies within `size`.
    Rect content;
};

using FrameRef = std::shared_ptr<const SpriteFrame>;

// An untrimmed part of a texture, given in pixels.
SpriteFrame cutFrame(std::shared_ptr<Texture> texture, const Rect& source);

// The frames of the loaded sheets, by name.
class SpriteFrameCache {
public:
    // Adding or removing a sheet twice is harmless. False, with a logged error, when it cannot be read; a sheet with a
    // frame that makes no sense on its picture (see SheetFrames) is damaged, and is told once until its file changes.
    bool addSheet(std::string_view plistFile);
    void removeSheet(std::string_view plistFile);
    void add(std::string_view name, FrameRef frame);

    // Quietly null when there is no such frame.
    FrameRef find(std::string_view name) const;
    // Drops the sheets of which nothing holds a frame, and the added frames that nothing holds.
    void purgeUnused();

private:
    using Frames = std::map<std::string, FrameRef, std::less<>>;

    struct Sheet {
        std::string path;
        // As it was last asked for, which may no longer lead to it.
        std::string name;
        Frames frames;
    };

    std::optional<Frames> readSheet(const std::string& path);

    // Levels reuse frame names, so the sheet that was added last comes first.
    std::vector<Sheet> m_sheets;
    Frames m_added;
    PictureRefusals m_refusals;
};

SpriteFrameCache& spriteFrames();

// The frame of that name or else the whole picture file; null, with a logged error, when it is neither.
FrameRef loadFrame(std::string_view frameOrFile);

} // namespace engine
