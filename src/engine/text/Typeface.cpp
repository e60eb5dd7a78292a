/*
 * Serves a TrueType face through SDL_ttf in two roles, measuring and drawing. One font stays at a
 * fixed large size and gives metrics as fractions of the font size; the other changes size and
 * outline for each picture. Advances and pictures are cached on first use, and the pictures share
 * the pages of one atlas.
 */
#include "engine/text/Typeface.h"

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/files/FileSystem.h"

namespace engine {
namespace {

// The library measures in whole pixels, so it is asked about very large letters.
constexpr int kMeasuringSize = 1024;

// An advance of 512 pixels becomes 0.5, to be multiplied by the size in use.
double perEm(int pixels) {
    return static_cast<double>(pixels) / kMeasuringSize;
}

} // namespace

Typeface* Typeface::load(std::string_view file) {
    auto& cache = immortal<std::map<std::string, std::unique_ptr<Typeface>>>();
    const std::string path = files().resolve(file);
    if (const auto known = cache.find(path); known != cache.end())
        return known->second.get();

    // A file that cannot be read counts as empty, so it fails in the same check as a broken one.
    auto face = std::make_unique<Typeface>(files().read(file).value_or(""));
    if (!face->m_measuringFont || !face->m_drawingFont) {
        log::error("{}: missing, or no TrueType font", file);
        return nullptr;
    }
    return (cache[path] = std::move(face)).get();
}

// The fonts read from these bytes for as long as they are open, without a copy, so the bytes must
// be declared before them and not change.
Typeface::Typeface(std::string fileBytes)
    : m_fileBytes(std::move(fileBytes)), m_measuringFont(open()), m_drawingFont(open()) {}

Typeface::Font Typeface::open() const {
    if (!TTF_WasInit())
        TTF_Init();
    SDL_RWops* const bytes = SDL_RWFromConstMem(m_fileBytes.data(), static_cast<int>(m_fileBytes.size()));
    // SDL_TRUE hands the stream to SDL_ttf, which closes it even when opening fails.
    Font font(bytes ? TTF_OpenFontRW(bytes, SDL_TRUE, kMeasuringSize) : nullptr, TTF_CloseFont);
    // Hinting would bend shapes to the pixels of each size, and the large measures would no longer
    // hold for small letters.
    if (font)
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

double Typeface::lineHeight() const {
    return perEm(TTF_FontLineSkip(m_measuringFont.get()));
}

double Typeface::advance(char32_t character) const {
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        // If this fails, the advance stays 0 and is cached so.
        TTF_GlyphMetrics32(m_measuringFont.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = perEm(pixels);
    }
    return entry->second;
}

double Typeface::kerning(char32_t first, char32_t second) const {
    return perEm(TTF_GetFontKerningSizeGlyphs32(m_measuringFont.get(), first, second));
}

const Glyph& Typeface::glyph(char32_t character, int pixelSize, int outlinePixels) {
    const auto [entry, isNew] = m_glyphs.try_emplace({character, pixelSize, outlinePixels});
    // A space keeps its blank glyph. References handed out stay valid, since a map does not move
    // its entries.
    if (isNew && character != U' ')
        entry->second = rasterise(character, pixelSize, outlinePixels);
    return entry->second;
}

Glyph Typeface::rasterise(char32_t character, int pixelSize, int outlinePixels) {
    TTF_Font* const font = m_drawingFont.get();
    // The last call may have left an outline, and the measures below are for the bare character.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(font);

    TTF_SetFontOutline(font, outlinePixels);
    const std::optional<Bitmap> bitmap =
        consumeSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!bitmap)
        return {};

    // The bitmap starts at the pen, or further out by whatever overhangs it.
    const double rim = outlinePixels + GlyphAtlas::kFringe;
    // Taken from the measuring font, so the baseline scales exactly with the size instead of being
    // rounded to a pixel.
    const double baseline = -perEm(TTF_FontAscent(m_measuringFont.get())) * pixelSize;
    const SpriteFrame frame = m_atlas.add(*bitmap);
    // With an outline of 2 the rim is 3: a character reaching 1 pixel left of the pen starts at
    // -4, any other at -3.
    return {frame, {std::min(left, 0) - rim, baseline + std::max(ascent, top) + rim - frame.size.height}};
}

} // namespace engine
