#include "engine/render/Texture.h"

#include "engine/render/Bitmap.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Counts GL contexts, so that a name from an earlier one is neither used nor deleted.
int s_context = 1;

bool canMipmapAnySize() {
    static const bool can = [] {
        const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions.find("GL_OES_texture_npot") != std::string_view::npos;
    }();
    return can;
}

} // namespace

Texture::~Texture() {
    if (m_context == s_context)
        glDeleteTextures(1, &m_name);
}

unsigned Texture::prepare(Renderer& renderer) {
    if (!isFilled())
        fill(renderer);
    return m_name;
}

bool Texture::prepareMipmaps() {
    if (!m_hasMipmaps && canMipmapAnySize()) {
        glBindTexture(GL_TEXTURE_2D, m_name);
        glGenerateMipmap(GL_TEXTURE_2D);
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

void Texture::upload(const Bitmap& bitmap) {
    store(bitmap.size(), bitmap.pixels.data());
    // Batches that are already waiting may count on them.
    if (std::exchange(m_hasMipmaps, false))
        prepareMipmaps();
}

void Texture::paint(const std::function<void(unsigned)>& drawInto) {
    store(pixelSize(), nullptr);
    drawInto(m_name);
    m_hasMipmaps = false;
}

void Texture::store(Size size, const void* pixels) {
    if (std::exchange(m_context, s_context) != s_context)
        glGenTextures(1, &m_name);
    m_isStale = false;
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace engine
