// A picture of 4096x2688 (11M pixels) made of our own sheets, decoded with its opaque squares and mipmaps: as one PNG,
// as a page of bands, and the largest of those bands alone. A page should take about as long as its largest band.

#include "engine/files/FileSystem.h"
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kWidth = 4096;
constexpr int kHeight = 2688;

// The interface's sheets, shelf after shelf, over and over until the picture is full.
Bitmap sheetsTogether() {
    std::vector<Bitmap> sheets;
    for (const auto& entry : fs::directory_iterator(builtAssetsFolder() + "resources/gfx/HDR")) {
        if (entry.path().extension() == ".png") {
            if (std::optional<Bitmap> sheet = decodePicture(entry.path().string()); sheet && sheet->width <= kWidth)
                sheets.push_back(std::move(*sheet));
        }
    }
    std::ranges::sort(sheets, std::greater{}, &Bitmap::height);
    Bitmap together(kWidth, kHeight);
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i = 0; !sheets.empty() && y < kHeight; i = (i + 1) % sheets.size()) {
        const Bitmap& sheet = sheets[i];
        if (x + sheet.width > kWidth)
            x = 0, y += std::exchange(shelf, 0);
        for (int row = 0; row < sheet.height && y + row < kHeight; ++row)
            std::copy_n(sheet.pixels.begin() + row * sheet.width, sheet.width, &together.at(x, y + row));
        x += sheet.width;
        shelf = std::max(shelf, sheet.height);
    }
    return together;
}

// The folder of the pictures: whole.png, and for each height of band, page-ROWS.page with page-ROWS-0.png and on.
const std::string& samples() {
    static const std::string folder = [] {
        const std::string path =
            (fs::temp_directory_path() / fmt::format("zunovexa-pages-{}", getpid())).string() + "/";
        fs::create_directories(path);
        const Bitmap whole = sheetsTogether();
        savePng(whole, path + "whole.png");
        for (const int rows : {512, 1024}) {
            std::vector<std::string> bands;
            for (int top = 0; top < whole.height; top += rows) {
                Bitmap band(whole.width, std::min(rows, whole.height - top));
                std::copy_n(whole.pixels.begin() + top * whole.width, band.pixels.size(), band.pixels.begin());
                bands.push_back(fmt::format("\"page-{}-{}.png\"", rows, bands.size()));
                savePng(band, path + bands.back().substr(1, bands.back().size() - 2));
            }
            std::ofstream(fmt::format("{}page-{}.page", path, rows)) << fmt::format(
                R"({{"size": [{}, {}], "bands": [{}]}})", whole.width, whole.height, fmt::join(bands, ", "));
        }
        std::atexit([] { fs::remove_all(samples()); });
        return path;
    }();
    return folder;
}

void decode(benchmark::State& state, const std::string& file) {
    const std::optional<PictureFile> picture = measurePicture(samples() + file);
    if (!picture)
        return state.SkipWithError("the picture could not be made");
    for ([[maybe_unused]] auto _ : state) {
        std::optional<DecodedPicture> decoded = decodePicture(*picture, true);
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["bands"] = static_cast<double>(picture->bands.size());
    state.counters["Mpixels"] = picture->size.width * picture->size.height / 1e6;
}

void onePng(benchmark::State& state) {
    decode(state, "whole.png");
}
void page(benchmark::State& state) {
    decode(state, fmt::format("page-{}.page", state.range(0)));
}
void largestBand(benchmark::State& state) {
    decode(state, fmt::format("page-{}-0.png", state.range(0)));
}

BENCHMARK(onePng)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(page)->Arg(512)->Arg(1024)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(largestBand)->Arg(512)->Arg(1024)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
