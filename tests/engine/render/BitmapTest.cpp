/*
 * Tests how pictures are measured, decoded, halved and searched for opaque or clear parts.
 * Measuring is given headers built byte by byte with sizes and storage of the test's choosing,
 * since no pixels need to follow them, while decoding is given files with real pixels. A decode
 * takes either a path or the result of an earlier measurement, and some tests change the file
 * between the two steps. A page, which is a picture cut into bands, is checked against a PNG of
 * the same pixels. The tests of halvings and OpaqueCells work on bitmaps in memory, whose cells
 * are squares of 8 pixels.
 */
#include "Pictures.h"
#include "engine/files/FileSystem.h"
#include "support/EngineTest.h"

#include <SDL_image.h>

namespace {

using namespace engine;
using namespace testing_support;
using testing::ElementsAre;
using namespace std::string_literals;
using namespace std::string_view_literals;

using Decoding = EngineTest;

// The levels of a picture of `size` that `pieces` hold, each joined into one bitmap.
std::vector<Bitmap> joined(Size size, const std::vector<PicturePiece>& pieces) {
    std::vector<Bitmap> levels;
    for (const PicturePiece& piece : pieces) {
        const auto level = static_cast<std::size_t>(piece.level);
        // Levels are made up to the one a piece names, so a level without pieces stays as a blank
        // bitmap; mipmap pieces start at level 1 and leave level 0 blank. Each side is shifted but
        // kept at 1 or more: 72x296 becomes 9x37 at level 3 and 1x4 at level 6.
        while (levels.size() <= level) {
            const int shift = static_cast<int>(levels.size());
            levels.emplace_back(std::max(1, static_cast<int>(size.width) >> shift),
                                std::max(1, static_cast<int>(size.height) >> shift));
        }
        // A piece must span the full width of its level, because its pixels are copied below as
        // one run; a narrower one would shift each row after its first.
        EXPECT_EQ(piece.pixels.width, levels[level].width);
        EXPECT_LE(piece.top + piece.pixels.height, levels[level].height);
        // A piece without rows may have its top at the level's height, one past the last row. The
        // clamp keeps the row given to at() within the bitmap even then, when nothing is copied.
        std::copy(piece.pixels.pixels.begin(), piece.pixels.pixels.end(),
                  &levels[level].at(0, std::min(piece.top, levels[level].height - 1)));
    }
    return levels;
}

TEST_F(Decoding, APictureWithNoAlphaKeepsItsColoursAndIsOpaque) {
    // Three pixels, red, sky blue and near black, saved as RGB.
    constexpr std::string_view kRgbPng =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x01\x08\x02\x00"
        "\x00\x00\x94\x82\x83\xe3\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xc0\xd0\xf0\x9f\x4b\x44\x0e"
        "\x00\x0f\xe1\x02\xbb\x0f\xd3\x62\x3a\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
    const std::optional<Bitmap> bitmap = decodePicture(writeFile("rgb.png", kRgbPng));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->size(), (Size{3, 1}));
    EXPECT_THAT(bitmap->pixels, ElementsAre(kRed, Color{0, 128, 255}, Color{10, 20, 30}));
}

TEST_F(Decoding, APageOfBandsIsThePictureItWasCutFromWithTheSameOpaquePartsAndMipmaps) {
    // The height is the sum of the bands, 128 + 128 + 40 = 296. Halved three times the bands have
    // 16, 16 and 5 rows, which still add up to the 37 rows of that level.
    const Bitmap whole = patchwork(72, 296);
    ASSERT_TRUE(savePng(whole, dataFolder() + "whole.png"));
    const std::optional<PictureFile> page = measurePicture(writePage(dataFolder() + "cut.page", whole, {128, 128, 40}));
    const std::optional<PictureFile> png = measurePicture(dataFolder() + "whole.png");
    ASSERT_TRUE(page && png);
    EXPECT_EQ(page->size, png->size);
    std::vector<std::pair<int, int>> bands;
    for (const PictureFile::Band& band : page->bands)
        bands.emplace_back(band.top, band.height);
    EXPECT_THAT(bands, ElementsAre(std::pair{0, 128}, std::pair{128, 128}, std::pair{256, 40}));

    for (const bool withMipmaps : {true, false}) {
        const std::optional<DecodedPicture> fromPage = decodePicture(*page, withMipmaps);
        const std::optional<DecodedPicture> fromPng = decodePicture(*png, withMipmaps);
        ASSERT_TRUE(fromPage && fromPng);
        // A piece a band, each kept as it was decoded.
        EXPECT_EQ(fromPage->picture.size(), 3);
        // The PNG's pieces are joined too, so the comparison does not depend on how many pieces
        // either file is decoded into. What must match is the one full-size level that they make.
        const std::vector<Bitmap> picture = joined(png->size, fromPng->picture);
        ASSERT_EQ(picture.size(), 1);
        EXPECT_TRUE(joined(page->size, fromPage->picture) == picture);
        EXPECT_TRUE(fromPage->opaque == fromPng->opaque);
        EXPECT_TRUE(fromPage->opaque == OpaqueCells(picture.front()));
        // Every level, from half the size down to 1x1: the bands' own rows of the first three, then each whole.
        std::vector<Bitmap> mipmaps;
        if (withMipmaps) {
            // halvings() starts at half the size, but joined() counts levels from the full size,
            // so a blank bitmap takes the place of level 0. Without mipmaps both sides are empty
            // lists.
            mipmaps = halvings(picture.front());
            mipmaps.insert(mipmaps.begin(), Bitmap(whole.width, whole.height));
        }
        // 72x296 has eight smaller levels. 36x148, 18x74 and 9x37 come in three pieces each, which
        // is 9, and 4x18, 2x9, 1x4, 1x2 and 1x1 come whole, which makes 14.
        EXPECT_EQ(fromPage->mipmaps.size(), withMipmaps ? 3 * 3 + 5 : 0);
        EXPECT_TRUE(joined(page->size, fromPage->mipmaps) == mipmaps);
        EXPECT_TRUE(joined(png->size, fromPng->mipmaps) == mipmaps);
    }
}

// Writes the lowest `bytes` bytes of the number, highest first, as PNG and JPEG store theirs. With
// 12000 and 2 bytes the shifts are 8 and 0, which give 2e e0; higher bits are dropped without
// notice, so a JPEG side must stay below 65536.
std::string bigEndian(std::uint32_t number, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        text += static_cast<char>(number >> shift & 0xff);
    return text;
}

// The CRC-32 that PNG puts after each chunk, worked out bit by bit from the lowest bit up. It
// starts with every bit set and is inverted at the end, and both are part of the standard sum.
std::uint32_t crc(std::string_view bytes) {
    std::uint32_t sum = 0xffffffff;
    for (const char byte : bytes) {
        // Without the cast, a byte above 0x7f could be a negative char and would flip the upper 24
        // bits of the sum as well.
        sum ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            sum = sum >> 1 ^ (sum & 1 ? 0xedb88320 : 0);
    }
    return ~sum;
}

// The header of a PNG that claims that size, stored so (bit depth, colour type, compression, filter, interlace), and
// its end: all that measuring reads.
std::string pngClaiming(std::uint32_t width, std::uint32_t height, std::string_view storage = "\x08\x06\0\0\0"sv) {
    // The check covers the chunk's type and its 13 bytes of content (4 + 4 + 5), but not the
    // length in front of them, so the type belongs to this string. `storage` must be five bytes
    // long for the fixed length below to hold.
    const std::string header = "IHDR"s + bigEndian(width, 4) + bigEndian(height, 4) + std::string(storage);
    return "\x89PNG\r\n\x1a\n\0\0\0\r"s + header + bigEndian(crc(header), 4) + "\0\0\0\0IEND\xae\x42\x60\x82"s;
}

// The length of a JPEG segment counts its own two bytes but not the marker, hence the 2 added. A
// body may therefore have at most 65533 bytes.
std::string segment(char marker, std::string_view body) {
    return "\xff"s + marker + bigEndian(static_cast<std::uint32_t>(body.size() + 2), 2) + std::string(body);
}

// A JPEG's start, then those segments, then a frame header that claims that size, of that kind, precision and
// components (each an id, its sampling across and down, and its table); no scan follows.
std::string jpegClaiming(std::uint32_t width, std::uint32_t height, std::string_view before = "", char kind = '\xc0',
                         std::string_view samples = "\x08\x01\x01\x11\x00"sv) {
    const std::string app = segment('\xe0', "JFIF\0\1\1\0\0\1\0\1\0\0"sv);
    // A frame header puts the precision before the sizes, and the height before the width. The
    // first byte of `samples` is therefore split off and the rest, the count of components and
    // their entries, follows the sizes.
    const std::string frame =
        std::string(samples.substr(0, 1)) + bigEndian(height, 2) + bigEndian(width, 2) + std::string(samples.substr(1));
    return "\xff\xd8"s + app + std::string(before) + segment(kind, frame) + "\xff\xd9"s;
}

TEST_F(Decoding, APictureIsMeasuredByItsHeaderAndRefusedWhenItClaimsTooMuch) {
    // These are the bands that the pages below name. They are written first because a page is
    // judged by its bands too: tall-band.page and jpeg-band.page are refused although their own
    // text is well formed.
    writeFile("band.png", pngClaiming(64, 128));
    writeFile("tall-band.png", pngClaiming(64, 12000));
    writeFile("band.jpg", jpegClaiming(64, 128));
    const auto page = [](std::string_view size, std::string_view band) {
        return fmt::format(R"({{"size": [{}], "bands": ["{}"]}})", size, band);
    };
    struct Case {
        std::string name;
        std::string bytes;
        // Empty where the file must be refused.
        std::optional<Size> size;
    };
    // The sizes lie on both sides of the limits: a PNG 8192 wide is taken and one of 8193 is not.
    // 0x80000000 would turn negative in a signed 32-bit number, and a side of 0 is refused like
    // one that is too long. In remarked.jpg, extra ff bytes and a remark of 60000 bytes stand
    // before the frame header, so the search for it has to go far into the file. short-length.jpg
    // gives a length of 1, less than the length field itself takes. cut.jpg ends after the first
    // of the height's two bytes: 2 + 18 + 6 = 26.
    const std::vector<Case> cases{
        {"widest.png", pngClaiming(8192, 1), Size{8192, 1}},
        {"too-wide.png", pngClaiming(8193, 1), std::nullopt},
        {"vast.png", pngClaiming(12000, 12000), std::nullopt},
        {"negative.png", pngClaiming(0x80000000, 0x80000000), std::nullopt},
        {"empty.png", pngClaiming(64, 0), std::nullopt},
        {"picture.jpg", jpegClaiming(300, 200), Size{300, 200}},
        // Larger than its pixels: only the header is read.
        {"largest.jpg", jpegClaiming(8192, 8192), Size{8192, 8192}},
        {"remarked.jpg", jpegClaiming(5, 7, "\xff\xff\xff"s + segment('\xfe', std::string(60000, 'c'))), Size{5, 7}},
        {"vast.jpg", jpegClaiming(12000, 12000), std::nullopt},
        {"vaster.png", jpegClaiming(60000, 60000), std::nullopt},
        {"lineless.jpg", jpegClaiming(64, 0), std::nullopt},
        {"scan-first.jpg", jpegClaiming(64, 64, segment('\xda', "\x01\x01\x00\x00\x3f\x00"sv)), std::nullopt},
        {"stray-byte.jpg", jpegClaiming(64, 64, "\x00"sv), std::nullopt},
        {"cut.jpg", jpegClaiming(64, 64).substr(0, 26), std::nullopt},
        {"short-length.jpg", jpegClaiming(64, 64, "\xff\xe1\x00\x01"sv), std::nullopt},
        {"band.page", page("64, 128", "band.png"), Size{64, 128}},
        {"too-wide.page", page("4097, 128", "band.png"), std::nullopt},
        {"tall-band.page", page("64, 128", "tall-band.png"), std::nullopt},
        {"jpeg-band.page", page("64, 128", "band.jpg"), std::nullopt},
    };
    for (const auto& [name, bytes, size] : cases) {
        const std::optional<PictureFile> measured = measurePicture(writeFile(name, bytes));
        EXPECT_EQ(measured ? std::optional(measured->size) : std::nullopt, size) << name;
    }
}

// The decoders refuse whole some ways of storing pictures; the header tells of them, so that they are refused where the
// sizes are, before a download is taken.
TEST_F(Decoding, APictureStoredSoThatItsDecoderRefusesItIsRefusedByItsHeader) {
    // Eight bits and three components: the first sampled 2x2, the others 1x1, which makes 4 + 1 +
    // 1 = 6 blocks to a unit.
    const std::string colour = "\x08\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01"s;
    // None of these holds any pixels, and the palette PNG has no palette either, so being taken
    // here says that the header is acceptable and not that the file would decode.
    const std::vector<std::pair<std::string, std::string>> taken{
        {"grey-16.png", pngClaiming(8, 8, "\x10\x00\0\0\0"sv)},
        {"palette-4.png", pngClaiming(8, 8, "\x04\x03\0\0\0"sv)},
        {"interlaced.png", pngClaiming(8, 8, "\x08\x02\0\0\x01"sv)},
        {"grey-alpha-16.png", pngClaiming(8, 8, "\x10\x04\0\0\0"sv)},
        {"colour.jpg", jpegClaiming(8, 8, "", '\xc0', colour)},
        {"extended.jpg", jpegClaiming(8, 8, "", '\xc1', colour)},
        {"progressive.jpg", jpegClaiming(8, 8, "", '\xc2', colour)},
    };
    // Each file differs from an acceptable one in how it is stored, not in its size of 8x8.
    // thirds.jpg samples 3 across against 2, which is no whole ratio. too-many-blocks.jpg needs 16
    // + 1 + 1 = 18 blocks to a unit where JPEG allows 10. no-sampling.jpg has 0 across, and
    // short-frame.jpg announces three components but lists one.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"palette-16.png", pngClaiming(8, 8, "\x10\x03\0\0\0"sv)},
        {"colour-4.png", pngClaiming(8, 8, "\x04\x02\0\0\0"sv)},
        {"no-such-colour.png", pngClaiming(8, 8, "\x08\x05\0\0\0"sv)},
        {"other-compression.png", pngClaiming(8, 8, "\x08\x06\x01\0\0"sv)},
        {"other-filter.png", pngClaiming(8, 8, "\x08\x06\0\x01\0"sv)},
        {"other-interlace.png", pngClaiming(8, 8, "\x08\x06\0\0\x02"sv)},
        // A header changed without its check, as a size written over another would be.
        {"unchecked.png",
         [] {
             std::string png = pngClaiming(8, 8);
             // Byte 19 is the lowest of the width, after 8 bytes of signature, 4 of length, 4 of
             // type and 3 higher bytes. The width changes from 8 to 9, harmless in itself, so the
             // refusal comes from the check that no longer fits.
             png[19] = '\x09';
             return png;
         }()},
        {"cmyk.jpg", jpegClaiming(8, 8, "", '\xc0', "\x08\x04\x01\x11\x00\x02\x11\x00\x03\x11\x00\x04\x11\x00"sv)},
        {"two-components.jpg", jpegClaiming(8, 8, "", '\xc0', "\x08\x02\x01\x11\x00\x02\x11\x00"sv)},
        {"12-bit.jpg", jpegClaiming(8, 8, "", '\xc1', "\x0c\x01\x01\x11\x00"sv)},
        {"lossless.jpg", jpegClaiming(8, 8, "", '\xc3', "\x08\x01\x01\x11\x00"sv)},
        {"arithmetic.jpg", jpegClaiming(8, 8, "", '\xc9', colour)},
        {"hierarchical.jpg", jpegClaiming(8, 8, "", '\xc5', colour)},
        {"thirds.jpg", jpegClaiming(8, 8, "", '\xc0', "\x08\x03\x01\x32\x00\x02\x21\x01\x03\x11\x01"sv)},
        {"too-many-blocks.jpg", jpegClaiming(8, 8, "", '\xc0', "\x08\x03\x01\x44\x00\x02\x11\x01\x03\x11\x01"sv)},
        {"no-sampling.jpg", jpegClaiming(8, 8, "", '\xc0', "\x08\x01\x01\x01\x00"sv)},
        {"short-frame.jpg", jpegClaiming(8, 8, "", '\xc0', "\x08\x03\x01\x11\x00"sv)},
    };
    for (const auto& [name, bytes] : taken)
        EXPECT_TRUE(measurePicture(writeFile(name, bytes))) << name;
    for (const auto& [name, bytes] : refused)
        EXPECT_FALSE(measurePicture(writeFile(name, bytes))) << name;
}

TEST_F(Decoding, AJpegDecodesAsItWasMeasuredAndAFileThatClaimsMoreSinceIsNotDecoded) {
    Bitmap blocks(48, 32);
    for (int y = 0; y < blocks.height; ++y) {
        for (int x = 0; x < blocks.width; ++x)
            blocks.at(x, y) = x < 24 ? kRed : kBlue;
    }
    const std::string path = dataFolder() + "blocks.jpg";
    // The surface uses the bitmap's own memory instead of a copy, so `blocks` has to outlive it.
    // The pitch is in bytes, 48 * 4 = 192 a row.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(blocks.pixels.data(), blocks.width, blocks.height, 32,
                                                              blocks.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SaveJPG(surface, path.c_str(), 95), 0);
    SDL_FreeSurface(surface);

    const std::optional<PictureFile> measured = measurePicture(path);
    ASSERT_TRUE(measured);
    ASSERT_EQ(measured->size, (Size{48, 32}));
    const std::optional<DecodedPicture> decoded = decodePicture(*measured, false);
    ASSERT_TRUE(decoded);
    const Bitmap& pixels = decoded->picture.front().pixels;
    // JPEG loses a little colour, so each channel may be off by up to 15, but alpha must be
    // exactly 255 because the format has none. The points compared lie far from the edge at x =
    // 24, where the two colours may bleed into each other.
    const auto isNear = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 16 && std::abs(a.g - b.g) < 16 && std::abs(a.b - b.b) < 16 && a.a == 255;
    };
    EXPECT_TRUE(isNear(pixels.at(4, 4), kRed) && isNear(pixels.at(44, 28), kBlue));

    // The file as it is when its pixels are wanted counts, not as it was measured.
    std::string claims = *files().read(path);
    // The four bytes of height and width start 5 after the marker: 2 for the marker itself, 2 for
    // the length and 1 for the precision. `measured` goes on saying 48x32, so a decode that relied
    // on it would not notice the change.
    claims.replace(claims.find("\xff\xc0"sv) + 5, 4, bigEndian(12000, 2) + bigEndian(12000, 2));
    writeFile("blocks.jpg", claims);
    EXPECT_FALSE(decodePicture(*measured, false));
    EXPECT_FALSE(decodePicture(path));
}

TEST_F(Decoding, APictureThatMeasuresButDoesNotDecodeGivesNothing) {
    Bitmap blocks(48, 32);
    std::ranges::fill(blocks.pixels, kGreen);
    // The comma saves the picture before it yields the name, so the file exists by the time read()
    // is called.
    const std::string png = *files().read(dataFolder() + (savePng(blocks, dataFolder() + "whole.png"), "whole.png"));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(blocks.pixels.data(), blocks.width, blocks.height, 32,
                                                              blocks.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SaveJPG(surface, (dataFolder() + "whole.jpg").c_str(), 95), 0);
    SDL_FreeSurface(surface);
    const std::string jpeg = *files().read(dataFolder() + "whole.jpg");

    // Each keeps the header and the ends that it is measured by.
    std::string garbled = png;
    // The first two bytes after the chunk's type are the header of the compressed data, and ff ff
    // is not a valid one.
    garbled.replace(png.find("IDAT") + 4, 2, "\xff\xff");
    std::string badTable = jpeg;
    // The fifth byte from the marker holds a Huffman table's class and number. 5f asks for class
    // 5, where JPEG has 0 and 1.
    badTable[jpeg.find("\xff\xc4"sv) + 4] = '\x5f';
    std::string badScan = jpeg;
    // The same place in a scan header holds its count of components. It now says 9, where a scan
    // may have at most 4.
    badScan[jpeg.find("\xff\xda"sv) + 4] = '\x09';
    for (const auto& [name, bytes] :
         {std::pair{"garbled.png", garbled}, {"bad-table.jpg", badTable}, {"bad-scan.jpg", badScan}}) {
        SCOPED_TRACE(name);
        const std::optional<PictureFile> measured = measurePicture(writeFile(name, bytes));
        ASSERT_TRUE(measured);
        EXPECT_FALSE(decodePicture(*measured, false));
    }
    // The unchanged files decode, so the failures above come from the bytes that were replaced.
    EXPECT_TRUE(decodePicture(dataFolder() + "whole.png"));
    EXPECT_TRUE(decodePicture(dataFolder() + "whole.jpg"));
}

TEST(Halvings, HalveEachSideDownToOnePixelAndTakeTheMeanOfFour) {
    struct Case {
        int width, height;
        std::vector<Size> sizes;
    };
    // Halving rounds down but not below 1: 5x3 gives 2x1 and then 1x1, and a side already at 1
    // stays there while the other shrinks. A 1x1 bitmap has no smaller level.
    for (const auto& [width, height, sizes] :
         {Case{4, 4, {{2, 2}, {1, 1}}}, Case{5, 3, {{2, 1}, {1, 1}}}, Case{1, 4, {{1, 2}, {1, 1}}}, Case{1, 1, {}}}) {
        std::vector<Size> got;
        for (const Bitmap& smaller : halvings(Bitmap(width, height)))
            got.push_back(smaller.size());
        EXPECT_EQ(got, sizes) << width << "x" << height;
    }

    Bitmap square(2, 2);
    square.pixels = {kRed, kGreen, kBlue, kTransparent};
    // Each colour channel is 255 in one pixel of four, 63.75, which rounds to 64. Alpha is 255 in
    // three of four, 191.25, which rounds to 191.
    EXPECT_THAT(halvings(square).front().pixels, ElementsAre(Color{64, 64, 64, 191}));
    Bitmap column(1, 2);
    column.pixels = {kWhite, kBlack};
    // With a single column the mean is that of two pixels, and 127.5 rounds up to 128.
    EXPECT_THAT(halvings(column).front().pixels, ElementsAre(Color{128, 128, 128, 255}));
}

TEST(OpaqueCells, FindTheLargestPartThatFilteringSeesOnlyOpaque) {
    // 32x32, opaque but for one pixel, which spoils its square of 8 and the squares around it.
    Bitmap bitmap(32, 32);
    std::ranges::fill(bitmap.pixels, kWhite);
    // An alpha of 254 is already not opaque. The pixel lies in the square at (16, 0), so
    // everything with x from 8 to 32 and y from 0 to 16 is lost. What remains is the left strip,
    // 8x32, or the lower half, 32x16, and the half is larger.
    bitmap.at(20, 5) = kWhite.withAlpha(254);
    const OpaqueCells cells(bitmap);
    struct Case {
        Rect area;
        std::optional<Rect> largest;
    };
    for (const auto& [area, largest] : {
             Case{{{0, 0}, {32, 32}}, Rect{{0, 16}, {32, 16}}},
             // Cut to the area asked about, a single column included.
             Case{{{3, 18}, {10.5, 4}}, Rect{{3, 18}, {10.5, 4}}},
             Case{{{4, 20}, {0, 8}}, Rect{{4, 20}, {0, 8}}},
             Case{{{0, 0}, {32, 8}}, Rect{{0, 0}, {8, 8}}},
             Case{{{16, 0}, {16, 16}}, std::nullopt},
             Case{{{40, 0}, {8, 8}}, std::nullopt},
         }) {
        EXPECT_EQ(cells.largestWithin(area), largest) << "within " << area.minX() << "," << area.minY();
    }

    // Beyond the edges counts as opaque, and a bitmap with no opaque pixel has no part.
    EXPECT_EQ(OpaqueCells(Bitmap(1, 1)).largestWithin({{0, 0}, {1, 1}}), std::nullopt);
    Bitmap dot(1, 1);
    dot.pixels = {kRed};
    // An area without width or height still gets an answer, a rectangle just as empty, which
    // differs from the nullopt for no opaque part.
    EXPECT_EQ(OpaqueCells(dot).largestWithin({{0.5, 0.5}, {0, 0}}), (Rect{{0.5, 0.5}, {0, 0}}));
}

TEST(OpaqueCells, FindWhatIsClearAroundWhatShowsWithTheReachOfTheFilter) {
    // 96x64, clear but for a frame two pixels wide at 8 pixels in, and a spot of added light (alpha 0) within.
    Bitmap bitmap(96, 64);
    for (int y = 8; y < 56; ++y) {
        for (int x = 8; x < 88; ++x) {
            if (x < 10 || x >= 86 || y < 10 || y >= 54)
                bitmap.at(x, y) = kWhite.withAlpha(128);
        }
    }
    // Its alpha is 0 but its red is not, so it still changes the screen when blended and must
    // count as showing. A test of alpha alone would take it for clear.
    bitmap.at(48, 32) = Color{40, 0, 0, 0};
    const OpaqueCells cells(bitmap);
    const Rect whole{{0, 0}, {96, 64}};
    struct Case {
        Rect area;
        int reach;
        std::optional<Rect> visible;
        std::vector<Rect> holes;
    };
    // With reach 1 the frame leaves x 24 to 72 and y 24 to 40 clear. The spot's square at (48, 32)
    // spoils x 40 to 64 of that, which leaves holes 16 and 8 wide. With reach 2 the frame's two
    // sides meet and no hole is left.
    for (const auto& [area, reach, visible, holes] : {
             // What shows spoils its square and those within reach, so the spot parts the middle.
             Case{whole, 1, whole, {Rect{{24, 24}, {16, 16}}, Rect{{64, 24}, {8, 16}}}},
             Case{whole, 2, whole, {}},
             // Cut to the area asked about, and to what shows within it.
             Case{{{32, 24}, {32, 16}}, 1, Rect{{40, 24}, {24, 16}}, {}},
             Case{{{0, 0}, {20, 12}}, 0, Rect{{8, 8}, {12, 4}}, {}},
             Case{{{0, 0}, {4, 64}}, 0, std::nullopt, {}},
         }) {
        const OpaqueCells::ClearParts parts = cells.clearWithin(area, reach, 4, 32);
        EXPECT_EQ(parts.visible, visible) << "within " << area.minX() << "," << area.minY() << " reach " << reach;
        EXPECT_EQ(parts.holes, holes) << "within " << area.minX() << "," << area.minY() << " reach " << reach;
    }

    // Filtering a mipmap reads two and a half of its pixels back.
    std::vector<int> reaches;
    // The reach is counted in squares of 8 and rounded up. At level 3 a pixel covers 8 of the full
    // size, so 2.5 * 8 = 20 pixels take 3 squares; at level 4 it is 40 pixels and 5 squares.
    for (int level = 0; level <= 4; ++level)
        reaches.push_back(OpaqueCells::reachAt(level));
    EXPECT_THAT(reaches, ElementsAre(1, 1, 2, 3, 5));

    // An opaque bitmap spoiled in one pixel loses more of itself the further its filter reaches.
    Bitmap opaque(64, 48);
    std::ranges::fill(opaque.pixels, kWhite);
    opaque.at(0, 0) = kTransparent;
    // Reach 1 spoils the 16x16 corner, and the 48x48 to its right beats the 64x32 below it. Reach
    // 3 spoils 32x32, and then 32x48 beats 64x16.
    EXPECT_EQ(OpaqueCells(opaque).largestWithin({{0, 0}, {64, 48}}, 1), (Rect{{16, 0}, {48, 48}}));
    EXPECT_EQ(OpaqueCells(opaque).largestWithin({{0, 0}, {64, 48}}, 3), (Rect{{32, 0}, {32, 48}}));
}

} // namespace
