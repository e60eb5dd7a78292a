#include "engine/render/DrawList.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace engine;

// Rectangles on a picture of 200x200 points, each drawn with one of a few textures and known by its number, which it
// carries as its texel.
class Batching : public testing::Test {
protected:
    struct Drawn {
        unsigned texture;
        Rect rect;
    };

    Batching() { m_list.begin({200, 200}); }

    void add(unsigned texture, const Rect& rect) {
        const auto id = static_cast<double>(m_drawn.size());
        m_drawn.push_back({texture, rect});
        m_list.add({.texture = texture},
                   {{{rect.origin, {id, 0}},
                     {{rect.maxX(), rect.minY()}, {id, 0}},
                     {{rect.maxX(), rect.maxY()}, {id, 0}},
                     {{rect.minX(), rect.maxY()}, {id, 0}}}},
                   kWhite);
    }

    const std::span<const DrawList::Batch> finish() {
        m_list.finish();
        return m_list.batches();
    }

    // The rectangles of each batch in the order of drawing; fails where a triangle has lost its texture.
    std::vector<std::vector<std::size_t>> idsByBatch() const {
        std::vector<std::vector<std::size_t>> ids;
        for (const DrawList::Batch& batch : m_list.batches()) {
            ids.emplace_back();
            for (std::size_t i = 0; i < batch.triangles.size(); i += 3) {
                const DrawList::Vertex& corner = batch.triangles[i];
                const auto id = static_cast<std::size_t>(corner.u);
                EXPECT_EQ(batch.materials.at(static_cast<std::size_t>(corner.slot)).texture, m_drawn.at(id).texture);
                if (ids.back().empty() || ids.back().back() != id)
                    ids.back().push_back(id);
            }
        }
        return ids;
    }

    // Whether every rectangle is drawn after each earlier one that it overlaps.
    void expectOverlapsInOrder() const {
        std::vector<std::size_t> drawnAt(m_drawn.size());
        std::size_t place = 0;
        for (const std::vector<std::size_t>& batch : idsByBatch()) {
            for (const std::size_t id : batch)
                drawnAt[id] = place++;
        }
        for (std::size_t later = 0; later < m_drawn.size(); ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                const Rect& a = m_drawn[earlier].rect;
                const Rect& b = m_drawn[later].rect;
                if (a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY()) {
                    EXPECT_LT(drawnAt[earlier], drawnAt[later]) << earlier << " and " << later << " overlap";
                }
            }
        }
    }

    DrawList m_list;
    std::vector<Drawn> m_drawn;
};

TEST_F(Batching, AMixedBatchIsDrawnOneTextureAtATimeInAnOrderThatKeepsWhatOverlaps) {
    add(1, {{0, 0}, {10, 10}});
    add(2, {{5, 5}, {10, 10}});
    add(1, {{100, 100}, {10, 10}});
    add(1, {{10, 10}, {10, 10}});
    const auto batches = finish();
    ASSERT_EQ(batches.size(), 3);
    EXPECT_EQ(idsByBatch(), (std::vector<std::vector<std::size_t>>{{0, 2}, {1}, {3}}));
    for (const DrawList::Batch& batch : batches)
        EXPECT_EQ(batch.materials.size(), 1);
}

TEST_F(Batching, ManyLayersOfTexturesKeepTheirOrderWithinTheDrawCalls) {
    std::mt19937 random(7);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    // From few, which can all be split into one texture each, to many more than the draw calls allow.
    for (const int count : {20, 60, 400}) {
        SCOPED_TRACE(count);
        m_list.begin({200, 200});
        m_drawn.clear();
        for (int i = 0; i < count; ++i) {
            const auto texture = static_cast<unsigned>(between(1, 4));
            add(texture,
                {{between(0, 190) * 1.0, between(0, 190) * 1.0}, {between(2, 20) * 1.0, between(2, 20) * 1.0}});
        }
        const auto batches = finish();
        expectOverlapsInOrder();
        EXPECT_LE(batches.size(), DrawList::kMostDrawCalls);
        if (count == 20) {
            EXPECT_TRUE(std::ranges::all_of(batches, [](const auto& batch) { return batch.materials.size() == 1; }));
        }
    }
}

TEST_F(Batching, ABatchThatWouldTakeMoreDrawCallsThanAreLeftStaysMixed) {
    // Each over the one before, so that one texture at a time would be a draw call each.
    for (int i = 0; i < 60; ++i)
        add(1 + i % 3, {{50.0 + i * 0.1, 50}, {10, 10}});
    // Apart, and of textures that the stack has no room for.
    add(4, {{150, 150}, {10, 10}});
    add(5, {{170, 150}, {10, 10}});
    const auto batches = finish();
    ASSERT_EQ(batches.size(), 3);
    EXPECT_EQ(batches[0].materials.size(), 3);
    EXPECT_EQ(batches[1].materials.size(), 1);
    EXPECT_EQ(batches[2].materials.size(), 1);
    expectOverlapsInOrder();
}

} // namespace
