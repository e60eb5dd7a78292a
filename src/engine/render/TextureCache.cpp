#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/files/Budget.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"

#include <filesystem>
#include <future>

namespace engine {
namespace {

// Whether the path lies within the resources, the writable folder or a search path. A page names further files, so
// it must be one of the game's own.
bool isInGameFolders(const std::string& path) {
    const auto holds = [&path](const std::string& folder) {
        std::string normal = std::filesystem::path(folder).lexically_normal().string();
        if (!normal.ends_with('/'))
            normal += '/';
        return !folder.empty() && path.starts_with(normal);
    };
    const FileSystem& all = files();
    return holds(all.resourceRoot()) || holds(all.writablePath()) ||
           std::ranges::any_of(all.searchPaths(), [&](const std::string& entry) {
               return holds(entry.starts_with('/') ? entry : all.resourceRoot() + entry);
           });
}

} // namespace

bool PictureRefusals::isRefused(const std::string& path) {
    const auto known = m_refused.find(path);
    if (known == m_refused.end())
        return false;
    if (known->second == FileSystem::stateOf(path))
        return true;
    m_refused.erase(known);
    return false;
}

void PictureRefusals::refuse(const std::string& path, std::string_view why) {
    log::error("{}: {}", log::excerpt(path), why);
    m_refused.insert_or_assign(path, FileSystem::stateOf(path));
}

// A picture file, or a page of several. Its pixels are in memory only between their decoding and their upload. Mipmaps
// made with them wait in memory until a draw first wants them, since a large picture drawn near its own size never
// does.
class FileTexture : public Texture {
public:
    FileTexture(std::string path, PictureFile file, PictureRefusals& refusals)
        : m_path(std::move(path)), m_file(std::move(file)), m_refusals(refusals) {}

    Size pixelSize() const override { return m_file.size; }
    bool isBroken() const { return m_isBroken; }

    void startDecoding() {
        // Off the main thread, where building the mipmaps costs the game nothing and spares the driver a slow pass.
        if (!isFilled() && !m_decoding.valid() && !m_decoded && !m_isBroken)
            m_decoding = std::async(std::launch::async, [file = m_file] { return decodePicture(file, true); });
    }
    // What the decoding gave waits for the upload.
    bool decodes() override {
        if (m_decoding.valid())
            takeDecoding();
        return !m_isBroken;
    }
    bool isDecoding() const {
        return m_decoding.valid() && m_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    void abandonDecoding() { m_decoding = {}; }

    void load() {
        if (isFilled())
            return;
        // The storage first: making it takes about as long as filling it, and meanwhile the decoding can end.
        // Room for mipmaps only when they are wanted at once, since it costs a third more memory.
        makeRoom(isFirstDrawReduced());
        if (m_decoding.valid())
            takeDecoding();
        else if (!m_decoded && !m_isBroken)
            settle(decodePicture(m_file, false));
        if (m_isBroken)
            return upload(Bitmap(1, 1), OpaqueCells(Bitmap(1, 1)));
        DecodedPicture decoded = std::move(*m_decoded);
        m_decoded.reset();
        m_mipmaps = std::move(decoded.mipmaps);
        upload(decoded.picture, std::move(decoded.opaque));
    }

private:
    void takeDecoding() { settle(m_decoding.get()); }
    // A picture that does not decode is refused once, and is not decoded again.
    void settle(std::optional<DecodedPicture> decoded) {
        m_isBroken = !decoded;
        m_decoded = std::move(decoded);
        if (m_isBroken)
            m_refusals.refuse(m_path);
    }

    void fill(Renderer&) override { load(); }
    bool fillMipmaps() override {
        if (m_mipmaps.empty())
            return false;
        uploadMipmaps(m_file.size, m_mipmaps);
        m_mipmaps = {};
        return true;
    }

    std::string m_path;
    PictureFile m_file;
    PictureRefusals& m_refusals;
    std::future<std::optional<DecodedPicture>> m_decoding;
    std::optional<DecodedPicture> m_decoded;
    std::vector<PicturePiece> m_mipmaps;
    bool m_isBroken = false;
};

std::shared_ptr<Texture> TextureCache::get(std::string_view file) {
    const std::shared_ptr<FileTexture> texture = obtain(file);
    // What is asked for is about to be drawn: a new scene's pictures decode side by side, not one after another.
    if (texture && m_decodesAhead)
        texture->startDecoding();
    return texture;
}

std::shared_ptr<FileTexture> TextureCache::obtain(std::string_view file) {
    const std::string found = files().resolve(file);
    if (found.empty()) {
        log::error("{}: no such picture", log::excerpt(file));
        return nullptr;
    }
    // Sheets and fonts in other folders reach the same page by other ways.
    const std::string path = std::filesystem::path(found).lexically_normal().string();
    // What it would decode counts against the budget of the machine whose picture it is, once it is held.
    const auto isWithinBudget = [&path](Size size) {
        return chargeOnceFor(path, Budget::Total::PictureBytes, Budget::pictureBytes(size.width, size.height));
    };
    if (const auto known = m_textures.find(path); known != m_textures.end())
        return isWithinBudget(known->second->pixelSize()) ? known->second : nullptr;
    if (m_refusals.isRefused(path))
        return nullptr;
    std::optional<PictureFile> measured = measure(path);
    if (!measured) {
        m_refusals.refuse(path);
        return nullptr;
    }
    if (!isWithinBudget(measured->size))
        return nullptr;
    return m_textures[path] = std::make_shared<FileTexture>(path, std::move(*measured), m_refusals);
}

void TextureCache::boundPixels(std::string pathStart, std::uint64_t mostPixels) {
    m_pixelBounds.insert_or_assign(std::move(pathStart), mostPixels);
}

std::optional<PictureFile> TextureCache::measure(const std::string& path) const {
    if (fileExtension(path) == ".page" && !isInGameFolders(path))
        return std::nullopt;
    std::uint64_t mostPixels = kAnyPicturePixels;
    std::size_t longest = 0;
    for (const auto& [start, pixels] : m_pixelBounds) {
        if (path.starts_with(start) && start.size() >= longest) {
            longest = start.size();
            mostPixels = pixels;
        }
    }
    return measurePicture(path, mostPixels);
}

void TextureCache::preload(std::string_view file, std::function<void(std::shared_ptr<Texture>)> onLoaded) {
    m_preloads.push_back({obtain(file), std::move(onLoaded)});
    keepDecodersBusy();
}

void TextureCache::purgeUnused() {
    BitmapFont::purgeUnused();
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::setDecodesAhead(bool decodes) {
    m_decodesAhead = decodes;
    if (decodes)
        return;
    for (const auto& [path, texture] : m_textures)
        texture->abandonDecoding();
}

void TextureCache::deliverPreloads() {
    // Those that the callbacks ask for wait for the next step.
    for (std::size_t due = m_preloads.size(); due > 0; --due) {
        if (const auto& next = m_preloads.front().texture; next && m_decodesAhead) {
            next->startDecoding();
            if (next->isDecoding())
                break;
            next->load();
        }
        const Preload done = std::move(m_preloads.front());
        m_preloads.pop_front();
        invokeCopy(done.onLoaded, done.texture && !done.texture->isBroken() ? done.texture : nullptr);
    }
    keepDecodersBusy();
}

void TextureCache::keepDecodersBusy() {
    constexpr std::size_t kDecoders = 4;
    if (!m_decodesAhead)
        return;
    for (std::size_t i = 0; i < std::min(kDecoders, m_preloads.size()); ++i) {
        if (m_preloads[i].texture)
            m_preloads[i].texture->startDecoding();
    }
}

TextureCache& textures() {
    return immortal<TextureCache>();
}

} // namespace engine
