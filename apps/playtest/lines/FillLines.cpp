// What the GPU must do for a frame, for the benchmarks. A software rasterizer makes it the player's CPU, so it is timed
// against the cheapest frame there is: the screen covered once by an opaque picture at its own size.

#include "Playthrough.h"
#include "engine/graph/Stage.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Window.h"

#include <GLES2/gl2.h>
#include <chrono>

namespace playtest {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kTimedFrames = 15;

// Opaque, and not one colour, so that no driver can take a short cut with it.
class FloorTexture : public Texture {
public:
    explicit FloorTexture(Size pixels) : m_pixels(pixels) {}

    Size pixelSize() const override { return m_pixels; }

private:
    void fill(Renderer&) override {
        Bitmap bitmap(static_cast<int>(m_pixels.width), static_cast<int>(m_pixels.height));
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x)
                bitmap.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 96, 255};
        }
        upload(bitmap);
    }

    Size m_pixels;
};

// Blank storage of the screen's size, to draw to without reading anything back.
class Target {
public:
    explicit Target(Size pixels) {
        glGenTextures(1, &m_name);
        glBindTexture(GL_TEXTURE_2D, m_name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height),
                     0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() { glDeleteTextures(1, &m_name); }

    unsigned name() const { return m_name; }

private:
    GLuint m_name = 0;
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void reportFill(Playthrough& play, const Arguments& args) {
    Renderer& renderer = play.window().renderer();
    const Size pixels = stage().frameSize();
    const Size area = stage().visibleSize();
    const Target target(pixels);
    const SpriteFrame floor = cutFrame(std::make_shared<FloorTexture>(pixels), {{}, pixels});

    const auto milliseconds = [&](const Renderer::Painter& paint) {
        const Clock::time_point start = Clock::now();
        renderer.paintTexture(target.name(), pixels, area, paint);
        glFinish();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const Renderer::Painter paintFloor = [&] { renderer.drawFrame({{}, kWhite}, floor, {{}, area}); };
    const Renderer::Painter paintScreen = [&] { stage().render(renderer); };

    // The first of each uploads and compiles; the two take turns, so that a busy machine slows both alike.
    milliseconds(paintFloor);
    milliseconds(paintScreen);
    std::vector<double> floorTimes;
    std::vector<double> screenTimes;
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        floorTimes.push_back(milliseconds(paintFloor));
        screenTimes.push_back(milliseconds(paintScreen));
    }
    const double floorTime = median(floorTimes);
    const double screenTime = median(screenTimes);
    fmt::print("{:<28} {:.1f} ms a frame at {}x{}, {:.1f} times the floor's {:.1f} ms; {:.1f} screens of pixels, {} "
               "draw calls\n",
               args[0], screenTime, pixels.width, pixels.height, screenTime / floorTime, floorTime, renderer.coverage(),
               renderer.drawCalls());
}

const Commands commands{
    {"report fill TITLE", reportFill},
};

} // namespace
} // namespace playtest
