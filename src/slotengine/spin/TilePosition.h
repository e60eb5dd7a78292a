#pragma once

#include <compare>
#include <vector>

namespace zx {

// A cell of the visible grid: reel 0 is the leftmost, row 0 the top. Positions order by row, then by reel.
struct TilePosition {
    int reel = 0;
    int row = 0;

    friend bool operator==(TilePosition, TilePosition) = default;
    friend std::strong_ordering operator<=>(TilePosition a, TilePosition b) {
        return a.row != b.row ? a.row <=> b.row : a.reel <=> b.reel;
    }
};

using TilePositions = std::vector<TilePosition>;

// The number of visible rows of each reel.
using RowCounts = std::vector<int>;

// The row that a line crosses on each reel.
using Winline = std::vector<int>;
using Winlines = std::vector<Winline>;

inline bool isInsideGrid(TilePosition position, const RowCounts& rowCounts) {
    return position.reel >= 0 && position.reel < std::ssize(rowCounts) && position.row >= 0 &&
           position.row < rowCounts[position.reel];
}

} // namespace zx
