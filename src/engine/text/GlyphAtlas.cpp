/*
 * Packs bitmaps into square pages, in rows from left to right, and returns the frame where each
 * one landed. A page keeps its pixels in memory, because every upload sends all of it, earlier
 * pictures included. When a picture does not fit, a new page begins and the old one lasts as long
 * as its frames.
 */
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int kPageSide = 512;
// Clear pixels around each picture, which keep its neighbours out of the filter's reach.
constexpr int kMargin = 2;

} // namespace

class GlyphAtlas::Page : public Texture {
public:
    explicit Page(int side) : m_bitmap(side, side) {}

    int side() const { return m_bitmap.width; }
    Size pixelSize() const override { return m_bitmap.size(); }

    void paste(const Bitmap& picture, int left, int top) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                m_bitmap.at(left + x, top + y) = picture.at(x, y);
        }
        invalidate();
    }

private:
    void fill(Renderer&) override { upload(m_bitmap); }

    Bitmap m_bitmap;
};

SpriteFrame GlyphAtlas::add(const Bitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // The next row starts below the tallest picture of this one.
    if (m_page && m_x + width > m_page->side()) {
        m_x = 0;
        m_y += std::exchange(m_rowHeight, 0);
    }
    if (!m_page || width > m_page->side() || m_y + height > m_page->side()) {
        // A picture too big for the usual page gets a larger one: 600 by 10 makes a side of 604.
        m_page = std::make_shared<Page>(std::max({kPageSide, width, height}));
        m_x = m_y = m_rowHeight = 0;
    }
    m_page->paste(bitmap, m_x + kMargin, m_y + kMargin);

    // The frame starts 1 pixel into the margin of 2, which leaves 1 clear pixel beyond it.
    const Rect source{{m_x + kMargin - kFringe, m_y + kMargin - kFringe},
                      {bitmap.width + 2 * kFringe, bitmap.height + 2 * kFringe}};
    m_x += width;
    m_rowHeight = std::max(m_rowHeight, height);
    return {m_page, source, source.size, {{}, source.size}};
}

} // namespace engine
