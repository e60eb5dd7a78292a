/*
 * Replays recorded draw lists through OpenGL ES 2. The three public draws differ in target, row
 * order and background, and all meet in `draw`, which clears the target, packs the vertices of all
 * batches into one buffer and then draws the batches in list order. `apply` sets up textures,
 * program and stencil for each batch, taking picture programs from a cache that fills on demand.
 * The vertex layout, the blend function and the mask program are set up once in the constructor,
 * so they rest on the same buffer and context staying in use.
 */
#include "engine/render/Gpu.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// These are the attribute locations that every program is linked with, so one vertex layout fits
// them all.
enum Attribute : GLuint { kPosition, kTexel, kColor, kSlot };

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    attribute float slot;
    uniform vec4 projection;
    varying float vSlot;
    varying vec2 vTexel;
    varying lowp vec4 vColor;
    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        vTexel = texel;
        vColor = color;
        vSlot = slot;
    })";

static_assert(DrawList::kMostTextures == 3, "the shaders name three pictures");

// Half precision cannot address the pixels of a large sheet.
constexpr const char* kFragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D pictures[3];
    varying vec2 vTexel;
    varying lowp vec4 vColor;
    vec4 shade(sampler2D picture) { return texture2D(picture, vTexel) * vColor; }
    // The bias keeps art that is only a little reduced at its full sharpness. It changes nothing where there are no
    // mipmaps, but a software renderer still works out the level of every pixel for it.
    vec4 shadeReduced(sampler2D picture) { return texture2D(picture, vTexel, -0.7) * vColor; }
)";

// A software renderer runs every branch for every pixel, so each count of textures gets its own: a batch pays only for
// the textures that it has. `reduced` has a bit for each texture read from its mipmaps.
std::string pictureShader(std::size_t textures, unsigned reduced) {
    // With `reduced` at 2, slot 1 is read from its mipmaps and slot 0 is not.
    const auto shade = [&](std::size_t slot) {
        return fmt::format("gl_FragColor = {}(pictures[{}]);", reduced & (1U << slot) ? "shadeReduced" : "shade", slot);
    };
    if (textures == 1)
        return fmt::format("void main() {{ {} }}", shade(0));
    std::string source = "varying float vSlot;\nvoid main() {\n";
    // Slots arrive as interpolated floats, so the tests sit halfway between them: three textures
    // give `< 0.5`, `< 1.5` and a plain `else`. The sampler index is written out as a literal
    // because ES 2 need not accept a computed one in a fragment shader.
    for (std::size_t slot = 0; slot + 1 < textures; ++slot)
        source += fmt::format("    {}if (vSlot < {}.5) {}\n", slot ? "else " : "", slot, shade(slot));
    return source + fmt::format("    else {}\n}}", shade(textures - 1));
}

// Writing zeros leaves the colours as they are under the blend function set in the constructor;
// what counts is the stencil, which a discarded pixel never touches.
constexpr const char* kMaskShader = R"(
    uniform float alphaThreshold;
    void main() {
        if (shadeReduced(pictures[0]).a <= alphaThreshold)
            discard;
        gl_FragColor = vec4(0.0);
    })";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    // GL joins the pieces into one source; the null lengths mean that each ends at its terminator.
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached and goes when the program is deleted.
    glDeleteShader(shader);
}

GLuint linkProgram(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPreamble, fragmentSource});
    // Locations take effect at the link, so they have to be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kSlot, "slot");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        log::error("the graphics driver refused a shader: {}", reason.data());
    }
    return program;
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a channel of 255 reaches the shader as 1.0, while floats pass
    // unchanged. The pointer is really an offset into the buffer bound at this moment.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// While it lives, drawing goes to a texture, with a stencil buffer of its own.
class TextureTarget {
public:
    // Leaves its framebuffer bound. The texture stays the caller's; the stencil has to match its
    // size, as ES 2 wants all attachments equally large.
    TextureTarget(GLuint texture, Size pixels) {
        glGenRenderbuffers(1, &m_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(pixels.width),
                              static_cast<GLsizei>(pixels.height));
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log::error("the graphics driver cannot draw to a texture of {}x{}", pixels.width, pixels.height);
    }
    TextureTarget(const TextureTarget&) = delete;
    TextureTarget& operator=(const TextureTarget&) = delete;
    ~TextureTarget() {
        // Goes back to framebuffer 0, not to whatever was bound before, so two targets must not be
        // nested.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_stencil);
    }

private:
    GLuint m_framebuffer = 0;
    GLuint m_stencil = 0;
};

} // namespace

Gpu::Program::Program(const std::string& fragmentSource)
    : name(linkProgram(fragmentSource.c_str())),
      projection(glGetUniformLocation(name, "projection")),
      alphaThreshold(glGetUniformLocation(name, "alphaThreshold")) {
    std::array<GLint, DrawList::kMostTextures> units{};
    std::iota(units.begin(), units.end(), 0);
    // Uniform calls act on the program in use. Picture n reads texture unit n from here on, which
    // is where `apply` binds it.
    glUseProgram(name);
    glUniform1iv(glGetUniformLocation(name, "pictures"), units.size(), units.data());
}

Gpu::Gpu() : m_maskProgram(kMaskShader) {
    glGenBuffers(1, &m_vertexBuffer);
    // Bound before the layout is described, because each attribute remembers the buffer. Later
    // uploads replace its contents but keep its name, so the layout holds.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(kTexel, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(kSlot, 1, GL_FLOAT, offsetof(Vertex, slot));
    glEnable(GL_BLEND);
    // Colours come premultiplied. One with its alpha set to 0 is therefore simply added to what is
    // there, so additive drawing needs no other blend function.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::~Gpu() {
    glDeleteBuffers(1, &m_vertexBuffer);
    // A `Program` is a bare handle that deletes nothing itself; slots never asked for are empty.
    for (const std::optional<Program>& program : m_picturePrograms) {
        if (program)
            glDeleteProgram(program->name);
    }
    glDeleteProgram(m_maskProgram.name);
}

void Gpu::drawToWindow(const DrawList& list, Size area, const Rect& viewport) {
    draw(list, area, viewport, FirstRow::Bottom, kBlack);
}

void Gpu::drawToTexture(const DrawList& list, Size area, unsigned texture, Size pixels) {
    const TextureTarget target(texture, pixels);
    draw(list, area, {{}, pixels}, FirstRow::Top, kTransparent);
}

Bitmap Gpu::drawToBitmap(const DrawList& list, Size area, Size pixels) {
    Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Reserves storage only; `draw` clears it before anything is read.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const TextureTarget target(texture, pixels);
    draw(list, area, {{}, pixels}, FirstRow::Top, kBlack);
    // Reads the bound framebuffer, so `target` must still be alive. GL returns row 0 first, which
    // `FirstRow::Top` has made the top row, so nothing needs flipping.
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glDeleteTextures(1, &texture);
    return bitmap;
}

void Gpu::draw(const DrawList& list, Size area, const Rect& viewport, FirstRow firstRow, Color background) {
    glViewport(static_cast<GLint>(viewport.minX()), static_cast<GLint>(viewport.minY()),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    glClearColor(background.r / 255.0F, background.g / 255.0F, background.b / 255.0F, background.a / 255.0F);
    // Clearing ignores the viewport, so the window around it gets the background too. The stencil
    // has to start at 0, the depth outside every mask.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // Maps points to the range -1 to 1. An area of 100x50 gives {0.02, 0.04, -1, -1} with the
    // bottom row first, so (100, 50) lands on (1, 1). With the top row first it is {0.02, -0.04,
    // -1, 1}, and y = 50 lands on -1, the first row.
    const float up = firstRow == FirstRow::Bottom ? 1 : -1;
    m_projection = {static_cast<float>(2 / area.width), static_cast<float>(2 * up / area.height), -1, -up};

    uploadVertices(list);
    // Counts vertices, not bytes, in the order that `uploadVertices` packs them: batches of 6 and
    // 12 vertices start at 0 and 6.
    GLint first = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        const auto count = static_cast<GLsizei>(batch.triangles.size());
        apply(batch.materials);
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
}

void Gpu::uploadVertices(const DrawList& list) const {
    const auto bytesOf = [](const DrawList::Batch& batch) { return std::ssize(batch.triangles) * int{sizeof(Vertex)}; };
    GLsizeiptr total = 0;
    for (const DrawList::Batch& batch : list.batches())
        total += bytesOf(batch);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Sized in full first, since the partial uploads below cannot grow it. Asking for new storage
    // lets the driver avoid waiting for earlier draws that still read the old.
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STREAM_DRAW);

    GLintptr offset = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytesOf(batch), batch.triangles.data());
        offset += bytesOf(batch);
    }
}

Gpu::Program& Gpu::pictureProgram(std::span<const Material> materials) {
    unsigned reduced = 0;
    for (std::size_t slot = 0; slot < materials.size(); ++slot)
        reduced |= materials[slot].usesMipmaps ? 1U << slot : 0;
    // One texture takes places 0 and 1, two take 2 to 5 and three take 6 to 13. Two textures with
    // only the second reduced give 4 - 2 + 2 = 4. An empty span wraps around and makes `at` throw.
    std::optional<Program>& program = m_picturePrograms.at((std::size_t{1} << materials.size()) - 2 + reduced);
    if (!program)
        program.emplace(pictureShader(materials.size(), reduced));
    return *program;
}

void Gpu::apply(std::span<const Material> materials) {
    // Downwards, which leaves the first unit active for everything else that binds a texture. A reduced picture reads
    // its nearest mipmap alone: blending two of them doubles the cost of a pixel where there is no GPU, for a
    // difference that the bias and the margin before mipmaps are used leave too small to see.
    for (std::size_t slot = materials.size(); slot-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
        glBindTexture(GL_TEXTURE_2D, materials[slot].texture);
        // The filter belongs to the texture, which may be drawn both ways, so it is set at each
        // use. A mipmap filter on a texture without mipmaps would make it read as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        materials[slot].usesMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
    // The first material speaks for the whole batch in stencil use, mask depth and threshold; the
    // others add only their texture and mipmap choice.
    const Material& material = materials.front();
    const bool isMask = material.stencilUse != StencilUse::Test;
    Program& program = isMask ? m_maskProgram : pictureProgram(materials);
    glUseProgram(program.name);
    // Only the programs that a picture uses learn its projection.
    if (program.projected != m_projection) {
        // Each program keeps its uniforms while others are in use, so this is sent again only
        // after the projection changes. A new program holds zeros on both sides, which no
        // projection equals.
        glUniform4fv(program.projection, 1, m_projection.data());
        program.projected = m_projection;
    }
    if (isMask)
        glUniform1f(m_maskProgram.alphaThreshold, material.alphaThreshold);

    if (!isMask && material.maskDepth == 0)
        return glDisable(GL_STENCIL_TEST);
    // Indexed by the value of `StencilUse`, so the order here must follow that enum.
    constexpr std::array<GLenum, 3> kOperations{GL_KEEP, GL_INCR, GL_DECR};
    glEnable(GL_STENCIL_TEST);
    // A mask raised at depth 0 turns 0 into 1, its content passes where the stencil is 1, and
    // lowering at depth 1 restores 0. Testing for equality also keeps overlapping shapes within
    // one mask from counting twice: once raised, a pixel no longer matches. An inner mask, raised
    // at depth 1, can mark only pixels inside the outer one.
    glStencilFunc(GL_EQUAL, material.maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, kOperations.at(static_cast<std::size_t>(material.stencilUse)));
}

} // namespace engine
