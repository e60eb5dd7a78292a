#include "engine/render/Bitmap.h"

#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/ReadBounds.h"

#include <SDL_image.h>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <limits>
#include <mutex>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
// After <cstdio>, which it needs.
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The height of a page's bands is a multiple of this, so that they halve alone for as many mipmaps.
constexpr int kBandRows = 128;
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr std::string_view kJpegStart = "\xff\xd8\xff"sv;
// After the PNG's start, its width, its height, the five bytes that say how its pixels are stored, and its check.
constexpr std::size_t kPngHeader = kPngStart.size() + 17;

// A picture file, open only when it is a regular file: a pipe or a device is never opened for reading, and nothing
// waits for one that takes the place of the file meanwhile. A link is followed only when `followsLinks`.
class PictureReader {
public:
    PictureReader(const std::string& path, bool followsLinks) {
        struct stat seen {};
        if ((followsLinks ? ::stat(path.c_str(), &seen) : ::lstat(path.c_str(), &seen)) != 0 || !S_ISREG(seen.st_mode))
            return;
        const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followsLinks ? 0 : O_NOFOLLOW);
        m_file = ::open(path.c_str(), flags);
        struct stat opened {};
        if (m_file >= 0 && (::fstat(m_file, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != seen.st_dev ||
                            opened.st_ino != seen.st_ino)) {
            ::close(std::exchange(m_file, -1));
        }
        m_size = m_file >= 0 ? static_cast<std::uint64_t>(opened.st_size) : 0;
    }
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;
    ~PictureReader() {
        if (m_file >= 0)
            ::close(m_file);
    }

    bool isOpen() const { return m_file >= 0; }
    std::uint64_t size() const { return m_size; }
    // Up to `count` bytes from `offset` on; fewer at the end.
    std::string read(std::uint64_t offset, std::size_t count) const {
        std::string bytes(isOpen() && offset < m_size ? std::min<std::uint64_t>(count, m_size - offset) : 0, '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got =
                ::pread(m_file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        return bytes;
    }

private:
    int m_file = -1;
    std::uint64_t m_size = 0;
};

// The same reads, of a file that is already in memory.
struct MemoryReader {
    std::string_view bytes;

    std::uint64_t size() const { return bytes.size(); }
    std::string read(std::uint64_t offset, std::size_t count) const {
        return offset < bytes.size() ? std::string(bytes.substr(offset, count)) : std::string();
    }
};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(at, count))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

Bitmap halved(const Bitmap& from) {
    Bitmap to(std::max(1, from.width / 2), std::max(1, from.height / 2));
    const int right = from.width > 1 ? 1 : 0;
    const int below = from.height > 1 ? from.width : 0;
    const auto mean = [](int a, int b, int c, int d) { return static_cast<std::uint8_t>((a + b + c + d + 2) / 4); };
    for (int y = 0; y < to.height; ++y) {
        const Color* source = &from.pixels[from.index(0, 2 * y)];
        Color* target = &to.pixels[to.index(0, y)];
        for (int x = 0; x < to.width; ++x, source += 2) {
            const Color p = source[0], q = source[right], r = source[below], s = source[below + right];
            target[x] = {mean(p.r, q.r, r.r, s.r), mean(p.g, q.g, r.g, s.g), mean(p.b, q.b, r.b, s.b),
                         mean(p.a, q.a, r.a, s.a)};
        }
    }
    return to;
}

// What a picture file's header says it is.
struct Header {
    PictureKind kind = PictureKind::Png;
    Size size;

    bool operator==(const Header&) const = default;
};

std::optional<Header> ifReasonable(Header header) {
    const Size size = header.size;
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > bounds::kPictureSide)
        return std::nullopt;
    return header;
}

// Whether the PNG decoder takes a picture stored so: a known pairing of bit depth and colour type, the one compression
// and filtering, either interlacing, and a header whose check is right. Anything else it refuses whole.
bool decoderTakesPng(std::string_view start) {
    const auto byte = [&start](std::size_t at) { return static_cast<std::uint8_t>(start[kPngStart.size() + at]); };
    const std::uint8_t depth = byte(8);
    const auto isOneOf = [depth](std::initializer_list<int> depths) { return std::ranges::count(depths, depth) > 0; };
    const bool isPairing = byte(9) == 0   ? isOneOf({1, 2, 4, 8, 16})
                           : byte(9) == 3 ? isOneOf({1, 2, 4, 8})
                                          : (byte(9) == 2 || byte(9) == 4 || byte(9) == 6) && isOneOf({8, 16});
    // From the chunk's type to the end of its data.
    const std::string_view checked = start.substr(kPngStart.size() - 4, 17);
    const auto* bytes = reinterpret_cast<const Bytef*>(checked.data());
    return isPairing && byte(10) == 0 && byte(11) == 0 && byte(12) <= 1 &&
           crc32(0, bytes, static_cast<uInt>(checked.size())) == bigEndian(start, kPngStart.size() + 13, 4);
}

// Whether the JPEG decoder takes a picture of that frame header (the segment's body, after its length) into our
// bitmaps: Huffman-coded, sequential or progressive, of 8-bit samples, grey or in three colour components, sampled
// in whole ratios and few enough blocks at a time. Four components (CMYK) it cannot turn into our colours.
bool decoderTakesJpeg(std::uint8_t code, std::string_view frame) {
    constexpr int kMostBlocks = 10;
    constexpr int kMostSampling = 4;
    const std::size_t components = frame.size() > 5 ? static_cast<std::uint8_t>(frame[5]) : 0;
    if ((code != 0xc0 && code != 0xc1 && code != 0xc2) || frame.size() != 6 + 3 * components || frame[0] != 8 ||
        (components != 1 && components != 3))
        return false;
    int widest = 1, tallest = 1, blocks = 0;
    for (std::size_t i = 0; i < components; ++i) {
        const auto sampling = static_cast<std::uint8_t>(frame[7 + 3 * i]);
        const int across = sampling >> 4, down = sampling & 0xf;
        if (across < 1 || across > kMostSampling || down < 1 || down > kMostSampling ||
            static_cast<std::uint8_t>(frame[8 + 3 * i]) > 3)
            return false;
        widest = std::max(widest, across);
        tallest = std::max(tallest, down);
        blocks += across * down;
    }
    for (std::size_t i = 0; i < components; ++i) {
        const auto sampling = static_cast<std::uint8_t>(frame[7 + 3 * i]);
        if (widest % (sampling >> 4) != 0 || tallest % (sampling & 0xf) != 0)
            return false;
    }
    return components == 1 || blocks <= kMostBlocks;
}

// Both sides are whole numbers within a picture's bounds, so the product is exact.
bool isWithin(Size size, std::uint64_t mostPixels) {
    return static_cast<std::uint64_t>(size.width) * static_cast<std::uint64_t>(size.height) <= mostPixels;
}

// Walks the segments that come before the frame header, by the length that each gives. Anything else there (stray
// bytes, a scan, an end) is damage, and so is a frame that the decoder would not take.
template <class Reader>
std::optional<Size> jpegSize(const Reader& file) {
    const auto isFrameHeader = [](std::uint8_t code) {
        return code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
    };
    // Markers with no length, and the start of a scan.
    const auto isLengthless = [](std::uint8_t code) { return code <= 0x01 || (code >= 0xd0 && code <= 0xda); };
    for (std::uint64_t at = kJpegStart.size() - 1;;) {
        const std::string marker = file.read(at, 4);
        if (marker.size() < 4 || static_cast<std::uint8_t>(marker[0]) != 0xff)
            return std::nullopt;
        const auto code = static_cast<std::uint8_t>(marker[1]);
        // Any number of fill bytes may stand before a marker.
        if (code == 0xff) {
            ++at;
            continue;
        }
        if (isLengthless(code))
            return std::nullopt;
        const std::uint32_t length = bigEndian(marker, 2, 2);
        if (length < 2)
            return std::nullopt;
        if (isFrameHeader(code)) {
            // The sample precision, the number of lines and the number of columns, then the components.
            const std::string frame = file.read(at + 4, length - 2);
            if (frame.size() != length - 2 || !decoderTakesJpeg(code, frame))
                return std::nullopt;
            return Size{static_cast<double>(bigEndian(frame, 3, 2)), static_cast<double>(bigEndian(frame, 1, 2))};
        }
        at += 2 + length;
    }
}

// A PNG's size, once its end is found too; when `orJpeg`, a JPEG's too. Each only for a picture that its decoder
// takes, as its header tells.
template <class Reader>
std::optional<Header> readHeader(const Reader& file, bool orJpeg) {
    const std::string start = file.read(0, kPngHeader);
    if (orJpeg && start.starts_with(kJpegStart)) {
        const std::optional<Size> size = jpegSize(file);
        return size ? ifReasonable({PictureKind::Jpeg, *size}) : std::nullopt;
    }
    if (start.size() < kPngHeader || !start.starts_with(kPngStart) || file.size() < kPngHeader + kPngEnd.size() ||
        file.read(file.size() - kPngEnd.size(), kPngEnd.size()) != kPngEnd || !decoderTakesPng(start))
        return std::nullopt;
    return ifReasonable({PictureKind::Png,
                         {static_cast<double>(bigEndian(start, kPngStart.size(), 4)),
                          static_cast<double>(bigEndian(start, kPngStart.size() + 4, 4))}});
}

std::optional<Header> measureImage(const std::string& path, bool orJpeg, bool followsLinks) {
    return readHeader(PictureReader(path, followsLinks), orJpeg);
}

// A band's name is that of a file beside its page.
bool isBandName(const std::string& name) {
    return isSafeRelativePath(name) && name != "." && name.find('/') == std::string::npos;
}

// A page's description, with the bands that it names measured against it.
std::optional<PictureFile> measurePage(const std::string& path) {
    const PictureReader file(path, false);
    // A description is a document: one larger than that is not read.
    const std::string text = file.size() <= bounds::kDocumentBytes ? file.read(0, file.size()) : std::string();
    const std::optional<Value> page = file.isOpen() ? parseJsonValue(text) : std::nullopt;
    if (!page)
        return std::nullopt;
    const Value& size = (*page)["size"];
    const Value& bands = (*page)["bands"];
    const auto side = [&size](std::size_t index) {
        const double pixels = size.at(index).isNumber() ? size.at(index).asDouble() : 0;
        return pixels >= 1 && pixels <= bounds::kPageSide && pixels == std::floor(pixels) ? pixels : 0;
    };
    if (!size.isList() || size.asList().size() != 2 || !side(0) || !side(1) || !bands.isList() ||
        bands.asList().empty())
        return std::nullopt;

    PictureFile picture{{side(0), side(1)}, {}, true};
    int top = 0;
    for (const Value& name : bands.asList()) {
        if (!name.isText() || !isBandName(name.asString()))
            return std::nullopt;
        std::string band = folderOf(path) + name.asString();
        const std::optional<Header> header = measureImage(band, false, false);
        if (!header || header->size.width != picture.size.width || top + header->size.height > picture.size.height)
            return std::nullopt;
        picture.bands.push_back({std::move(band), top, static_cast<int>(header->size.height), PictureKind::Png});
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

// Straight into the bitmap, which has the picture's size; false when the file does not decode to that.
bool decodePng(std::string_view bytes, Bitmap& to) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    // Our pictures are of sRGB, at 16 bits a channel too.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.format = PNG_FORMAT_RGBA;
    const bool fits = static_cast<int>(image.width) == to.width && static_cast<int>(image.height) == to.height;
    const bool done = fits && png_image_finish_read(&image, nullptr, to.pixels.data(),
                                                    static_cast<png_int_32>(to.width * sizeof(Color)), nullptr);
    png_image_free(&image);
    return done;
}

// The JPEG library tells of damage by a jump back to where the decoding started, past its own frames alone.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void leaveJpeg(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->back, 1);
}

// As decodePng. Nothing with a destructor may live here between the jump's start and its end.
bool decodeJpeg(std::string_view bytes, Bitmap& to) {
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.output_message = [](j_common_ptr) {};
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK || static_cast<int>(decoder.image_width) != to.width ||
        static_cast<int>(decoder.image_height) != to.height) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    // Opaque, four bytes a pixel, as the bitmap holds them.
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    bool isWhole = true;
    while (isWhole && decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&to.pixels[to.index(0, static_cast<int>(decoder.output_scanline))]);
        isWhole = jpeg_read_scanlines(&decoder, &row, 1) == 1;
    }
    if (isWhole)
        jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return isWhole;
}

void premultiply(Bitmap& bitmap) {
    // Nearly every pixel of a sheet is either clear or opaque.
    for (Color& pixel : bitmap.pixels)
        pixel = pixel.a == 255 ? pixel : pixel.a == 0 ? kTransparent : premultiplied(pixel);
}

// The picture, when the file is still what was measured: a file that was replaced since by one that claims more is
// not decoded either. The pixels are decoded into the bitmap itself, so that there is never more than one copy of
// them.
std::optional<Bitmap> decodeImage(const std::string& path, const Header& measured, bool followsLinks) {
    const PictureReader file(path, followsLinks);
    // However it is stored, no picture within the bounds takes more.
    if (file.size() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    const std::string bytes = file.read(0, file.size());
    const bool isJpeg = measured.kind == PictureKind::Jpeg;
    if (!file.isOpen() || bytes.size() != file.size() || readHeader(MemoryReader{bytes}, isJpeg) != measured)
        return std::nullopt;
    Bitmap pixels(static_cast<int>(measured.size.width), static_cast<int>(measured.size.height));
    if (!(isJpeg ? decodeJpeg(bytes, pixels) : decodePng(bytes, pixels)))
        return std::nullopt;
    premultiply(pixels);
    return pixels;
}

} // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns),
      height(rows),
      pixels(static_cast<std::size_t>(std::max(columns, 0)) * static_cast<std::size_t>(std::max(rows, 0)),
             kTransparent) {}

std::vector<Bitmap> halvings(const Bitmap& bitmap) {
    std::vector<Bitmap> smaller;
    for (const Bitmap* last = &bitmap; last->width > 1 || last->height > 1; last = &smaller.back())
        smaller.push_back(halved(*last));
    return smaller;
}

namespace {

// The squares of a part of a bitmap, a flag each, from its top left one.
struct Grid {
    int left = 0;
    int top = 0;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> cells;

    std::uint8_t& at(int column, int row) {
        return cells[static_cast<std::size_t>((row - top) * columns + column - left)];
    }
};

// A rectangle of a grid's squares, from `left` and `top` to before `right` and `bottom`, and its share of an area.
struct Squares {
    int left, top, right, bottom;
    Rect within;
};

// Row by row, the largest rectangle of flagged squares under a histogram of how far each column reaches up unbroken;
// compared by how much of `area` it holds.
std::optional<Squares> largestRectangle(Grid& grid, const Rect& area) {
    constexpr int kSide = OpaqueCells::kSide;
    // As for a picture drawn so small that its filter reaches far.
    if (std::ranges::find(grid.cells, 1) == grid.cells.end())
        return std::nullopt;
    std::vector<int> heights(static_cast<std::size_t>(grid.columns), 0);
    std::optional<Squares> best;
    double bestArea = -1;
    std::vector<int> rising;
    for (int row = grid.top; row < grid.top + grid.rows; ++row) {
        for (int column = grid.left; column < grid.left + grid.columns; ++column) {
            int& height = heights[static_cast<std::size_t>(column - grid.left)];
            height = grid.at(column, row) ? height + 1 : 0;
        }
        rising.clear();
        for (int i = 0; i <= grid.columns; ++i) {
            const int height = i < grid.columns ? heights[static_cast<std::size_t>(i)] : 0;
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                const int tallest = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int from = rising.empty() ? 0 : rising.back() + 1;
                const Squares squares{grid.left + from, row + 1 - tallest, grid.left + i, row + 1, {}};
                const Vec2 low{std::max<double>(squares.left * kSide, area.minX()),
                               std::max<double>(squares.top * kSide, area.minY())};
                const Vec2 high{std::min<double>(squares.right * kSide, area.maxX()),
                                std::min<double>(squares.bottom * kSide, area.maxY())};
                // A tiny width keeps a single column or row of the area comparable by its length.
                constexpr double kTiny = 1e-6;
                const double shared = (std::max(high.x - low.x, 0.0) + kTiny) * (std::max(high.y - low.y, 0.0) + kTiny);
                if (tallest > 0 && high.x >= low.x && high.y >= low.y && shared > bestArea) {
                    best = squares;
                    best->within = Rect{low, {high.x - low.x, high.y - low.y}};
                    bestArea = shared;
                }
            }
            rising.push_back(i);
        }
    }
    return best;
}

// The squares of `area` that have `reach` squares around them whole, of a grid of `columns` by `rows`, given how many
// are not whole above and left of each corner. Beyond the edges is the edge, so a run that reaches beyond them may
// stop at them.
Grid spared(const std::vector<int>& broken, int columns, int rows, const Rect& area, int reach) {
    constexpr int kSide = OpaqueCells::kSide;
    const auto first = [](double pixels, int count) { return std::clamp(static_cast<int>(pixels / kSide), 0, count); };
    const auto end = [](double pixels, int start, int count) {
        return std::clamp(static_cast<int>(std::ceil(pixels / kSide)), start + 1, std::max(count, start + 1));
    };
    Grid grid;
    grid.left = first(area.minX(), columns);
    grid.top = first(area.minY(), rows);
    if (grid.left >= columns || grid.top >= rows)
        return grid;
    grid.columns = end(area.maxX(), grid.left, columns) - grid.left;
    grid.rows = end(area.maxY(), grid.top, rows) - grid.top;

    const auto corner = [&](int column, int row) {
        return broken[static_cast<std::size_t>(row * (columns + 1) + column)];
    };
    grid.cells.resize(static_cast<std::size_t>(grid.rows * grid.columns));
    for (int row = 0; row < grid.rows; ++row) {
        const int top = std::max(0, grid.top + row - reach);
        const int bottom = std::min(rows, grid.top + row + reach + 1);
        for (int column = 0; column < grid.columns; ++column) {
            const int left = std::max(0, grid.left + column - reach);
            const int right = std::min(columns, grid.left + column + reach + 1);
            grid.cells[static_cast<std::size_t>(row * grid.columns + column)] =
                corner(right, bottom) - corner(right, top) - corner(left, bottom) + corner(left, top) == 0;
        }
    }
    return grid;
}

} // namespace

OpaqueCells::OpaqueCells(const Bitmap& bitmap) : OpaqueCells(bitmap.width, bitmap.height) {
    look(bitmap, 0);
    finish();
}

OpaqueCells::OpaqueCells(int width, int height)
    : m_columns((width + kSide - 1) / kSide),
      m_rows((height + kSide - 1) / kSide),
      m_kinds(static_cast<std::size_t>(m_columns * m_rows), kOpaque | kClear) {}

void OpaqueCells::look(const Bitmap& band, int top) {
    const int bottom = top + band.height;
    // A pixel at a time, as a word, with no branch: this runs over every pixel of every picture.
    constexpr auto kAlpha = std::bit_cast<std::uint32_t>(Color{0, 0, 0, 255});
    std::vector<std::uint32_t> anything(static_cast<std::size_t>(m_columns));
    std::vector<std::uint32_t> everything(static_cast<std::size_t>(m_columns));
    for (int row = top / kSide; row * kSide < bottom; ++row) {
        std::ranges::fill(anything, 0);
        std::ranges::fill(everything, ~std::uint32_t{0});
        for (int y = std::max(top, row * kSide); y < std::min(bottom, (row + 1) * kSide); ++y) {
            const Color* pixels = &band.pixels[band.index(0, y - top)];
            for (int column = 0; column < m_columns; ++column) {
                std::uint32_t& any = anything[static_cast<std::size_t>(column)];
                std::uint32_t& every = everything[static_cast<std::size_t>(column)];
                for (int x = column * kSide; x < std::min(band.width, (column + 1) * kSide); ++x) {
                    const auto word = std::bit_cast<std::uint32_t>(pixels[x]);
                    any |= word;
                    every &= word;
                }
            }
        }
        for (int column = 0; column < m_columns; ++column) {
            m_kinds[static_cast<std::size_t>(row * m_columns + column)] &= static_cast<std::uint8_t>(
                ((everything[static_cast<std::size_t>(column)] & kAlpha) == kAlpha ? kOpaque : 0) |
                (anything[static_cast<std::size_t>(column)] == 0 ? kClear : 0));
        }
    }
}

void OpaqueCells::finish() {
    // Each corner counts what is above it and to its left.
    const auto stride = static_cast<std::size_t>(m_columns + 1);
    m_notOpaque.assign(stride * static_cast<std::size_t>(m_rows + 1), 0);
    m_notClear.assign(m_notOpaque.size(), 0);
    for (int row = 0; row < m_rows; ++row) {
        const std::size_t above = static_cast<std::size_t>(row) * stride;
        const std::size_t below = above + stride;
        int notOpaque = 0;
        int notClear = 0;
        for (int column = 0; column < m_columns; ++column) {
            const std::uint8_t kinds = m_kinds[static_cast<std::size_t>(row * m_columns + column)];
            notOpaque += (kinds & kOpaque) == 0;
            notClear += (kinds & kClear) == 0;
            const auto corner = static_cast<std::size_t>(column + 1);
            m_notOpaque[below + corner] = m_notOpaque[above + corner] + notOpaque;
            m_notClear[below + corner] = m_notClear[above + corner] + notClear;
        }
    }
    m_kinds = {};
}

int OpaqueCells::reachAt(int mipmapLevel) {
    // A pixel of a mipmap holds a square of the bitmap's, and its pictures are a little smaller than the bitmap's
    // halves when a side is odd: filtering one reads at most two and a half of its pixels back, and one and a half on.
    // In squares, rounded up: 2.5 * 2^level / kSide.
    static_assert(kSide == 8);
    return std::max(1, ((5 << std::clamp(mipmapLevel, 0, 24)) + 15) / 16);
}

std::optional<Rect> OpaqueCells::largestWithin(const Rect& area, int reach) const {
    Grid grid = spared(m_notOpaque, m_columns, m_rows, area, reach);
    const std::optional<Squares> largest = largestRectangle(grid, area);
    return largest ? std::optional(largest->within) : std::nullopt;
}

OpaqueCells::ClearParts OpaqueCells::clearWithin(const Rect& area, int reach, std::size_t mostHoles,
                                                 double smallestHole) const {
    Grid grid = spared(m_notClear, m_columns, m_rows, area, reach);
    ClearParts parts;
    if (grid.cells.empty()) {
        parts.visible = area;
        return parts;
    }
    // The squares that are not clear, from their extent.
    Squares seen{m_columns, m_rows, 0, 0, {}};
    for (int row = grid.top; row < grid.top + grid.rows; ++row) {
        for (int column = grid.left; column < grid.left + grid.columns; ++column) {
            if (!grid.at(column, row))
                seen = {std::min(seen.left, column),
                        std::min(seen.top, row),
                        std::max(seen.right, column + 1),
                        std::max(seen.bottom, row + 1),
                        {}};
        }
    }
    if (seen.left >= seen.right)
        return parts;
    const Vec2 low{std::max<double>(seen.left * kSide, area.minX()), std::max<double>(seen.top * kSide, area.minY())};
    const Vec2 high{std::min<double>(seen.right * kSide, area.maxX()),
                    std::min<double>(seen.bottom * kSide, area.maxY())};
    parts.visible = Rect{low, {high.x - low.x, high.y - low.y}};

    // Each hole is taken from what the ones before it left.
    while (parts.holes.size() < mostHoles) {
        const std::optional<Squares> hole = largestRectangle(grid, *parts.visible);
        const double holeArea = hole ? hole->within.size.width * hole->within.size.height : 0;
        if (holeArea <= 0 || holeArea < smallestHole)
            break;
        parts.holes.push_back(hole->within);
        for (int row = hole->top; row < hole->bottom; ++row) {
            for (int column = hole->left; column < hole->right; ++column)
                grid.at(column, row) = 0;
        }
    }
    return parts;
}

std::optional<PictureFile> measurePicture(const std::string& path, std::uint64_t mostPixels) {
    std::optional<PictureFile> measured;
    if (fileExtension(path) == ".page") {
        measured = measurePage(path);
    } else if (const std::optional<Header> header = measureImage(path, true, true)) {
        measured = PictureFile{header->size, {{path, 0, static_cast<int>(header->size.height), header->kind}}, false};
    }
    return measured && isWithin(measured->size, mostPixels) ? measured : std::nullopt;
}

std::optional<Bitmap> decodePicture(const std::string& path) {
    const std::optional<Header> header = measureImage(path, true, true);
    return header ? decodeImage(path, *header, true) : std::nullopt;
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
    const auto decodeBand = [&opaque = decoded.opaque, width, withMipmaps, isWhole,
                             followsLinks = !file.isPage](const PictureFile::Band& band) -> std::optional<Band> {
        const Header measured{band.kind, {static_cast<double>(width), static_cast<double>(band.height)}};
        std::optional<Bitmap> pixels = decodeImage(band.path, measured, followsLinks);
        if (!pixels)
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
    static std::once_flag encoderLoaded;
    std::call_once(encoderLoaded, IMG_Init, IMG_INIT_PNG);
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
