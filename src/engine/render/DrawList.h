#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// What a triangle does with the stencil buffer, which counts the masks that cover each pixel.
enum class StencilUse { Test, Raise, Lower };

// How a polygon is drawn. The blend is not among it: with premultiplied alpha, adding light is drawing with an alpha
// of 0.
struct Material {
    unsigned texture = 0;
    bool usesMipmaps = false;
    StencilUse stencilUse = StencilUse::Test;
    // Only pixels under this many masks are touched.
    int maskDepth = 0;
    float alphaThreshold = 0;

    bool operator==(const Material&) const = default;
};

// A corner of a polygon: where it is in the world, and in its texture (0 to 1).
struct Corner {
    Vec2 position;
    Vec2 texel;
};

// Turns a picture's polygons, given back to front, into few draw calls. It clips them itself, so that a clip costs no
// call, and it lets each join an earlier batch when nothing drawn since then lies under it. A batch of small things may
// mix a few textures; large ones keep to one, since choosing costs time in every pixel. What an opaque polygon covers
// is cut away from those behind it, since the GPU would shade it only to shade it again, and so are the parts of a
// polygon that change no pixel.
class DrawList {
public:
    struct Vertex {
        float x, y, u, v;
        Color color;
        // Which of its batch's materials it has.
        float slot;
    };

    static constexpr std::size_t kMostTextures = 3;
    // Mixed batches are split into one texture each while the picture keeps within this many draw calls.
    static constexpr std::size_t kMostDrawCalls = 38;
    // How much more sampling, in squares of the grid below, a polygon may cost by joining a mixed batch rather than
    // take a draw call: the price at which a scene keeps within its draw calls.
    static constexpr double kMixingWorthACall = 384;
    // Of the picture.
    static constexpr double kSmallestHidingShare = 1.0 / 256;

    struct Box {
        Vec2 low;
        Vec2 high;
    };

    // The squares of a coarse grid over the picture, a bit each.
    static constexpr int kGridSide = 64;
    using Coverage = std::array<std::uint64_t, kGridSide>;

    struct Batch {
        // They differ only in their textures.
        std::vector<Material> materials;
        std::vector<Vertex> triangles;
        // How many squares its polygons fill, overlaps counted again.
        double area = 0;
    };

    // Empties the list, keeping its memory, for a picture from (0, 0) to `area`.
    void begin(Size area);
    // Turns what was added into batches, after which nothing more is added.
    void finish();
    std::span<const Batch> batches() const { return {m_batches.data(), m_batchCount}; }
    // What the polygons cover, in square points, overlaps counted again: the work of the GPU's pixel stage.
    double coveredArea() const { return m_coveredArea; }

    void pushClip(const Transform& transform, const Rect& rect);
    void popClip();

    using Quad = std::array<Corner, 4>;
    // How much of the picture a box covers within the clip: 0 when it is out of sight.
    double shareInSight(const Rect& box) const;
    // The colour is premultiplied. `opaque`, in the world, is where the quad hides whatever lies below it; `clear`,
    // where it changes nothing, which is left out.
    void add(const Material& material, const Quad& quad, Color color, const std::optional<Rect>& opaque = {},
             std::span<const Rect> clear = {});

private:
    // The points p for which dot(normal, p) >= offset.
    struct HalfPlane {
        Vec2 normal;
        double offset = 0;
    };

    // A polygon as it was added, before what lies in front of it is cut away.
    struct Shape {
        Material material;
        Color color;
        // Its corners in m_corners, and the box around them.
        std::size_t first = 0;
        std::size_t count = 0;
        Box box;
        std::optional<Box> opaque;
        // What it leaves out, in m_clearBoxes.
        std::size_t firstClear = 0;
        std::size_t clearCount = 0;
        // Its visible pieces in m_pieces, unless nothing was cut away from it.
        bool isWhole = true;
        std::size_t firstPiece = 0;
        std::size_t pieceCount = 0;
    };

    // How much of the picture a texture covers, with mipmaps and without.
    struct TextureFilter {
        unsigned texture = 0;
        double reducedArea = 0;
        double plainArea = 0;
    };

    // A run of m_pieceCorners.
    struct Piece {
        std::size_t first;
        std::size_t count;
    };

    struct Clip {
        Box box;
        // How many of m_slantedEdges apply besides the box.
        std::size_t edgeCount = 0;
    };

    // A mixed batch that could be drawn as one-texture pieces, and what that would spare: its area for each texture
    // beyond the first, in squares.
    struct Split {
        std::size_t batch = 0;
        double saving = 0;
        std::size_t firstPiece = 0;
        std::size_t pieceCount = 0;
    };

    // A draw call costs a software rasterizer about as much as sampling one more texture in this many squares.
    static constexpr double kSquaresWorthACall = 8;

    static Box boxAround(std::span<const Corner> polygon);
    // Cuts m_polygon, whose box that is, to the clip.
    void cutToClip(const Box& box);
    void cut(const HalfPlane& edge);
    // Adds the pieces of a shape that lie outside every box; false, adding none, when no box reaches into its own.
    bool cutAway(std::span<const Corner> polygon, const Box& box, std::span<const Box> boxes);
    // Adds to m_opaqueBoxes, which holds at most `most`.
    void keepHiding(const Box& box, std::size_t most);
    void keepPiece(std::span<const Corner> polygon);
    // A texture has one filter at a time, so unless its plain drawings are far larger, they take the mipmaps of its
    // reduced ones, which at their size sample just what plain filtering would, and join them in batches.
    void unifyFilters();
    void addPolygon(const Material& material, std::span<const Corner> polygon, const Box& box, Color color);
    Batch& batchFor(const Material& material, const Box& box);
    // Empties the next of `batches` and its coverage, or adds them.
    static void openBatch(std::vector<Batch>& batches, std::vector<Coverage>& coverage, std::size_t& count);
    // Spends the draw calls that the picture has to spare on the mixed batches whose mixing costs the most.
    void splitCostlyBatches();
    // Puts a batch's triangles into one-texture pieces from m_pieceBatches[firstPiece], in an order that draws each
    // over everything that it overlaps and came before it; returns how many, or 0 when that would be more than `most`.
    std::size_t splitByTexture(const Batch& batch, std::size_t firstPiece, std::size_t most);

    Vec2 m_squaresPerPoint;
    std::vector<Batch> m_batches;
    // Of each batch, while they are being made.
    std::vector<Coverage> m_coverage;
    std::size_t m_batchCount = 0;
    double m_coveredArea = 0;
    std::vector<Clip> m_clips;
    std::vector<HalfPlane> m_slantedEdges;
    std::vector<Corner> m_polygon;
    std::vector<Corner> m_cutPolygon;
    // What the last cut left on the other side of its edge.
    std::vector<Corner> m_outside;
    double m_area = 0;
    std::vector<Shape> m_shapes;
    std::vector<Corner> m_corners;
    std::vector<Piece> m_pieces;
    std::vector<Corner> m_pieceCorners;
    std::vector<Box> m_opaqueBoxes;
    std::vector<Box> m_clearBoxes;
    // What a shape is cut by: the opaque boxes before it, and its own clear ones.
    std::vector<Box> m_cutBoxes;
    std::vector<TextureFilter> m_filters;
    std::vector<std::size_t> m_filterOfShape;
    std::vector<std::vector<Corner>> m_pending;
    std::vector<std::vector<Corner>> m_kept;
    std::vector<Split> m_splits;
    std::vector<Batch> m_pieceBatches;
    std::vector<Coverage> m_pieceCoverage;
};

} // namespace engine
