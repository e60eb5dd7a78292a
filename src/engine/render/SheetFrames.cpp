/*
 * Turns a parsed sheet into frames by name, holding the numbers to the picture's size. Reading
 * first checks the sheet's basic shape, then passes each entry through one check that fills a
 * frame as it goes and answers with the words for what is wrong. The first fault ends the reading
 * with no frames at all, so a caller gets a whole sheet or nothing.
 */
#include "engine/render/SheetFrames.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/files/ReadBounds.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {

// The entry's list under `key` as that many whole numbers, none beyond what any picture may measure; null when it is
// anything else.
template <std::size_t Count>
std::optional<std::array<double, Count>> wholeNumbers(const Value& entry, std::string_view key) {
    const Value& list = entry[key];
    if (!list.isList() || list.asList().size() != Count)
        return std::nullopt;
    std::array<double, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        // A value that is no number becomes NAN, so the one test below refuses it together with
        // infinities, fractions and numbers out of bounds. Negative whole numbers pass, and
        // callers check the sign themselves.
        const double number = list.at(i).isNumber() ? list.at(i).asDouble() : NAN;
        if (!std::isfinite(number) || number != std::floor(number) || std::abs(number) > bounds::kPictureSide)
            return std::nullopt;
        numbers[i] = number;
    }
    return numbers;
}

// Empty when the frame makes sense on a picture of that size.
std::string faultOf(const Value& entry, Size picture, SheetFrame& frame) {
    if (!entry.isMap())
        return "is not a map";
    const auto rect = wholeNumbers<4>(entry, "rect");
    if (!rect)
        return "has no \"rect\" of four whole numbers";
    frame.rect = {{(*rect)[0], (*rect)[1]}, {(*rect)[2], (*rect)[3]}};
    const Rect& kept = frame.rect;
    // Edges may touch the picture's: on one 100 pixels wide, a rect at x 90 may be 10 wide but not
    // 11.
    if (kept.size.width < 1 || kept.size.height < 1 || kept.minX() < 0 || kept.minY() < 0 ||
        kept.maxX() > picture.width || kept.maxY() > picture.height)
        return fmt::format("has a \"rect\" that is not within its {}x{} picture", picture.width, picture.height);

    // Must be settled before the offset, which is checked against it.
    frame.source = kept.size;
    if (entry.contains("source")) {
        const auto source = wholeNumbers<2>(entry, "source");
        if (!source || (*source)[0] < kept.size.width || (*source)[1] < kept.size.height)
            return fmt::format("has a \"source\" that is not two whole numbers from its rect's size to {}",
                               bounds::kPictureSide);
        frame.source = {(*source)[0], (*source)[1]};
    }
    frame.offset = {};
    if (entry.contains("offset")) {
        const auto offset = wholeNumbers<2>(entry, "offset");
        // With a rect 30 wide in a source 40 wide, an x offset from 0 to 10 passes. Without a
        // "source", only zero does.
        if (!offset || (*offset)[0] < 0 || (*offset)[1] < 0 || (*offset)[0] + kept.size.width > frame.source.width ||
            (*offset)[1] + kept.size.height > frame.source.height)
            return "has an \"offset\" that leaves its rect outside its source";
        frame.offset = {(*offset)[0], (*offset)[1]};
    }
    // Frames are never stored turned.
    if (entry.contains("rotation") && (!entry["rotation"].isNumber() || entry["rotation"].asDouble() != 0))
        return "has a \"rotation\" other than 0";
    return {};
}

} // namespace

std::optional<std::string> SheetFrames::pictureOf(const Value& sheet) {
    if (!sheet["texture"].isText() || sheet["texture"].asString().empty() || !sheet["frames"].isMap())
        return std::nullopt;
    return sheet["texture"].asString();
}

std::optional<SheetFrames::Frames> SheetFrames::read(const Value& sheet, Size picture, std::string& fault) {
    if (!pictureOf(sheet)) {
        fault = "is not a sheet with \"texture\" and \"frames\"";
        return std::nullopt;
    }
    Frames frames;
    for (const auto& [name, entry] : sheet["frames"].asMap()) {
        SheetFrame frame;
        // The frame may be half filled when a fault comes back, but it is dropped here along with
        // those read before it.
        if (std::string why = faultOf(entry, picture, frame); !why.empty()) {
            fault = fmt::format("the frame \"{}\" {}", log::excerpt(name), why);
            return std::nullopt;
        }
        frames.emplace(name, frame);
    }
    return frames;
}

} // namespace engine
