#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/graph/Stage.h"

namespace engine {
namespace {

// Null when the entry does not describe a part of the texture.
FrameRef readFrame(const std::shared_ptr<Texture>& texture, const Value& entry) {
    const auto number = [&](std::string_view key, std::size_t index) { return entry[key].at(index).asDouble(); };
    const Rect source{{number("rect", 0), number("rect", 1)}, {number("rect", 2), number("rect", 3)}};
    const Rect whole{{}, texture->pixelSize()};
    if (source.size.width <= 0 || source.size.height <= 0 || !whole.contains(source.origin) ||
        !whole.contains({source.maxX(), source.maxY()}))
        return nullptr;

    SpriteFrame frame = cutFrame(texture, source);
    if (entry.contains("source")) {
        const double scale = stage().contentScale();
        frame.size = Size{number("source", 0), number("source", 1)} * (1 / scale);
        const double trimmedBelow = number("source", 1) - number("offset", 1) - source.size.height;
        frame.content.origin = Vec2{number("offset", 0), trimmedBelow} / scale;
    }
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
        log::error("{}: no such sheet", plistFile);
        return false;
    }
    if (const auto known = std::ranges::find(m_sheets, path, &Sheet::path); known != m_sheets.end()) {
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
    const Value sheet = parsePropertyList(files().read(path).value_or(""));
    if (!sheet["texture"].isText() || !sheet["frames"].isMap()) {
        log::error("{}: not a sheet with \"texture\" and \"frames\"", path);
        return std::nullopt;
    }
    const auto texture = textures().get(folderOf(path) + sheet["texture"].asString());
    if (!texture)
        return std::nullopt;

    Frames frames;
    for (const auto& [name, entry] : sheet["frames"].asMap()) {
        if (FrameRef frame = readFrame(texture, entry))
            frames.emplace(name, std::move(frame));
        else
            log::error("{}: the frame \"{}\" is not within the texture", path, name);
    }
    return frames;
}

void SpriteFrameCache::removeSheet(std::string_view plistFile) {
    const std::string path = files().resolve(plistFile);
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
    return texture ? std::make_shared<SpriteFrame>(cutFrame(texture, {{}, texture->pixelSize()})) : nullptr;
}

} // namespace engine
