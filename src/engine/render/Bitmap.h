#pragma once

#include "engine/base/Geometry.h"
#include "engine/files/ReadBounds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// Pixels in memory, top row first, with premultiplied alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows);

    Color& at(int x, int y) { return pixels[index(x, y)]; }
    Color at(int x, int y) const { return pixels[index(x, y)]; }
    Size size() const { return {static_cast<double>(width), static_cast<double>(height)}; }
    bool operator==(const Bitmap&) const = default;

    // In 64 bits, as every count of pixels or bytes must be: the sides of a picture are outside input.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

constexpr Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 255};
}

// A texture's mipmaps: each picture half the one before, every pixel the mean of four, down to 1x1. Where a side is
// odd, its last row or column is left out.
std::vector<Bitmap> halvings(const Bitmap& bitmap);

// The squares of a bitmap that are wholly opaque, and those that are wholly clear: all four channels zero, since added
// light shows even where alpha is 0. Filtering reads around the pixel that it is at, and a reduced picture's mipmap
// further still, so a square counts only with `reach` squares around it alike. Beyond the edges counts as the edge,
// since a texture repeats its edge there.
class OpaqueCells {
public:
    static constexpr int kSide = 8;

    // What drawing a part of the bitmap may leave out, in pixels from the top left.
    struct ClearParts {
        // Around whatever is not clear; null when nothing is.
        std::optional<Rect> visible;
        // Clear rectangles within it, largest first.
        std::vector<Rect> holes;
    };

    OpaqueCells() = default;
    explicit OpaqueCells(const Bitmap& bitmap);
    // For a bitmap that comes a band at a time: look at each band, the rows from `top` on, on its own thread if need
    // be, then finish. A band but the last starts and ends on a row that is a multiple of kSide.
    OpaqueCells(int width, int height);
    void look(const Bitmap& band, int top);
    void finish();

    // Whether any square is, with no reach.
    bool hasOpaque() const { return !m_notOpaque.empty() && m_notOpaque.back() < m_columns * m_rows; }
    bool hasClear() const { return !m_notClear.empty() && m_notClear.back() < m_columns * m_rows; }

    // How many squares around a pixel filtering may read from at that mipmap level.
    static int reachAt(int mipmapLevel);

    // Of the part of `area` (in pixels, from the top left) that lies on opaque squares, the largest rectangle; null
    // when none.
    std::optional<Rect> largestWithin(const Rect& area, int reach = 1) const;
    // Of `area`, what is clear: up to `mostHoles` holes, none smaller than `smallestHole` square pixels.
    ClearParts clearWithin(const Rect& area, int reach, std::size_t mostHoles, double smallestHole) const;
    bool operator==(const OpaqueCells&) const = default;

private:
    static constexpr std::uint8_t kOpaque = 1;
    static constexpr std::uint8_t kClear = 2;

    int m_columns = 0;
    int m_rows = 0;
    // Before finish: what each square is itself. Bytes, which threads can write side by side.
    std::vector<std::uint8_t> m_kinds;
    // After: how many squares are not so above and left of each corner between them, so that a rectangle's count takes
    // four reads however far the filter reaches.
    std::vector<int> m_notOpaque;
    std::vector<int> m_notClear;
};

enum class PictureKind { Png, Jpeg };

// As many pixels as a picture's longest sides allow.
inline constexpr std::uint64_t kAnyPicturePixels = std::uint64_t{bounds::kPictureSide} * bounds::kPictureSide;

// A picture file as it is stored: a PNG or a JPEG is one band; a page (".page") is several PNG bands of its width,
// stacked from the top, that decode side by side. A page and its bands are regular files, never links, and its bands
// lie beside it.
struct PictureFile {
    struct Band {
        std::string path;
        int top = 0;
        int height = 0;
        PictureKind kind = PictureKind::Png;
    };

    Size size;
    std::vector<Band> bands;
    bool isPage = false;
};

// Rows of a picture or of one of its mipmaps (level 1 is half the size), from row `top` on.
struct PicturePiece {
    int level = 0;
    int top = 0;
    Bitmap pixels;

    bool operator==(const PicturePiece&) const = default;
};

// A picture ready for the GPU, in the pieces that it was decoded in, a band each, so that nothing is spent on joining
// them: its pixels, what is opaque in them and, if they were asked for, its mipmaps, by level.
struct DecodedPicture {
    Size size;
    std::vector<PicturePiece> picture;
    OpaqueCells opaque;
    std::vector<PicturePiece> mipmaps;
};

// These take absolute paths and log nothing. A missing, cut-off or absurdly large picture gives nothing, and so does
// anything but a regular file, which is never waited for. A size comes from the file's header, so that one which
// claims too much is refused before a pixel is decoded: of a PNG its two ends, of a JPEG the segments up to its frame
// header, and of a page its description and the two ends of each band. One of more than `mostPixels` is refused too,
// and so is one stored in a way that the decoder does not take (such as a CMYK JPEG), which the header tells: the
// decoder reads the header by the same rule first, so what measures is never refused for its kind.
std::optional<PictureFile> measurePicture(const std::string& path, std::uint64_t mostPixels = kAnyPicturePixels);
// Safe on any thread.
std::optional<Bitmap> decodePicture(const std::string& path);
// Each band on a thread of its own. Nothing when a band is missing, damaged or no longer what was measured.
std::optional<DecodedPicture> decodePicture(const PictureFile& file, bool withMipmaps);
bool savePng(const Bitmap& bitmap, const std::string& path);

// Takes the surface, which may be null, and frees it.
std::optional<Bitmap> consumeSurface(SDL_Surface* surface);

} // namespace engine
