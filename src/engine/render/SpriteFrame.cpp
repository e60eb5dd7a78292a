/*
 * Loads sheets into a list searched from the front and finds frames by name. Adding a new sheet
 * gets its picture, checks the frames against that picture's size and cuts them, all before the
 * list changes. Frames are shared and each holds its texture, so one in use outlives the removal
 * of its sheet.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/graph/Stage.h"
#include "engine/render/SheetFrames.h"

namespace engine {
namespace {

FrameRef cutSheetFrame(const std::shared_ptr<Texture>& texture, const SheetFrame& part) {
    SpriteFrame frame = cutFrame(texture, part.rect);
    const double scale = stage().contentScale();
    frame.size = part.source * (1 / scale);
    // Sheets count the offset down from the top, but content is placed from the bottom. A source
    // 100 high with a part 60 high at offset 10 leaves 30 below; at content scale 2 the part
    // starts 15 points up.
    const double trimmedBelow = part.source.height - part.offset.y - part.rect.size.height;
    frame.content.origin = Vec2{part.offset.x, trimmedBelow} / scale;
    return std::make_shared<SpriteFrame>(std::move(frame));
}

} // namespace

SpriteFrame cutFrame(std::shared_ptr<Texture> texture, const Rect& source) {
    const Size size = source.size * (1 / stage().contentScale());
    return {std::move(texture), source, size, {{}, size}};
}

bool SpriteFrameCache::addSheet(std::string_view plistFile) {
    const std::string path = files().resolve(plistFile);
    if (path.empty()) {
        log::error("{}: no such sheet", log::excerpt(plistFile));
        return false;
    }
    if (const auto known = std::ranges::find(m_sheets, path, &Sheet::path); known != m_sheets.end()) {
        // A loaded sheet moves to the front without being read again: adding C to A, B, C gives C,
        // A, B. The name is set first, since the rotation can put another sheet where this
        // iterator points.
        known->name = plistFile;
        std::rotate(m_sheets.begin(), known, known + 1);
        return true;
    }
    std::optional<Frames> frames = readSheet(path);
    if (frames)
        m_sheets.insert(m_sheets.begin(), {path, std::string(plistFile), std::move(*frames)});
    return frames.has_value();
}

std::optional<SpriteFrameCache::Frames> SpriteFrameCache::readSheet(const std::string& path) {
    if (m_refusals.isRefused(path))
        return std::nullopt;
    std::string unread;
    const Value sheet = loadPropertyList(path, unread);
    if (sheet.isEmpty()) {
        m_refusals.refuse(path, fmt::format("{}, so the sheet is damaged", unread));
        return std::nullopt;
    }
    const std::optional<std::string> picture = SheetFrames::pictureOf(sheet);
    if (!picture) {
        log::error("{}: not a sheet with \"texture\" and \"frames\"", log::excerpt(path));
        return std::nullopt;
    }
    // Comes before the frames are read, because the picture's size bounds them.
    const auto texture = textures().get(folderOf(path) + *picture);
    if (!texture)
        return std::nullopt;
    std::string fault;
    const std::optional<SheetFrames::Frames> parts = SheetFrames::read(sheet, texture->pixelSize(), fault);
    if (!parts) {
        m_refusals.refuse(path, fmt::format("{}, so the sheet is damaged", fault));
        return std::nullopt;
    }
    Frames frames;
    for (const auto& [name, part] : *parts)
        frames.emplace(name, cutSheetFrame(texture, part));
    return frames;
}

void SpriteFrameCache::removeSheet(std::string_view plistFile) {
    const std::string path = files().resolve(plistFile);
    // A file that no longer resolves has no path to compare, so its sheet is found by the name
    // last asked for.
    std::erase_if(m_sheets,
                  [&](const Sheet& sheet) { return path.empty() ? sheet.name == plistFile : sheet.path == path; });
}

void SpriteFrameCache::add(std::string_view name, FrameRef frame) {
    m_added.insert_or_assign(std::string(name), std::move(frame));
}

FrameRef SpriteFrameCache::find(std::string_view name) const {
    if (const auto added = m_added.find(name); added != m_added.end())
        return added->second;
    for (const Sheet& sheet : m_sheets) {
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end())
            return found->second;
    }
    return nullptr;
}

void SpriteFrameCache::purgeUnused() {
    // A count of one is the cache's own hold. One frame held elsewhere keeps its whole sheet,
    // while a sheet without frames counts as unused.
    const auto isUnused = [](const Frames::value_type& entry) { return entry.second.use_count() <= 1; };
    std::erase_if(m_added, isUnused);
    std::erase_if(m_sheets, [&](const Sheet& sheet) { return std::ranges::all_of(sheet.frames, isUnused); });
}

SpriteFrameCache& spriteFrames() {
    return immortal<SpriteFrameCache>();
}

FrameRef loadFrame(std::string_view frameOrFile) {
    if (FrameRef frame = spriteFrames().find(frameOrFile))
        return frame;
    const auto texture = textures().get(frameOrFile);
    // Each call makes a new frame for a whole picture, and the frame cache does not keep it.
    return texture ? std::make_shared<SpriteFrame>(cutFrame(texture, {{}, texture->pixelSize()})) : nullptr;
}

} // namespace engine
