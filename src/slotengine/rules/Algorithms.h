#pragma once

#include "slotengine/spin/TilePosition.h"

#include <cstdint>
#include <memory>
#include <set>

namespace zx {

class SlotGrid;
struct SlotTile;

// An algorithm knows where a tile matches on the grid, and where it could be put so that it does. With `group` set, any
// tile of the same win group matches. A match is returned in a buffer that the algorithm's next call overwrites.
enum class AlgorithmType : std::uint8_t {
    LeftToRight,
    RightToLeft,
    AllDirections,
    NonConsecutiveWinLine,
    Scatter,
    Precise,
};

// Tells an algorithm which cells rigging may overwrite.
class IRiggableTilePositionProvider {
public:
    virtual ~IRiggableTilePositionProvider() = default;

    virtual std::set<TilePosition> getAllRiggableTilePositions() const = 0;
    virtual Winlines getWinlines() const = 0;
};

class IRiggingAlgorithm {
public:
    virtual ~IRiggingAlgorithm() = default;

    // Cells on which `count` copies of a tile would match. None by default: most algorithms cannot be rigged.
    virtual TilePositions getRiggableTilePositions(const IRiggableTilePositionProvider& provider, int count) const;
};

// Matches along one win line. Wilds stand in for the tile, but a match of nothing but stand-ins is no match.
class IWinlineAlgorithm : public IRiggingAlgorithm {
public:
    virtual const TilePositions& getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid,
                                                         const Winline& line, bool group) = 0;

    // False when no line at all can hold a match of `count`, which spares most tiles the walk along every line.
    virtual bool couldMatch(const SlotTile& tile, const SlotGrid& grid, int count, bool group) const = 0;
};

// An unbroken run from the first reel.
class LeftToRightAlgorithm final : public IWinlineAlgorithm {
public:
    const TilePositions& getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid, const Winline& line,
                                                 bool group) override;
    bool couldMatch(const SlotTile& tile, const SlotGrid& grid, int count, bool group) const override;

    // The first reels of a random win line.
    TilePositions getRiggableTilePositions(const IRiggableTilePositionProvider& provider, int count) const override;

private:
    TilePositions m_matched;
};

// An unbroken run from the last reel.
class RightToLeftAlgorithm final : public IWinlineAlgorithm {
public:
    const TilePositions& getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid, const Winline& line,
                                                 bool group) override;
    bool couldMatch(const SlotTile& tile, const SlotGrid& grid, int count, bool group) const override;

private:
    TilePositions m_matched;
};

// The longer of the runs from either end; the left one on a tie.
class AllDirectionsAlgorithm final : public IWinlineAlgorithm {
public:
    const TilePositions& getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid, const Winline& line,
                                                 bool group) override;
    bool couldMatch(const SlotTile& tile, const SlotGrid& grid, int count, bool group) const override;

private:
    LeftToRightAlgorithm m_fromLeft;
    RightToLeftAlgorithm m_fromRight;
};

// Anywhere along the line, with or without breaks.
class NonConsecutiveAlgorithm final : public IWinlineAlgorithm {
public:
    const TilePositions& getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid, const Winline& line,
                                                 bool group) override;
    bool couldMatch(const SlotTile& tile, const SlotGrid& grid, int count, bool group) const override;

private:
    TilePositions m_matched;
};

// Anywhere on the grid, listed reel by reel. Wilds do not count.
class ScatterAlgorithm final : public IRiggingAlgorithm {
public:
    const TilePositions& getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid, bool group);

    // Random cells.
    TilePositions getRiggableTilePositions(const IRiggableTilePositionProvider& provider, int count) const override;

private:
    TilePositions m_matched;
};

// The very tile on one fixed cell.
class PreciseAlgorithm final : public IRiggingAlgorithm {
public:
    bool isMatchFound(const SlotTile& tile, const SlotGrid& grid, int reel, int row) const;
};

// Null for the two types that do not follow lines.
std::unique_ptr<IWinlineAlgorithm> createWinlineAlgorithm(AlgorithmType type);

} // namespace zx
