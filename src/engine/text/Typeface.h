#pragma once

#include "engine/text/Glyph.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <SDL_ttf.h>
#include <tuple>

namespace engine {

// A TrueType face. Its metrics are for a font size of 1, so text breaks alike at every size and resolution.
class Typeface : public FontMetrics {
public:
    // Kept for the life of the program. Null, with a logged error, when the file is missing or broken.
    static Typeface* load(std::string_view file);

    explicit Typeface(std::string fileBytes);

    double lineHeight() const override;
    double advance(char32_t character) const override;
    double kerning(char32_t first, char32_t second) const override;

    // White, and measured in pixels; with an outline, the stroke around the character. Rasterised on first use.
    const Glyph& glyph(char32_t character, int pixelSize, int outlinePixels);

private:
    using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    Font open() const;
    Glyph rasterise(char32_t character, int pixelSize, int outlinePixels);

    std::string m_fileBytes;
    Font m_measuringFont;
    Font m_drawingFont;
    mutable std::unordered_map<char32_t, double> m_advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> m_glyphs;
    GlyphAtlas m_atlas;
};

} // namespace engine
