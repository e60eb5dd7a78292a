#pragma once

#include "engine/base/Geometry.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Bitmap.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class FileTexture;
class Renderer;

// A picture on the GPU. Its size is known at once; its pixels are decoded on first draw or by a preload.
class Texture {
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    virtual Size pixelSize() const = 0;
    // False once its pixels are known not to decode; waits for a decoding that is under way. True while nothing is
    // known, as of a picture that no draw has needed and that no one decodes ahead.
    virtual bool decodes() { return true; }

    // For the renderer: the GL name, with the pixels in place. `isReduced` when the draw that asks wants mipmaps.
    unsigned prepare(Renderer& renderer, bool isReduced = false);
    // For the renderer, after prepare: builds them on first need. False when the driver cannot.
    bool prepareMipmaps();
    // For the renderer, when its context ends: every texture is filled again on its next draw.
    static void forgetAll();
    // For the renderer: the largest part of `source` (in pixels, from the top left) whose drawing covers whatever lies
    // below, filtered with that reach (OpaqueCells::reachAt); null when there is none, or when the pixels were never
    // seen here.
    std::optional<Rect> opaquePart(const Rect& source, int reach);
    // For the renderer: what drawing `source` changes no pixel with, as OpaqueCells::clearWithin finds it; null when
    // nothing is clear, or when the pixels were never seen here.
    const OpaqueCells::ClearParts* clearParts(const Rect& source, int reach);

protected:
    // Gives the texture its pixels, by calling upload or paint. While it does, isFirstDrawReduced() tells whether the
    // draw that asked wants mipmaps.
    virtual void fill(Renderer& renderer) = 0;
    bool isFirstDrawReduced() const { return m_isFirstDrawReduced; }
    // Gives the bound texture mipmaps that were made beforehand, by calling uploadMipmaps. False leaves the driver to
    // build them.
    virtual bool fillMipmaps() { return false; }

    // With what is opaque in it, the renderer can leave out what the picture hides.
    void upload(const Bitmap& bitmap, std::optional<OpaqueCells> opaque = std::nullopt);
    // Storage for pixelSize(), blank, to be filled by the next upload of pieces. Making it can take as long as filling
    // it, so a picture still decoding makes it meanwhile. With room for mipmaps too when they are about to follow.
    void makeRoom(bool forMipmaps);
    // Into the room made: the picture, as level 0 pieces.
    void upload(std::span<const PicturePiece> picture, OpaqueCells opaque);
    // Each half the one before, from half the full size down to 1x1.
    static void uploadMipmaps(std::span<const Bitmap> mipmaps);
    // The same in pieces, by level, into the bound texture of size `size`.
    static void uploadMipmaps(Size size, std::span<const PicturePiece> mipmaps);
    // Calls `drawInto` with the GL name of blank storage of pixelSize().
    void paint(const std::function<void(unsigned name)>& drawInto);
    bool isFilled() const;
    // Has it filled again on its next draw.
    void invalidate() { m_isStale = true; }

private:
    void store(Size size, const void* pixels, bool withRoomForMipmaps = false);
    void onUploaded(std::optional<OpaqueCells> opaque);
    // Into the bound texture's storage.
    static void putPieces(std::span<const PicturePiece> pieces);

    // A source and a reach.
    using Part = std::array<double, 5>;
    struct PartHash {
        std::size_t operator()(const Part& part) const;
    };

    void forgetParts();

    std::optional<OpaqueCells> m_opaqueCells;
    // Since the same parts are drawn frame after frame.
    std::unordered_map<Part, std::optional<Rect>, PartHash> m_opaqueParts;
    std::unordered_map<Part, OpaqueCells::ClearParts, PartHash> m_clearParts;
    unsigned m_name = 0;
    int m_context = 0;
    bool m_isStale = false;
    bool m_hasMipmaps = false;
    bool m_isFirstDrawReduced = false;
};

// The pictures, or the sheets that cut them, that were found damaged, each reported once. One whose file has changed
// since is tried again.
class PictureRefusals {
public:
    // Logs the refusal, in one line: the path and why.
    void refuse(const std::string& path, std::string_view why = "the picture is damaged");
    bool isRefused(const std::string& path);

private:
    // Of each file as it was when it was refused; none when there was none.
    std::unordered_map<std::string, std::optional<FileState>> m_refused;
};

// Textures by resolved path: of a PNG, a JPEG, or a page of PNG bands (see PictureFile). A page lies within the
// game's folders: the resources, the writable folder or a search path.
class TextureCache {
public:
    // Null, with a logged error, when the picture is missing or broken; a broken one is reported only the first time.
    std::shared_ptr<Texture> get(std::string_view file);
    // Decodes in the background and calls back on a later step, with null on a failure.
    void preload(std::string_view file, std::function<void(std::shared_ptr<Texture>)> onLoaded = {});
    // Drops the textures that nothing else holds.
    void purgeUnused();

    // Pictures whose paths start so hold no more than that many pixels; the longest start that a path has counts.
    // Others are bound by their sides alone.
    void boundPixels(std::string pathStart, std::uint64_t mostPixels);
    // What get() would go by, from the file's header, within its bounds: null for what it would refuse.
    std::optional<PictureFile> measure(const std::string& path) const;

    // For a host that draws every frame: get() starts decoding too. While it is off, a preload decodes nothing and ends
    // on the next step. Turning it off waits for the decoders.
    void setDecodesAhead(bool decodes);
    // Calls back for finished preloads. The stage calls it every step.
    void deliverPreloads();

private:
    struct Preload {
        std::shared_ptr<FileTexture> texture;
        std::function<void(std::shared_ptr<Texture>)> onLoaded;
    };

    std::shared_ptr<FileTexture> obtain(std::string_view file);
    void keepDecodersBusy();

    std::unordered_map<std::string, std::shared_ptr<FileTexture>> m_textures;
    std::deque<Preload> m_preloads;
    PictureRefusals m_refusals;
    std::map<std::string, std::uint64_t, std::less<>> m_pixelBounds;
    bool m_decodesAhead = false;
};

TextureCache& textures();

} // namespace engine
