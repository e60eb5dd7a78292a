#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr double kLongestSide = 8192;
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr std::string_view kJpegStart = "\xff\xd8\xff"sv;

std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

double readBigEndian32(std::istream& file) {
    std::uint32_t number = 0;
    for (const char byte : readBytes(file, sizeof number))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

Bitmap halved(const Bitmap& from) {
    Bitmap to(std::max(1, from.width / 2), std::max(1, from.height / 2));
    const int right = from.width > 1 ? 1 : 0;
    const int below = from.height > 1 ? from.width : 0;
    const auto mean = [](int a, int b, int c, int d) { return static_cast<std::uint8_t>((a + b + c + d + 2) / 4); };
    for (int y = 0; y < to.height; ++y) {
        const Color* source = &from.pixels[static_cast<std::size_t>(2 * y * from.width)];
        Color* target = &to.pixels[static_cast<std::size_t>(y * to.width)];
        for (int x = 0; x < to.width; ++x, source += 2) {
            const Color p = source[0], q = source[right], r = source[below], s = source[below + right];
            target[x] = {mean(p.r, q.r, r.r, s.r), mean(p.g, q.g, r.g, s.g), mean(p.b, q.b, r.b, s.b),
                         mean(p.a, q.a, r.a, s.a)};
        }
    }
    return to;
}

std::optional<Size> ifReasonable(Size size) {
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLongestSide)
        return std::nullopt;
    return size;
}

} // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), kTransparent) {}

std::vector<Bitmap> halvings(const Bitmap& bitmap) {
    std::vector<Bitmap> smaller;
    for (const Bitmap* last = &bitmap; last->width > 1 || last->height > 1; last = &smaller.back())
        smaller.push_back(halved(*last));
    return smaller;
}

OpaqueCells::OpaqueCells(const Bitmap& bitmap)
    : m_columns((bitmap.width + kSide - 1) / kSide), m_rows((bitmap.height + kSide - 1) / kSide) {
    std::vector<std::uint8_t> whole(static_cast<std::size_t>(m_columns * m_rows), 1);
    for (int y = 0; y < bitmap.height; ++y) {
        const Color* row = &bitmap.pixels[static_cast<std::size_t>(y * bitmap.width)];
        std::uint8_t* cells = &whole[static_cast<std::size_t>(y / kSide * m_columns)];
        for (int column = 0; column < m_columns; ++column) {
            const int end = std::min(bitmap.width, (column + 1) * kSide);
            for (int x = column * kSide; cells[column] && x < end; ++x)
                cells[column] = row[x].a == 255;
        }
    }
    // A square's neighbours hold the pixel all round it.
    const auto isWhole = [&](int column, int row) {
        column = std::clamp(column, 0, m_columns - 1);
        row = std::clamp(row, 0, m_rows - 1);
        return whole[static_cast<std::size_t>(row * m_columns + column)];
    };
    m_cells.resize(whole.size());
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            bool opaque = true;
            for (int around = 0; around < 9; ++around)
                opaque = opaque && isWhole(column + around % 3 - 1, row + around / 3 - 1);
            m_cells[static_cast<std::size_t>(row * m_columns + column)] = opaque;
        }
    }
}

std::optional<Rect> OpaqueCells::largestWithin(const Rect& area) const {
    const auto first = [](double pixels, int count) { return std::clamp(static_cast<int>(pixels / kSide), 0, count); };
    const auto end = [](double pixels, int start, int count) {
        return std::clamp(static_cast<int>(std::ceil(pixels / kSide)), start + 1, std::max(count, start + 1));
    };
    const int left = first(area.minX(), m_columns);
    const int right = end(area.maxX(), left, m_columns);
    const int top = first(area.minY(), m_rows);
    const int bottom = end(area.maxY(), top, m_rows);
    if (left >= m_columns || top >= m_rows)
        return std::nullopt;

    // Row by row, the largest rectangle under a histogram of how far each column reaches up unbroken.
    std::vector<int> heights(static_cast<std::size_t>(right - left), 0);
    std::optional<Rect> best;
    double bestArea = -1;
    std::vector<int> rising;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            int& height = heights[static_cast<std::size_t>(column - left)];
            height = isOpaque(column, row) ? height + 1 : 0;
        }
        rising.clear();
        for (int i = 0; i <= right - left; ++i) {
            const int height = i < right - left ? heights[static_cast<std::size_t>(i)] : 0;
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                const int tallest = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int from = rising.empty() ? 0 : rising.back() + 1;
                const Rect cells{
                    {static_cast<double>((left + from) * kSide), static_cast<double>((row + 1 - tallest) * kSide)},
                    {static_cast<double>((i - from) * kSide), static_cast<double>(tallest * kSide)}};
                const Vec2 low{std::max(cells.minX(), area.minX()), std::max(cells.minY(), area.minY())};
                const Vec2 high{std::min(cells.maxX(), area.maxX()), std::min(cells.maxY(), area.maxY())};
                // A tiny width keeps a single column or row of the area comparable by its length.
                constexpr double kTiny = 1e-6;
                const double shared = (std::max(high.x - low.x, 0.0) + kTiny) * (std::max(high.y - low.y, 0.0) + kTiny);
                if (tallest > 0 && high.x >= low.x && high.y >= low.y && shared > bestArea) {
                    best = Rect{low, {high.x - low.x, high.y - low.y}};
                    bestArea = shared;
                }
            }
            rising.push_back(i);
        }
    }
    return best;
}

std::optional<Size> measurePicture(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string start = readBytes(file, kPngStart.size());
    if (start.starts_with(kJpegStart)) {
        const auto bitmap = decodePicture(path);
        return bitmap ? ifReasonable(bitmap->size()) : std::nullopt;
    }
    const Size size{readBigEndian32(file), readBigEndian32(file)};
    file.seekg(-std::ssize(kPngEnd), std::ios::end);
    if (start != kPngStart || readBytes(file, kPngEnd.size()) != kPngEnd)
        return std::nullopt;
    return ifReasonable(size);
}

std::optional<Bitmap> decodePicture(const std::string& path) {
    static std::once_flag decodersLoaded;
    std::call_once(decodersLoaded, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
    return consumeSurface(IMG_Load(path.c_str()));
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    // A surface has no read-only form, but saving does not write to it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width,
                                                             bitmap.height, 32, bitmap.width * int{sizeof(Color)},
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::optional<Bitmap> consumeSurface(SDL_Surface* surface) {
    Surface owned(surface, SDL_FreeSurface);
    // Backgrounds mostly: opaque, so read straight across, with no conversion and nothing to premultiply.
    if (owned && owned->format->format == SDL_PIXELFORMAT_RGB24) {
        Bitmap bitmap(owned->w, owned->h);
        for (int y = 0; y < owned->h; ++y) {
            const auto* from = static_cast<const std::uint8_t*>(owned->pixels) + std::ptrdiff_t{y} * owned->pitch;
            Color* to = &bitmap.at(0, y);
            for (int x = 0; x < owned->w; ++x, from += 3)
                to[x] = {from[0], from[1], from[2], 255};
        }
        return bitmap;
    }
    if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32)
        owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!owned)
        return std::nullopt;

    Bitmap bitmap;
    bitmap.width = owned->w;
    bitmap.height = owned->h;
    const auto* first = static_cast<const Color*>(owned->pixels);
    const std::ptrdiff_t stride = owned->pitch / std::ptrdiff_t{sizeof(Color)};
    bitmap.pixels.reserve(static_cast<std::size_t>(owned->w) * static_cast<std::size_t>(owned->h));
    for (std::ptrdiff_t y = 0; y < owned->h; ++y) {
        const Color* row = first + y * stride;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + owned->w);
    }
    // Nearly every pixel of a sheet is either clear or opaque.
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a != 255)
            pixel = pixel.a == 0 ? kTransparent : premultiplied(pixel);
    }
    return bitmap;
}

} // namespace engine
