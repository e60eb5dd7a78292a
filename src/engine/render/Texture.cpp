#include "engine/render/Texture.h"

#include "engine/render/Bitmap.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <bit>
#include <optional>

namespace engine {
namespace {

// Counts GL contexts, so that a name from an earlier one is neither used nor deleted.
int s_context = 1;

// Parts that change from frame to frame, such as a filling bar's, would otherwise pile up.
constexpr std::size_t kMostParts = 256;

bool canMipmapAnySize() {
    static const bool can = [] {
        const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions.find("GL_OES_texture_npot") != std::string_view::npos;
    }();
    return can;
}

// The full-size pixels of a texture, as the GPU holds them: bottom row first.
std::optional<Bitmap> readBack(unsigned name, Size size) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    std::optional<Bitmap> bitmap;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        bitmap.emplace(static_cast<int>(size.width), static_cast<int>(size.height));
        glReadPixels(0, 0, bitmap->width, bitmap->height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap->pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return bitmap;
}

} // namespace

Texture::~Texture() {
    if (m_context == s_context)
        glDeleteTextures(1, &m_name);
}

unsigned Texture::prepare(Renderer& renderer, bool isReduced) {
    if (!isFilled()) {
        m_isFirstDrawReduced = isReduced;
        fill(renderer);
        m_isFirstDrawReduced = false;
    }
    return m_name;
}

bool Texture::prepareMipmaps() {
    if (!m_hasMipmaps && canMipmapAnySize()) {
        glBindTexture(GL_TEXTURE_2D, m_name);
        // A software renderer builds its own far more slowly than this, and the first time slowest of all.
        if (!fillMipmaps()) {
            if (const std::optional<Bitmap> pixels = readBack(m_name, pixelSize()))
                uploadMipmaps(halvings(*pixels));
            else
                glGenerateMipmap(GL_TEXTURE_2D);
        }
        m_hasMipmaps = true;
    }
    return m_hasMipmaps;
}

void Texture::forgetAll() {
    ++s_context;
}

bool Texture::isFilled() const {
    return m_context == s_context && !m_isStale;
}

std::size_t Texture::PartHash::operator()(const Part& part) const {
    // Asked for many times a frame, so mixed cheaply.
    constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15;
    std::uint64_t hash = 0;
    for (const double value : part)
        hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * kOdd;
    return static_cast<std::size_t>(hash ^ hash >> 32);
}

std::optional<Rect> Texture::opaquePart(const Rect& source, int reach) {
    if (!m_opaqueCells || !m_opaqueCells->hasOpaque())
        return std::nullopt;
    if (m_opaqueParts.size() >= kMostParts)
        m_opaqueParts.clear();
    const auto [known, isNew] = m_opaqueParts.try_emplace(
        {source.minX(), source.minY(), source.maxX(), source.maxY(), static_cast<double>(reach)});
    if (isNew)
        known->second = m_opaqueCells->largestWithin(source, reach);
    return known->second;
}

const OpaqueCells::ClearParts* Texture::clearParts(const Rect& source, int reach) {
    // More holes cost the frame more cutting for less.
    constexpr std::size_t kMostHoles = 4;
    // Of the source.
    constexpr double kSmallestHoleShare = 1.0 / 16;
    if (!m_opaqueCells || !m_opaqueCells->hasClear())
        return nullptr;
    if (m_clearParts.size() >= kMostParts)
        m_clearParts.clear();
    const auto [known, isNew] = m_clearParts.try_emplace(
        {source.minX(), source.minY(), source.maxX(), source.maxY(), static_cast<double>(reach)});
    if (isNew)
        known->second = m_opaqueCells->clearWithin(source, reach, kMostHoles,
                                                   kSmallestHoleShare * source.size.width * source.size.height);
    return &known->second;
}

void Texture::forgetParts() {
    m_opaqueParts.clear();
    m_clearParts.clear();
}

void Texture::upload(const Bitmap& bitmap, std::optional<OpaqueCells> opaque) {
    store(bitmap.size(), bitmap.pixels.data());
    onUploaded(std::move(opaque));
}

void Texture::makeRoom(bool forMipmaps) {
    store(pixelSize(), nullptr, forMipmaps);
}

void Texture::upload(std::span<const PicturePiece> picture, OpaqueCells opaque) {
    glBindTexture(GL_TEXTURE_2D, m_name);
    putPieces(picture);
    onUploaded(std::move(opaque));
}

void Texture::onUploaded(std::optional<OpaqueCells> opaque) {
    m_opaqueCells = std::move(opaque);
    forgetParts();
    // Batches that are already waiting may count on them.
    if (std::exchange(m_hasMipmaps, false))
        prepareMipmaps();
}

void Texture::uploadMipmaps(std::span<const Bitmap> mipmaps) {
    for (int level = 1; const Bitmap& smaller : mipmaps)
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, smaller.width, smaller.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller.pixels.data());
}

void Texture::uploadMipmaps(Size size, std::span<const PicturePiece> mipmaps) {
    for (auto first = mipmaps.begin(); first != mipmaps.end();) {
        const int level = first->level;
        const auto end =
            std::find_if(first, mipmaps.end(), [level](const auto& piece) { return piece.level != level; });
        const GLsizei width = std::max(1, static_cast<int>(size.width) >> level);
        const GLsizei height = std::max(1, static_cast<int>(size.height) >> level);
        const bool isWhole = end - first == 1;
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     isWhole ? first->pixels.pixels.data() : nullptr);
        if (!isWhole)
            putPieces({first, end});
        first = end;
    }
}

void Texture::putPieces(std::span<const PicturePiece> pieces) {
    for (const PicturePiece& piece : pieces)
        glTexSubImage2D(GL_TEXTURE_2D, piece.level, 0, piece.top, piece.pixels.width, piece.pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, piece.pixels.pixels.data());
}

void Texture::paint(const std::function<void(unsigned)>& drawInto) {
    store(pixelSize(), nullptr);
    m_opaqueCells.reset();
    forgetParts();
    drawInto(m_name);
    m_hasMipmaps = false;
}

void Texture::store(Size size, const void* pixels, bool withRoomForMipmaps) {
    if (std::exchange(m_context, s_context) != s_context)
        glGenTextures(1, &m_name);
    m_isStale = false;
    glBindTexture(GL_TEXTURE_2D, m_name);
    // A driver may make storage for the levels that the filter samples. With a mipmap filter it makes room for every
    // mipmap now, where it would otherwise copy the whole picture into new storage when they come.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withRoomForMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (withRoomForMipmaps)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

} // namespace engine
