#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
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

// Opaque but for a clear corner and scattered see-through pixels, with no two rows alike.
inline engine::Bitmap patchwork(int width, int height) {
    engine::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto shade = [&](int times) {
                return static_cast<std::uint8_t>((x * times + y * (times + 6)) % 256);
            };
            const bool seeThrough = (x * 7 + y * 13) % 61 == 0;
            const bool clear = x < 20 && y > 100 && y < 150;
            bitmap.at(x, y) = {shade(3), shade(5), shade(11),
                               clear        ? std::uint8_t{0}
                               : seeThrough ? shade(1)
                                            : std::uint8_t{255}};
        }
    }
    return bitmap;
}

// Writes a page of bands of those heights, cut from the bitmap's top down, as PATH (NAME.page) and NAME-0.png,
// NAME-1.png and so on beside it, and gives its path.
inline std::string writePage(const std::string& path, const engine::Bitmap& bitmap, const std::vector<int>& rows) {
    const std::string stem = path.substr(0, path.rfind('.'));
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    std::filesystem::create_directories(folder);
    std::string bands;
    for (int i = 0, top = 0; i < static_cast<int>(rows.size()); top += rows[static_cast<std::size_t>(i++)]) {
        engine::Bitmap band(bitmap.width, rows[static_cast<std::size_t>(i)]);
        std::copy_n(&bitmap.pixels[static_cast<std::size_t>(top * bitmap.width)], band.pixels.size(),
                    band.pixels.begin());
        const std::string name = fmt::format("{}-{}.png", stem, i);
        EXPECT_TRUE(engine::savePng(band, name));
        bands += fmt::format("{}\"{}\"", bands.empty() ? "" : ", ", name.substr(folder.size()));
    }
    std::ofstream(path) << fmt::format(R"({{"size": [{}, {}], "bands": [{}]}})", bitmap.width, bitmap.height, bands);
    return path;
}

} // namespace testing_support
