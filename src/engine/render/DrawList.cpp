/*
 * Quads arrive back to front between begin and finish, and add clips each one at once and stores
 * what is left as a shape. The finishing pass settles mipmap use, walks the shapes front to back
 * to cut away hidden and clear parts, walks them back to front to fill batches, and last splits
 * mixed batches while draw calls remain. Shapes and pieces refer to shared corner arrays by index,
 * since those arrays grow. The cutting steps hand polygons on through m_polygon and m_outside,
 * which the next cut overwrites.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Takes each axis by itself, so the result may be neither point: (1, 5) and (3, 2) give (1, 2).
// The highest of two lows and the lowest of two highs bound what two boxes share.
Vec2 lowest(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 highest(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A box that ends on the picture's far edge comes out as 64, one past the last square, and is
// clamped to 63.
int squareAt(double squares) {
    return std::clamp(static_cast<int>(squares), 0, DrawList::kGridSide - 1);
}

// The squares of the coverage grid that a box touches.
struct Footprint {
    std::uint64_t columns;
    int firstRow;
    int lastRow;

    // Sets the bits from the first column to the last, both included: for columns 2 to 5, the left
    // shift clears bits 0 and 1, and the right shift by 58 clears bits 6 and up. Since whole
    // squares are marked, two footprints may meet where their boxes do not, which can cost a batch
    // but not the drawing order.
    Footprint(const DrawList::Box& box, Vec2 squaresPerPoint)
        : columns((kAllSquares << squareAt(box.low.x * squaresPerPoint.x)) &
                  (kAllSquares >> (DrawList::kGridSide - 1 - squareAt(box.high.x * squaresPerPoint.x)))),
          firstRow(squareAt(box.low.y * squaresPerPoint.y)),
          lastRow(squareAt(box.high.y * squaresPerPoint.y)) {}

    bool meets(const DrawList::Coverage& coverage) const {
        return std::any_of(coverage.begin() + firstRow, coverage.begin() + lastRow + 1,
                           [&](std::uint64_t row) { return (row & columns) != 0; });
    }
    void markOn(DrawList::Coverage& coverage) const {
        for (int row = firstRow; row <= lastRow; ++row)
            coverage[static_cast<std::size_t>(row)] |= columns;
    }

private:
    static constexpr std::uint64_t kAllSquares = ~std::uint64_t{0};
};

// Whether a polygon of that material, filling that many squares, can be drawn with the batch.
bool canJoin(const DrawList::Batch& batch, const Material& material, double area) {
    const auto same = std::ranges::find(batch.materials, material.texture, &Material::texture);
    const bool hasTexture = same != batch.materials.end();
    // A texture has one filter at a time, so its material must match whole.
    if (hasTexture && (*same != material || batch.materials.size() == 1))
        return *same == material;
    // A batch in use has a first material, because addPolygon adds one right after the batch is
    // opened. Where there are several, they agree in mask depth and all test the stencil, so the
    // first speaks for the rest.
    const Material& first = batch.materials.front();
    if (!hasTexture && (batch.materials.size() == DrawList::kMostTextures || first.maskDepth != material.maskDepth ||
                        first.stencilUse != StencilUse::Test || material.stencilUse != StencilUse::Test))
        return false;

    // Every pixel of a mixed batch samples each of its textures.
    const auto textures = static_cast<double>(batch.materials.size());
    // The sampling beyond one texture per pixel, after joining less before. A polygon of 100
    // squares that brings a second texture to a batch of 300 costs 400, which is over the limit;
    // if the batch had both textures already, it would cost 100.
    const double extraSampling =
        (batch.area + area) * (hasTexture ? textures - 1 : textures) - batch.area * (textures - 1);
    return extraSampling <= DrawList::kMixingWorthACall;
}

bool overlaps(const DrawList::Box& a, const DrawList::Box& b) {
    // Boxes that merely touch share no area and do not overlap, so neighbouring pieces do not cut
    // each other.
    const Vec2 shared = lowest(a.high, b.high) - highest(a.low, b.low);
    return shared.x > 0 && shared.y > 0;
}

bool isWithin(const DrawList::Box& inner, const DrawList::Box& outer) {
    return highest(inner.low, outer.low) == inner.low && lowest(inner.high, outer.high) == inner.high;
}

// Sums the signed triangles of a fan from the first corner, so either winding gives the same area,
// and fewer than three corners give 0.
double areaOf(std::span<const Corner> polygon) {
    double twice = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const Vec2 along = polygon[i - 1].position - polygon[0].position;
        const Vec2 across = polygon[i].position - polygon[0].position;
        twice += along.x * across.y - along.y * across.x;
    }
    return std::abs(twice) / 2;
}

} // namespace

void DrawList::begin(Size area) {
    m_squaresPerPoint = {kGridSide / area.width, kGridSide / area.height};
    m_area = area.width * area.height;
    m_shapes.clear();
    m_corners.clear();
    m_clearBoxes.clear();
    m_batchCount = 0;
    m_coveredArea = 0;
    // The bottom clip is the whole picture and has no slanted edges. The code reads m_clips.back()
    // without a check, so this entry has to stay until the next begin.
    m_clips.assign(1, {{{}, area.at({1, 1})}});
    m_slantedEdges.clear();
}

// An upright rectangle is described by its box alone. A turned one adds its four sides as half
// planes too, and its box then serves as a quick first limit.
void DrawList::pushClip(const Transform& transform, const Rect& rect) {
    if (transform.xAxis.y != 0 || transform.yAxis.x != 0) {
        const Vec2 center = transform.apply(rect.center());
        const std::array corners{rect.origin, Vec2{rect.maxX(), rect.minY()}, Vec2{rect.maxX(), rect.maxY()},
                                 Vec2{rect.minX(), rect.maxY()}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 from = transform.apply(corners[i]);
            const Vec2 along = transform.apply(corners[(i + 1) % corners.size()]) - from;
            const Vec2 across{-along.y, along.x};
            // Points the normal at the rectangle's center, since a mirroring transform turns the
            // corners the other way round.
            const Vec2 inward = dot(across, center - from) > 0 ? across : -across;
            m_slantedEdges.push_back({inward, dot(inward, from)});
        }
    }
    const Rect bounds = transform.apply(rect);
    const Box outer = m_clips.back().box;
    // The count includes the edges of the clips outside this one: a turned clip within a turned
    // clip has 8. Clips that do not meet give a box whose low exceeds its high, to which nothing
    // can be cut.
    m_clips.push_back({{highest(outer.low, bounds.origin), lowest(outer.high, {bounds.maxX(), bounds.maxY()})},
                       m_slantedEdges.size()});
}

// Needs a matching pushClip. Dropping the edges beyond the outer clip's count brings back just
// those that applied before.
void DrawList::popClip() {
    m_clips.pop_back();
    m_slantedEdges.resize(m_clips.back().edgeCount);
}

// Needs at least one corner, as it starts from the first.
DrawList::Box DrawList::boxAround(std::span<const Corner> polygon) {
    Box box{polygon.front().position, polygon.front().position};
    for (const Corner& corner : polygon.subspan(1))
        box = {lowest(box.low, corner.position), highest(box.high, corner.position)};
    return box;
}

// Looks at the clip's box and not its slanted edges, so under a turned clip the share may be more
// than what is seen.
double DrawList::shareInSight(const Rect& box) const {
    const Box& clip = m_clips.back().box;
    const Vec2 shared = lowest({box.maxX(), box.maxY()}, clip.high) - highest(box.origin, clip.low);
    // Both sides are tested because two negative ones would multiply to a positive area.
    return shared.x > 0 && shared.y > 0 ? shared.x * shared.y / m_area : 0;
}

void DrawList::add(const Material& material, const Quad& quad, Color color, const std::optional<Rect>& opaque,
                   std::span<const Rect> clear) {
    const Box box = boxAround(quad);
    const Box& clip = m_clips.back().box;
    m_polygon.assign(quad.begin(), quad.end());
    const bool isClipped = !m_slantedEdges.empty() || !isWithin(box, clip);
    if (isClipped)
        cutToClip(box);
    // A polygon outside the clip leaves nothing, and one that only touches it leaves a corner or a
    // side, which has no area to draw.
    if (m_polygon.size() < 3)
        return;

    // The start index is read before the corners are appended, so that the shape's run begins at
    // its own first corner.
    Shape& shape = m_shapes.emplace_back(material, color, m_corners.size(), m_polygon.size(),
                                         isClipped ? boxAround(m_polygon) : box);
    m_corners.insert(m_corners.end(), m_polygon.begin(), m_polygon.end());
    shape.firstClear = m_clearBoxes.size();
    for (const Rect& part : clear)
        m_clearBoxes.push_back({part.origin, {part.maxX(), part.maxY()}});
    shape.clearCount = m_clearBoxes.size() - shape.firstClear;
    // Under slanted edges the opaque box could reach past what is drawn and would hide things that
    // are still in sight.
    if (!opaque || !m_slantedEdges.empty())
        return;
    const Box hidden{highest(opaque->origin, clip.low), lowest({opaque->maxX(), opaque->maxY()}, clip.high)};
    const Vec2 size = hidden.high - hidden.low;
    // In a picture of 1024 by 768 points, a box must cover at least 3072 square points to be worth
    // cutting others by.
    if (size.x > 0 && size.y > 0 && size.x * size.y >= kSmallestHidingShare * m_area)
        shape.opaque = hidden;
}

void DrawList::finish() {
    constexpr std::size_t kMostOpaqueShapes = 32;
    constexpr double kSmallestCutShare = 1.0 / 2048;
    // Has to come before batching, which compares whole materials, mipmaps included.
    unifyFilters();
    // Front to back, so that each shape meets only what is drawn over it.
    m_pieces.clear();
    m_pieceCorners.clear();
    m_opaqueBoxes.clear();
    for (std::size_t i = m_shapes.size(); i-- > 0;) {
        Shape& shape = m_shapes[i];
        shape.firstPiece = m_pieces.size();
        const std::span corners(m_corners.data() + shape.first, shape.count);
        // A mask changes the stencil wherever it is drawn, seen or not; and what is small is not worth the cutting.
        const bool isHidden = shape.material.stencilUse == StencilUse::Test && !m_opaqueBoxes.empty() &&
                              areaOf(corners) >= kSmallestCutShare * m_area;
        const auto hidden = isHidden ? std::span<const Box>(m_opaqueBoxes) : std::span<const Box>{};
        if (shape.clearCount == 0) {
            // A shape that is wholly hidden is not whole and has no pieces, so the second loop
            // draws nothing for it.
            shape.isWhole = !cutAway(corners, shape.box, hidden);
        } else {
            const auto clear = std::span(m_clearBoxes).subspan(shape.firstClear, shape.clearCount);
            // Clear parts are left out even of shapes too small to be cut by what hides them, for
            // which the hidden boxes are none.
            m_cutBoxes.assign(hidden.begin(), hidden.end());
            m_cutBoxes.insert(m_cutBoxes.end(), clear.begin(), clear.end());
            shape.isWhole = !cutAway(corners, shape.box, m_cutBoxes);
        }
        shape.pieceCount = m_pieces.size() - shape.firstPiece;
        // Comes after the shape's own cutting, or its opaque part would cut the shape itself away.
        if (shape.opaque)
            keepHiding(*shape.opaque, kMostOpaqueShapes);
    }
    // Back to front again, because batchFor takes each polygon to lie over all those before it.
    for (const Shape& shape : m_shapes) {
        if (shape.isWhole) {
            addPolygon(shape.material, std::span(m_corners).subspan(shape.first, shape.count), shape.box, shape.color);
            continue;
        }
        for (const Piece& piece : std::span(m_pieces).subspan(shape.firstPiece, shape.pieceCount)) {
            const std::span corners(m_pieceCorners.data() + piece.first, piece.count);
            // A piece gets a box of its own, smaller than the shape's, so it marks fewer squares
            // and blocks fewer later polygons.
            addPolygon(shape.material, corners, boxAround(corners), shape.color);
        }
    }
    splitCostlyBatches();
}

void DrawList::unifyFilters() {
    // A reduced drawing may be a small part of a texture's: a sparkle on a sheet that also fills the sky.
    constexpr double kMostlyPlain = 8;
    if (std::ranges::none_of(m_shapes, [](const Shape& shape) { return shape.material.usesMipmaps; }))
        return;
    m_filters.clear();
    m_filterOfShape.clear();
    std::size_t last = 0;
    for (const Shape& shape : m_shapes) {
        // Neighbouring shapes often share a texture, so the last entry is tried before searching.
        // For the first shape the list is empty, which forces the search.
        if (last >= m_filters.size() || m_filters[last].texture != shape.material.texture) {
            last = static_cast<std::size_t>(
                std::ranges::find(m_filters, shape.material.texture, &TextureFilter::texture) - m_filters.begin());
            if (last == m_filters.size())
                m_filters.push_back({shape.material.texture});
        }
        m_filterOfShape.push_back(last);
        (shape.material.usesMipmaps ? m_filters[last].reducedArea : m_filters[last].plainArea) +=
            areaOf(std::span(m_corners).subspan(shape.first, shape.count));
    }
    for (std::size_t i = 0; i < m_shapes.size(); ++i) {
        const TextureFilter& filter = m_filters[m_filterOfShape[i]];
        // With 10 square points reduced, a texture's plain drawings switch to mipmaps up to just
        // under 80; from 80 on, both kinds stay as they are and cannot share a batch.
        if (filter.reducedArea > 0 && filter.plainArea < kMostlyPlain * filter.reducedArea)
            m_shapes[i].material.usesMipmaps = true;
    }
}

void DrawList::keepHiding(const Box& box, std::size_t most) {
    const auto areaOfBox = [](const Box& box) { return (box.high.x - box.low.x) * (box.high.y - box.low.y); };
    if (m_opaqueBoxes.size() < most)
        return m_opaqueBoxes.push_back(box);
    // What hides most is kept: many small things are drawn over a large one.
    const auto smallest = std::ranges::min_element(m_opaqueBoxes, {}, areaOfBox);
    // Leaving a box out is harmless to the picture: what it would have hidden is drawn and then
    // painted over.
    if (areaOfBox(*smallest) < areaOfBox(box))
        *smallest = box;
}

void DrawList::keepPiece(std::span<const Corner> polygon) {
    m_pieces.push_back({m_pieceCorners.size(), polygon.size()});
    m_pieceCorners.insert(m_pieceCorners.end(), polygon.begin(), polygon.end());
}

bool DrawList::cutAway(std::span<const Corner> polygon, const Box& box, std::span<const Box> boxes) {
    if (std::ranges::none_of(boxes, [&](const Box& hidden) { return overlaps(hidden, box); }))
        return false;

    // Starts from a copy of the whole polygon; each box then turns the pending parts into those
    // that lie outside it.
    m_pending.assign(1, {polygon.begin(), polygon.end()});
    for (const Box& hidden : boxes) {
        m_kept.clear();
        for (std::vector<Corner>& part : m_pending) {
            const Box partBox = boxAround(part);
            if (!overlaps(hidden, partBox)) {
                m_kept.push_back(std::move(part));
                continue;
            }
            // Keeps what lies beyond each edge of the box, and goes on with the rest, which ends up inside it.
            m_polygon = std::move(part);
            // The four cuts take off the strips left, right, below and above in coordinates, in
            // that order. A square from 0 to 10 with a box from 4 to 6 leaves strips of 40, 40, 8
            // and 8, and the 4 in the middle is dropped.
            for (const HalfPlane& edge : {HalfPlane{{-1, 0}, -hidden.low.x}, HalfPlane{{1, 0}, hidden.high.x},
                                          HalfPlane{{0, -1}, -hidden.low.y}, HalfPlane{{0, 1}, hidden.high.y}}) {
                cut(edge);
                // Skips corners and slivers without area. It also keeps empty parts out of the
                // list, which boxAround could not take.
                if (m_polygon.size() >= 3 && areaOf(m_polygon) > 0)
                    m_kept.push_back(m_polygon);
                // Goes on with what the cut left on the box's side; the strip just kept has been
                // copied.
                m_polygon.swap(m_outside);
            }
        }
        // Strips go to a second list so that the one being walked does not change, and the next
        // box sees all of them.
        m_pending.swap(m_kept);
    }
    for (const std::vector<Corner>& part : m_pending)
        keepPiece(part);
    return true;
}

void DrawList::cutToClip(const Box& box) {
    // Most polygons that a clip cuts cross only one or two of its edges.
    const Box& clip = m_clips.back().box;
    // Testing the box from before any cut is enough, since cutting only shrinks the polygon.
    if (box.low.x < clip.low.x)
        cut({{1, 0}, clip.low.x});
    if (box.high.x > clip.high.x)
        cut({{-1, 0}, -clip.high.x});
    if (box.low.y < clip.low.y)
        cut({{0, 1}, clip.low.y});
    if (box.high.y > clip.high.y)
        cut({{0, -1}, -clip.high.y});
    for (const HalfPlane& edge : m_slantedEdges)
        cut(edge);
}

// Leaves the part on the normal's side in m_polygon and the rest in m_outside. A corner right on
// the edge goes to both, so either may end up with only one or two corners.
void DrawList::cut(const HalfPlane& edge) {
    m_cutPolygon.clear();
    m_outside.clear();
    for (std::size_t i = 0; i < m_polygon.size(); ++i) {
        const Corner& from = m_polygon[i];
        const Corner& to = m_polygon[(i + 1) % m_polygon.size()];
        const double fromDepth = dot(edge.normal, from.position) - edge.offset;
        const double toDepth = dot(edge.normal, to.position) - edge.offset;
        if (fromDepth >= 0)
            m_cutPolygon.push_back(from);
        if (fromDepth <= 0)
            m_outside.push_back(from);
        // Both sides get the very same corner, so that they meet without a seam.
        if (fromDepth * toDepth < 0) {
            // Depths of 3 and -1 give 0.75, three quarters of the way to the next corner. The
            // signs differ here, so the divisor is not zero.
            const double share = fromDepth / (fromDepth - toDepth);
            const Corner between{mix(from.position, to.position, share), mix(from.texel, to.texel, share)};
            m_cutPolygon.push_back(between);
            m_outside.push_back(between);
        }
    }
    m_polygon.swap(m_cutPolygon);
}

void DrawList::addPolygon(const Material& material, std::span<const Corner> polygon, const Box& box, Color color) {
    Batch& batch = batchFor(material, box);
    // Looked up after batchFor, which may return a new, empty batch or one that lacks this
    // material; its slot is then the next one.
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
    // A fan from the first corner: a quad gives two triangles. splitByTexture relies on that
    // corner leading each triangle to find where a polygon ends.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        batch.triangles.insert(batch.triangles.end(), {vertex(0), vertex(i - 1), vertex(i)});
        const Vec2 along = polygon[i - 1].position - polygon[0].position;
        const Vec2 across = polygon[i].position - polygon[0].position;
        m_coveredArea += std::abs(along.x * across.y - along.y * across.x) / 2;
    }
}

DrawList::Batch& DrawList::batchFor(const Material& material, const Box& box) {
    const Footprint footprint(box, m_squaresPerPoint);
    // Measured in grid squares: a box a quarter of the picture wide and high counts as 16 by 16,
    // or 256.
    const double area = (box.high.x - box.low.x) * m_squaresPerPoint.x * (box.high.y - box.low.y) * m_squaresPerPoint.y;

    // The earliest batch within reach leaves the most room for what comes later; but one that has the texture already
    // goes before one that would spend a slot on it.
    std::size_t chosen = m_batchCount;
    bool chosenHasTexture = false;
    for (std::size_t i = m_batchCount; i-- > 0;) {
        const Batch& batch = m_batches[i];
        const bool hasTexture = std::ranges::count(batch.materials, material) > 0;
        // Joining is tried before overlap is tested: within a batch, later triangles are drawn
        // over earlier ones, so the polygon may join a batch that it covers but may not move ahead
        // of it.
        if ((hasTexture || !chosenHasTexture) && canJoin(batch, material, area)) {
            chosen = i;
            chosenHasTexture = hasTexture;
        }
        if (footprint.meets(m_coverage[i]))
            break;
    }
    // The batch opened takes the old count as its index, which is what chosen holds.
    if (chosen == m_batchCount)
        openBatch(m_batches, m_coverage, m_batchCount);
    m_batches[chosen].area += area;
    footprint.markOn(m_coverage[chosen]);
    return m_batches[chosen];
}

void DrawList::openBatch(std::vector<Batch>& batches, std::vector<Coverage>& coverage, std::size_t& count) {
    if (count == batches.size())
        batches.emplace_back();
    // Checked apart from the batches, because splitting adds batches without adding coverage, and
    // the two lists may differ in length.
    if (count == coverage.size())
        coverage.emplace_back();
    Batch& batch = batches[count];
    batch.materials.clear();
    batch.triangles.clear();
    batch.area = 0;
    coverage[count++] = {};
}

void DrawList::splitCostlyBatches() {
    // Also keeps the unsigned subtraction below from wrapping; from here on, calls never exceeds
    // the limit.
    if (m_batchCount >= kMostDrawCalls)
        return;
    m_splits.clear();
    for (std::size_t i = 0; i < m_batchCount; ++i) {
        const Batch& batch = m_batches[i];
        const double saving = batch.area * static_cast<double>(batch.materials.size() - 1);
        if (saving >= kSquaresWorthACall)
            m_splits.push_back({i, saving});
    }
    std::ranges::sort(m_splits, std::greater{}, &Split::saving);

    std::size_t calls = m_batchCount;
    std::size_t pieceCount = 0;
    std::size_t accepted = 0;
    for (Split& split : m_splits) {
        const std::size_t textures = m_batches[split.batch].materials.size();
        // Goes on rather than stopping, as a later batch with fewer textures may still fit.
        if (calls + textures - 1 > kMostDrawCalls)
            continue;
        // Each call beyond the first must spare its price: a saving of 20 allows 20 / 8, so 2 more
        // calls, or 3 pieces in all.
        const std::size_t most =
            std::min(kMostDrawCalls - calls + 1, static_cast<std::size_t>(split.saving / kSquaresWorthACall) + 1);
        split.firstPiece = pieceCount;
        split.pieceCount = splitByTexture(m_batches[split.batch], pieceCount, most);
        // The count of pieces does not advance for a batch that was given up, so the next one
        // reuses its places.
        if (split.pieceCount == 0)
            continue;
        calls += split.pieceCount - 1;
        pieceCount += split.pieceCount;
        m_splits[accepted++] = split;
    }
    m_splits.resize(accepted);

    // From the last, so that the places of the others hold.
    std::ranges::sort(m_splits, std::greater{}, &Split::batch);
    while (m_batches.size() < calls)
        m_batches.emplace_back();
    for (const Split& split : m_splits) {
        const auto at = m_batches.begin() + static_cast<std::ptrdiff_t>(split.batch);
        const auto end = m_batches.begin() + static_cast<std::ptrdiff_t>(m_batchCount);
        // Brings spare batches from behind the end to just after the split one and moves the rest
        // back in order: splitting A of A, B, C in two gives A, spare, B, C. The list was grown
        // beforehand, so the iterators hold.
        std::rotate(at + 1, end, end + static_cast<std::ptrdiff_t>(split.pieceCount - 1));
        m_batchCount += split.pieceCount - 1;
        // Swapping hands the old batch's memory to the piece list for reuse.
        for (std::size_t i = 0; i < split.pieceCount; ++i)
            std::swap(at[static_cast<std::ptrdiff_t>(i)], m_pieceBatches[split.firstPiece + i]);
    }
}

std::size_t DrawList::splitByTexture(const Batch& batch, std::size_t firstPiece, std::size_t most) {
    std::size_t count = firstPiece;
    const auto end = batch.triangles.end();
    for (auto fan = batch.triangles.begin(); fan != end;) {
        // The triangles of a polygon share its first corner.
        auto fanEnd = fan + 3;
        // Neighbouring polygons with the same first corner and slot are taken as one, which keeps
        // their order and only widens the box.
        while (fanEnd != end && fanEnd->x == fan->x && fanEnd->y == fan->y && fanEnd->slot == fan->slot)
            fanEnd += 3;
        Box box{{fan->x, fan->y}, {fan->x, fan->y}};
        for (const Vertex& corner : std::span(fan + 1, fanEnd))
            box = {lowest(box.low, {corner.x, corner.y}), highest(box.high, {corner.x, corner.y})};
        const Footprint footprint(box, m_squaresPerPoint);
        const Material& material = batch.materials[static_cast<std::size_t>(fan->slot)];

        // As in batching: the earliest piece of the texture that nothing drawn since lies over.
        std::size_t chosen = count;
        for (std::size_t i = count; i-- > firstPiece;) {
            if (m_pieceBatches[i].materials.front() == material)
                chosen = i;
            if (footprint.meets(m_pieceCoverage[i]))
                break;
        }
        if (chosen == count) {
            // Gives up on the whole batch; the pieces filled so far are ignored by the caller.
            if (count - firstPiece == most)
                return 0;
            openBatch(m_pieceBatches, m_pieceCoverage, count);
            m_pieceBatches[chosen].materials.push_back(material);
        }
        footprint.markOn(m_pieceCoverage[chosen]);
        std::vector<Vertex>& triangles = m_pieceBatches[chosen].triangles;
        const std::size_t first = triangles.size();
        triangles.insert(triangles.end(), fan, fanEnd);
        // The piece has a single material, so the slot from the mixed batch no longer applies.
        for (Vertex& corner : std::span(triangles).subspan(first))
            corner.slot = 0;
        fan = fanEnd;
    }
    return count - firstPiece;
}

} // namespace engine
