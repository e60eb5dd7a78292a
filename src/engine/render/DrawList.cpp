#include "engine/render/DrawList.h"

namespace engine {
namespace {

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 lowest(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 highest(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

int squareAt(double squares) {
    return std::clamp(static_cast<int>(squares), 0, DrawList::kGridSide - 1);
}

// Whether a polygon of that material, filling that many squares, can be drawn with the batch.
bool canJoin(const DrawList::Batch& batch, const Material& material, double area) {
    // Every pixel of a mixed batch pays for each of its textures, so mixing is kept to an eighth of the picture.
    constexpr double kLargestMixedArea = DrawList::kGridSide * DrawList::kGridSide / 8.0;
    const bool isSmall = batch.area + area <= kLargestMixedArea;
    // A texture has one filter at a time, so its material must match whole.
    if (const auto same = std::ranges::find(batch.materials, material.texture, &Material::texture);
        same != batch.materials.end())
        return *same == material && (isSmall || batch.materials.size() == 1);

    const Material& first = batch.materials.front();
    return isSmall && batch.materials.size() < DrawList::kMostTextures && first.maskDepth == material.maskDepth &&
           first.stencilUse == StencilUse::Test && material.stencilUse == StencilUse::Test;
}

} // namespace

void DrawList::begin(Size area) {
    m_squaresPerPoint = {kGridSide / area.width, kGridSide / area.height};
    m_batchCount = 0;
    m_coveredArea = 0;
    m_clips.assign(1, {{{}, area.at({1, 1})}});
    m_slantedEdges.clear();
}

void DrawList::pushClip(const Transform& transform, const Rect& rect) {
    if (transform.xAxis.y != 0 || transform.yAxis.x != 0) {
        const Vec2 center = transform.apply(rect.center());
        const std::array corners{rect.origin, Vec2{rect.maxX(), rect.minY()}, Vec2{rect.maxX(), rect.maxY()},
                                 Vec2{rect.minX(), rect.maxY()}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 from = transform.apply(corners[i]);
            const Vec2 along = transform.apply(corners[(i + 1) % corners.size()]) - from;
            const Vec2 across{-along.y, along.x};
            const Vec2 inward = dot(across, center - from) > 0 ? across : -across;
            m_slantedEdges.push_back({inward, dot(inward, from)});
        }
    }
    const Rect bounds = transform.apply(rect);
    const Box outer = m_clips.back().box;
    m_clips.push_back({{highest(outer.low, bounds.origin), lowest(outer.high, {bounds.maxX(), bounds.maxY()})},
                       m_slantedEdges.size()});
}

void DrawList::popClip() {
    m_clips.pop_back();
    m_slantedEdges.resize(m_clips.back().edgeCount);
}

DrawList::Box DrawList::boxAround(std::span<const Corner> polygon) {
    Box box{polygon.front().position, polygon.front().position};
    for (const Corner& corner : polygon.subspan(1))
        box = {lowest(box.low, corner.position), highest(box.high, corner.position)};
    return box;
}

bool DrawList::isOutOfSight(const Quad& quad) const {
    const Box box = boxAround(quad);
    const Box& clip = m_clips.back().box;
    const Vec2 shared = lowest(box.high, clip.high) - highest(box.low, clip.low);
    return !(shared.x > 0 && shared.y > 0);
}

void DrawList::add(const Material& material, const Quad& quad, Color color) {
    const Box box = boxAround(quad);
    const Box& clip = m_clips.back().box;
    if (m_slantedEdges.empty() && lowest(box.low, clip.low) == clip.low && highest(box.high, clip.high) == clip.high)
        return addPolygon(material, quad, box, color);

    m_polygon.assign(quad.begin(), quad.end());
    cutToClip();
    if (m_polygon.size() >= 3)
        addPolygon(material, m_polygon, boxAround(m_polygon), color);
}

void DrawList::cutToClip() {
    const Box& clip = m_clips.back().box;
    cut({{1, 0}, clip.low.x});
    cut({{-1, 0}, -clip.high.x});
    cut({{0, 1}, clip.low.y});
    cut({{0, -1}, -clip.high.y});
    for (const HalfPlane& edge : m_slantedEdges)
        cut(edge);
}

void DrawList::cut(const HalfPlane& edge) {
    m_cutPolygon.clear();
    for (std::size_t i = 0; i < m_polygon.size(); ++i) {
        const Corner& from = m_polygon[i];
        const Corner& to = m_polygon[(i + 1) % m_polygon.size()];
        const double fromDepth = dot(edge.normal, from.position) - edge.offset;
        const double toDepth = dot(edge.normal, to.position) - edge.offset;
        if (fromDepth >= 0)
            m_cutPolygon.push_back(from);
        if (fromDepth * toDepth < 0) {
            const double share = fromDepth / (fromDepth - toDepth);
            m_cutPolygon.push_back({mix(from.position, to.position, share), mix(from.texel, to.texel, share)});
        }
    }
    m_polygon.swap(m_cutPolygon);
}

void DrawList::addPolygon(const Material& material, std::span<const Corner> polygon, const Box& box, Color color) {
    Batch& batch = batchFor(material, box);
    const auto slot = std::ranges::find(batch.materials, material) - batch.materials.begin();
    if (slot == std::ssize(batch.materials))
        batch.materials.push_back(material);

    const auto vertex = [&](std::size_t index) {
        const auto& [position, texel] = polygon[index];
        return Vertex{static_cast<float>(position.x),
                      static_cast<float>(position.y),
                      static_cast<float>(texel.x),
                      static_cast<float>(texel.y),
                      color,
                      static_cast<float>(slot)};
    };
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        batch.triangles.insert(batch.triangles.end(), {vertex(0), vertex(i - 1), vertex(i)});
        const Vec2 along = polygon[i - 1].position - polygon[0].position;
        const Vec2 across = polygon[i].position - polygon[0].position;
        m_coveredArea += std::abs(along.x * across.y - along.y * across.x) / 2;
    }
}

DrawList::Batch& DrawList::batchFor(const Material& material, const Box& box) {
    constexpr std::uint64_t kAll = ~std::uint64_t{0};
    const std::uint64_t columns = (kAll << squareAt(box.low.x * m_squaresPerPoint.x)) &
                                  (kAll >> (kGridSide - 1 - squareAt(box.high.x * m_squaresPerPoint.x)));
    const int firstRow = squareAt(box.low.y * m_squaresPerPoint.y);
    const int lastRow = squareAt(box.high.y * m_squaresPerPoint.y);
    const auto rowsOf = [&](Batch& batch) {
        return std::span(batch.coverage.begin() + firstRow, batch.coverage.begin() + lastRow + 1);
    };

    const double area = (box.high.x - box.low.x) * m_squaresPerPoint.x * (box.high.y - box.low.y) * m_squaresPerPoint.y;

    // The earliest batch within reach leaves the most room for what comes later; but one that has the texture already
    // goes before one that would spend a slot on it.
    Batch* chosen = nullptr;
    bool chosenHasTexture = false;
    for (std::size_t i = m_batchCount; i-- > 0;) {
        Batch& batch = m_batches[i];
        const bool hasTexture = std::ranges::count(batch.materials, material) > 0;
        if ((hasTexture || !chosenHasTexture) && canJoin(batch, material, area)) {
            chosen = &batch;
            chosenHasTexture = hasTexture;
        }
        if (std::ranges::any_of(rowsOf(batch), [&](std::uint64_t row) { return (row & columns) != 0; }))
            break;
    }
    if (!chosen) {
        if (m_batchCount == m_batches.size())
            m_batches.emplace_back();
        chosen = &m_batches[m_batchCount++];
        chosen->materials.clear();
        chosen->triangles.clear();
        chosen->coverage = {};
        chosen->area = 0;
    }
    chosen->area += area;
    for (std::uint64_t& row : rowsOf(*chosen))
        row |= columns;
    return *chosen;
}

} // namespace engine
