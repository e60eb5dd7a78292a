#include "engine/render/Bitmap.h"

#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <future>
#include <limits>
#include <mutex>
#include <span>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr double kLongestSide = 8192;
constexpr int kLongestPageSide = 4096;
// The height of a page's bands is a multiple of this, so that they halve alone for as many mipmaps.
constexpr int kBandRows = 128;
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

// The size from a PNG's header, once its end is found too; when `orJpeg`, a JPEG's, decoded for it.
std::optional<Size> measureImage(const std::string& path, bool orJpeg) {
    std::ifstream file(path, std::ios::binary);
    const std::string start = readBytes(file, kPngStart.size());
    if (orJpeg && start.starts_with(kJpegStart)) {
        const auto bitmap = decodePicture(path);
        return bitmap ? ifReasonable(bitmap->size()) : std::nullopt;
    }
    const Size size{readBigEndian32(file), readBigEndian32(file)};
    file.seekg(-std::ssize(kPngEnd), std::ios::end);
    if (start != kPngStart || readBytes(file, kPngEnd.size()) != kPngEnd)
        return std::nullopt;
    return ifReasonable(size);
}

// A page's description, with the bands that it names measured against it.
std::optional<PictureFile> measurePage(const std::string& path) {
    const std::optional<std::string> text = files().read(path);
    const std::optional<Value> page = text ? parseJsonValue(*text) : std::nullopt;
    if (!page)
        return std::nullopt;
    const Value& size = (*page)["size"];
    const Value& bands = (*page)["bands"];
    const auto side = [&size](std::size_t index) {
        const double pixels = size.at(index).isNumber() ? size.at(index).asDouble() : 0;
        return pixels >= 1 && pixels <= kLongestPageSide && pixels == std::floor(pixels) ? pixels : 0;
    };
    if (!size.isList() || size.asList().size() != 2 || !side(0) || !side(1) || !bands.isList() ||
        bands.asList().empty())
        return std::nullopt;

    PictureFile picture{{side(0), side(1)}, {}};
    int top = 0;
    for (const Value& name : bands.asList()) {
        if (!name.isText() || !isSafeRelativePath(name.asString()))
            return std::nullopt;
        std::string band = folderOf(path) + name.asString();
        const std::optional<Size> bandSize = measureImage(band, false);
        if (!bandSize || bandSize->width != picture.size.width || top + bandSize->height > picture.size.height)
            return std::nullopt;
        picture.bands.push_back({std::move(band), top, static_cast<int>(bandSize->height)});
        top += picture.bands.back().height;
    }
    // Every band but the last as high as the first, and that a whole number of the rows that halve evenly.
    const int rows = picture.bands.front().height;
    const bool isEven = std::all_of(picture.bands.begin(), picture.bands.end() - 1,
                                    [rows](const PictureFile::Band& band) { return band.height == rows; });
    if (top != static_cast<int>(picture.size.height) || !isEven || picture.bands.back().height > rows ||
        (picture.bands.size() > 1 && rows % kBandRows != 0))
        return std::nullopt;
    return picture;
}

SDL_Surface* loadImage(const std::string& path) {
    static std::once_flag decodersLoaded;
    std::call_once(decodersLoaded, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
    return IMG_Load(path.c_str());
}

// Into rows `top` onwards of `to`, premultiplied; false when it is not of the width of `to` and that height. Takes the
// surface, which may be null, and frees it.
bool copySurface(SDL_Surface* surface, Bitmap& to, int top, int height) {
    Surface owned(surface, SDL_FreeSurface);
    if (!owned || owned->w != to.width || owned->h != height || top < 0 || top + height > to.height)
        return false;
    Color* const first = to.pixels.data() + std::ptrdiff_t{top} * to.width;
    // Backgrounds mostly: opaque, so read straight across, with no conversion and nothing to premultiply.
    if (owned->format->format == SDL_PIXELFORMAT_RGB24) {
        for (int y = 0; y < height; ++y) {
            const auto* from = static_cast<const std::uint8_t*>(owned->pixels) + std::ptrdiff_t{y} * owned->pitch;
            Color* row = first + std::ptrdiff_t{y} * to.width;
            for (int x = 0; x < to.width; ++x, from += 3)
                row[x] = {from[0], from[1], from[2], 255};
        }
        return true;
    }
    if (owned->format->format != SDL_PIXELFORMAT_RGBA32)
        owned.reset(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!owned)
        return false;
    const std::ptrdiff_t stride = owned->pitch / std::ptrdiff_t{sizeof(Color)};
    for (int y = 0; y < height; ++y) {
        const Color* from = static_cast<const Color*>(owned->pixels) + y * stride;
        Color* row = first + std::ptrdiff_t{y} * to.width;
        // Nearly every pixel of a sheet is either clear or opaque.
        for (int x = 0; x < to.width; ++x)
            row[x] = from[x].a == 255 ? from[x] : from[x].a == 0 ? kTransparent : premultiplied(from[x]);
    }
    return true;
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

OpaqueCells::OpaqueCells(const Bitmap& bitmap) : OpaqueCells(bitmap.width, bitmap.height) {
    look(bitmap, 0);
    finish();
}

OpaqueCells::OpaqueCells(int width, int height)
    : m_columns((width + kSide - 1) / kSide),
      m_rows((height + kSide - 1) / kSide),
      m_whole(static_cast<std::size_t>(m_columns * m_rows), 1) {}

void OpaqueCells::look(const Bitmap& band, int top) {
    for (int y = 0; y < band.height; ++y) {
        const Color* row = &band.pixels[static_cast<std::size_t>(y * band.width)];
        std::uint8_t* cells = &m_whole[static_cast<std::size_t>((top + y) / kSide * m_columns)];
        for (int column = 0; column < m_columns; ++column) {
            const int end = std::min(band.width, (column + 1) * kSide);
            for (int x = column * kSide; cells[column] && x < end; ++x)
                cells[column] = row[x].a == 255;
        }
    }
}

void OpaqueCells::finish() {
    // A square's neighbours hold the pixel all round it: each square and those beside it, then those above and below.
    // Beyond the edges counts as the edge.
    const auto at = [this](int column, int row) { return static_cast<std::size_t>(row * m_columns + column); };
    std::vector<std::uint8_t> across(m_whole.size());
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            across[at(column, row)] = m_whole[at(std::max(column - 1, 0), row)] & m_whole[at(column, row)] &
                                      m_whole[at(std::min(column + 1, m_columns - 1), row)];
        }
    }
    m_cells.resize(m_whole.size());
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            m_cells[at(column, row)] = across[at(column, std::max(row - 1, 0))] & across[at(column, row)] &
                                       across[at(column, std::min(row + 1, m_rows - 1))];
        }
    }
    m_whole = {};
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

std::optional<PictureFile> measurePicture(const std::string& path) {
    if (fileExtension(path) == ".page")
        return measurePage(path);
    const std::optional<Size> size = measureImage(path, true);
    if (!size)
        return std::nullopt;
    return PictureFile{*size, {{path, 0, static_cast<int>(size->height)}}};
}

std::optional<Bitmap> decodePicture(const std::string& path) {
    return consumeSurface(loadImage(path));
}

std::optional<DecodedPicture> decodePicture(const PictureFile& file, bool withMipmaps) {
    const int width = static_cast<int>(file.size.width);
    const int height = static_cast<int>(file.size.height);
    DecodedPicture decoded{file.size, {}, OpaqueCells(width, height), {}};
    // Each band decodes into pixels of its own and makes from them alone what it can of the rest: its opaque squares,
    // and its rows of the mipmaps for as long as its top and height halve evenly (all of them, if it is the whole).
    struct Band {
        Bitmap pixels;
        std::vector<Bitmap> smaller;
    };
    const bool isWhole = file.bands.size() == 1;
    const auto decodeBand = [&opaque = decoded.opaque, width, withMipmaps,
                             isWhole](const PictureFile::Band& band) -> std::optional<Band> {
        std::optional<Bitmap> pixels = consumeSurface(loadImage(band.path));
        if (!pixels || pixels->width != width || pixels->height != band.height)
            return std::nullopt;
        opaque.look(*pixels, band.top);
        Band made{std::move(*pixels), {}};
        for (int step = 2; withMipmaps; step *= 2) {
            const Bitmap& last = made.smaller.empty() ? made.pixels : made.smaller.back();
            if (isWhole ? last.width == 1 && last.height == 1 : band.top % step != 0 || band.height % step != 0)
                break;
            made.smaller.push_back(halved(last));
        }
        return made;
    };
    std::vector<std::future<std::optional<Band>>> decodings;
    for (const PictureFile::Band& band : file.bands)
        decodings.push_back(std::async(std::launch::async, decodeBand, std::cref(band)));
    std::vector<Band> bands;
    for (auto& decoding : decodings) {
        if (std::optional<Band> band = decoding.get())
            bands.push_back(std::move(*band));
    }
    if (bands.size() != file.bands.size())
        return std::nullopt;

    // The mipmaps that every band made, then the smallest, from the last of those joined.
    std::size_t madeByAll = std::numeric_limits<std::size_t>::max();
    for (const Band& band : bands)
        madeByAll = std::min(madeByAll, band.smaller.size());
    for (std::size_t i = 0; i < bands.size(); ++i)
        decoded.picture.push_back({0, file.bands[i].top, std::move(bands[i].pixels)});
    for (std::size_t level = 1; level <= madeByAll; ++level) {
        for (std::size_t i = 0; i < bands.size(); ++i)
            decoded.mipmaps.push_back(
                {static_cast<int>(level), file.bands[i].top >> level, std::move(bands[i].smaller[level - 1])});
    }
    if (withMipmaps && !isWhole) {
        const std::span<const PicturePiece> last =
            madeByAll == 0 ? std::span(decoded.picture) : std::span(decoded.mipmaps).last(bands.size());
        Bitmap joined(std::max(1, width >> madeByAll), std::max(1, height >> madeByAll));
        for (const PicturePiece& piece : last)
            std::copy(piece.pixels.pixels.begin(), piece.pixels.pixels.end(),
                      joined.pixels.begin() + std::ptrdiff_t{piece.top} * joined.width);
        for (Bitmap& smaller : halvings(joined))
            decoded.mipmaps.push_back({static_cast<int>(++madeByAll), 0, std::move(smaller)});
    }
    decoded.opaque.finish();
    return decoded;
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
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    if (!copySurface(surface, bitmap, 0, bitmap.height))
        return std::nullopt;
    return bitmap;
}

} // namespace engine
