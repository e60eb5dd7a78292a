#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// Gathers small pictures, made one by one, on shared textures so that they are drawn together.
class GlyphAtlas {
public:
    static constexpr double kFringe = 1;

    // The frame's points are pixels. It is larger than the bitmap by kFringe all round, for the edge to fade into.
    SpriteFrame add(const Bitmap& bitmap);

private:
    class Page;

    // The page being filled, row by row. Full ones live on in their frames.
    std::shared_ptr<Page> m_page;
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
};

} // namespace engine
