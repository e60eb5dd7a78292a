#include "engine/text/BitmapFont.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/graph/Stage.h"

namespace engine {
namespace {

using FontCache = std::map<std::string, std::shared_ptr<const BitmapFont>>;

char32_t toCharacter(const Value& codePoint) {
    return static_cast<char32_t>(codePoint.asInt());
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view file) {
    auto& cache = immortal<FontCache>();
    const std::string path = files().resolve(file);
    if (const auto known = cache.find(path); known != cache.end())
        return known->second;

    const std::optional<Value> description = readJsonValue(file);
    if (!description)
        return nullptr;
    if (!(*description)["page"].isText() || !(*description)["glyphs"].isMap()) {
        log::error("{}: not a font with \"page\" and \"glyphs\"", path);
        return nullptr;
    }
    // The page is named relative to the font's own folder.
    const auto page = textures().get(folderOf(path) + (*description)["page"].asString());
    if (!page)
        return nullptr;
    // Only a font that loaded is kept; a failed one is read again at the next request.
    return cache[path] = std::make_shared<BitmapFont>(path, *description, page);
}

void BitmapFont::purgeUnused() {
    // A count of 1 is the cache's own reference. TextureCache::purgeUnused() calls this before
    // checking its textures, since a font holds on to its page.
    std::erase_if(immortal<FontCache>(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

BitmapFont::BitmapFont(std::string path, const Value& description, const std::shared_ptr<Texture>& page)
    : m_path(std::move(path)) {
    const double scale = stage().contentScale();
    m_lineHeight = description["lineHeight"].asDouble() / scale;
    for (const auto& [codePoint, numbers] : description["glyphs"].asMap()) {
        std::array<double, 7> fields{};
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i] = numbers.at(i).asDouble();
        const auto [x, y, width, height, left, top, advance] = fields;

        Letter& letter = m_letters[toCharacter(codePoint)];
        letter.advance = advance / scale;
        // The description counts `top` downwards from the line's top, while y is up here: top 4
        // and height 20 at scale 2 put the bottom edge at -12. A letter without area keeps its
        // advance but gets no texture.
        if (width > 0 && height > 0)
            letter.glyph = {cutFrame(page, {{x, y}, {width, height}}), Vec2{left, -top - height} / scale};
    }
    for (const Value& pair : description["kerning"].asList())
        m_kerning[{toCharacter(pair.at(0)), toCharacter(pair.at(1))}] = pair.at(2).asDouble() / scale;
}

double BitmapFont::advance(char32_t character) const {
    return letter(character).advance;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = m_kerning.find({first, second});
    return found == m_kerning.end() ? 0 : found->second;
}

const BitmapFont::Letter& BitmapFont::letter(char32_t character) const {
    if (const auto found = m_letters.find(character); found != m_letters.end())
        return found->second;
    // This recurses once at most, since a capital is outside the range. If that is missing too,
    // the warning names the capital.
    if (character >= U'a' && character <= U'z')
        return letter(character - U'a' + U'A');
    if (m_reportedMissing.insert(character).second)
        log::warning("{}: the font has no character U+{:04X}", m_path, static_cast<std::uint32_t>(character));
    // It has no width and no picture, so the text closes up over it.
    static const Letter nothing;
    return nothing;
}

} // namespace engine
