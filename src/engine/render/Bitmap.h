#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// Pixels in memory, top row first, with premultiplied alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows);

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Size size() const { return {static_cast<double>(width), static_cast<double>(height)}; }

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

// The squares of a bitmap that are opaque with a pixel to spare all round, so that filtering anywhere inside one
// samples only opaque pixels. Beyond the edges counts as opaque, since a texture repeats its edge there.
class OpaqueCells {
public:
    static constexpr int kSide = 8;

    OpaqueCells() = default;
    explicit OpaqueCells(const Bitmap& bitmap);

    // Of the part of `area` (in pixels, from the top left) that lies on them, the largest rectangle; null when none.
    std::optional<Rect> largestWithin(const Rect& area) const;

private:
    bool isOpaque(int column, int row) const { return m_cells[static_cast<std::size_t>(row * m_columns + column)]; }

    int m_columns = 0;
    int m_rows = 0;
    std::vector<bool> m_cells;
};

// These take absolute paths and log nothing. A missing, cut-off or absurdly large picture gives nothing.
// Reads only the two ends of a PNG.
std::optional<Size> measurePicture(const std::string& path);
// Safe on any thread.
std::optional<Bitmap> decodePicture(const std::string& path);
bool savePng(const Bitmap& bitmap, const std::string& path);

// Takes the surface, which may be null, and frees it.
std::optional<Bitmap> consumeSurface(SDL_Surface* surface);

} // namespace engine
