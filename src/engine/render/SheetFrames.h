#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Value;

// Where one frame of a sheet lies on the sheet's picture, in the picture's pixels.
struct SheetFrame {
    // The part kept, from the picture's top left.
    Rect rect;
    // The picture that the part was cut from, before its clear edges were trimmed away.
    Size source;
    // Where the kept part lay within that picture, from its top left.
    Vec2 offset;

    bool operator==(const SheetFrame&) const = default;
};

// A sheet's frames by name, every number of every one checked against the sheet's picture. Sheets come with
// downloads, so this is the one reading of them: the check of a download and the loading of a sheet alike.
class SheetFrames {
public:
    using Frames = std::map<std::string, SheetFrame, std::less<>>;

    // The picture that the sheet's description names, beside it; null when it is not a map with a "texture" and a
    // map of "frames".
    static std::optional<std::string> pictureOf(const Value& sheet);

    // Each frame, on a picture of that size: its "rect" whole pixels within the picture; its "source" (by default
    // the rect's size) as large as the rect and no larger than a picture may be; its "offset" (by default none)
    // leaving the rect within the source; its "rotation", if any, 0. Null at the first frame that breaks this, with
    // `fault` telling which frame and how.
    static std::optional<Frames> read(const Value& sheet, Size picture, std::string& fault);
};

} // namespace engine
