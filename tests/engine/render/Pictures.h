#pragma once

#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

namespace testing_support {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

// Writes a PNG of square blocks, given as rows from the top, and gives its path.
inline std::string writeBlocks(std::string path, const std::vector<std::vector<engine::Color>>& rows, int side = 20) {
    engine::Bitmap bitmap(static_cast<int>(rows.front().size()) * side, static_cast<int>(rows.size()) * side);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.at(x, y) = rows[static_cast<std::size_t>(y / side)][static_cast<std::size_t>(x / side)];
    }
    EXPECT_TRUE(engine::savePng(bitmap, path));
    return path;
}

} // namespace testing_support
