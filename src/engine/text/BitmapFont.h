#pragma once

#include "engine/text/Glyph.h"
#include "engine/text/TextLayout.h"

#include <set>

namespace engine {

class Value;

// A font of ready-made pictures, from a ".fnt" file. Its measures are in points.
class BitmapFont : public FontMetrics {
public:
    // Shared by resolved path. Null, with a logged error, when the file or its page is missing or broken.
    static std::shared_ptr<const BitmapFont> load(std::string_view file);
    // Drops the fonts that no label uses.
    static void purgeUnused();

    BitmapFont(std::string path, const Value& description, const std::shared_ptr<Texture>& page);

    double lineHeight() const override { return m_lineHeight; }
    double advance(char32_t character) const override;
    double kerning(char32_t first, char32_t second) const override;
    // A small letter that the font lacks shows as its capital; anything else is left out, with one warning.
    const Glyph& glyph(char32_t character) const { return letter(character).glyph; }

private:
    struct Letter {
        Glyph glyph;
        double advance = 0;
    };

    const Letter& letter(char32_t character) const;

    std::string m_path;
    double m_lineHeight = 0;
    std::unordered_map<char32_t, Letter> m_letters;
    std::map<std::pair<char32_t, char32_t>, double> m_kerning;
    mutable std::set<char32_t> m_reportedMissing;
};

} // namespace engine
