#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

#include <optional>
#include <string>

namespace engine {

// Hands draw lists to OpenGL ES 2. It needs a current context for as long as it lives.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    // Each clears its target first. `area` is the picture's size in points.
    void drawToWindow(const DrawList& list, Size area, const Rect& viewport);
    void drawToTexture(const DrawList& list, Size area, unsigned texture, Size pixels);
    Bitmap drawToBitmap(const DrawList& list, Size area, Size pixels);

private:
    struct Program {
        explicit Program(const std::string& fragmentSource);

        unsigned name;
        int projection;
        int alphaThreshold;
        // What `projection` holds.
        std::array<float, 4> projected{};
    };

    // Textures and bitmaps keep their top row first, and the window its bottom row.
    enum class FirstRow { Bottom, Top };

    void draw(const DrawList& list, Size area, const Rect& viewport, FirstRow firstRow, Color background);
    void uploadVertices(const DrawList& list) const;
    void apply(std::span<const Material> materials);
    Program& pictureProgram(std::span<const Material> materials);

    // By the number of textures that they mix and which of those are read from their mipmaps; each made when first
    // needed.
    std::array<std::optional<Program>, (2 << DrawList::kMostTextures) - 2> m_picturePrograms;
    // Of the picture being drawn.
    std::array<float, 4> m_projection{};
    Program m_maskProgram;
    unsigned m_vertexBuffer = 0;
};

} // namespace engine
