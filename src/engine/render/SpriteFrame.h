#pragma once

#include "engine/render/Texture.h"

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

// The frames of the loaded sheets, by name.
class SpriteFrameCache {
public:
    // Adding or removing a sheet twice is harmless. False, with a logged error, when it cannot be read.
    bool addSheet(std::string_view plistFile);
    void removeSheet(std::string_view plistFile);
    void add(std::string_view name, FrameRef frame);

    // Quietly null when there is no such frame.
    FrameRef find(std::string_view name) const;
    // Drops the sheets of which nothing holds a frame, and the added frames that nothing holds.
    void purgeUnused();
};

SpriteFrameCache& spriteFrames();

// The frame of that name or else the whole picture file; null, with a logged error, when it is neither.
FrameRef loadFrame(std::string_view frameOrFile);

} // namespace engine
