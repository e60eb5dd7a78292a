/*
 * Renders small scenes in an offscreen window and checks the pixels that come back, along with how
 * many draw calls and how much shading they took. A test builds nodes, mostly from block pictures
 * written to the data folder, and adds them to the scene; a capture then draws the frame that the
 * samples, extents and counters are read from. The counters therefore have to be read after a
 * capture, or after a helper that makes one. Expected positions are in stage points with y running
 * up, while bitmap rows run down, so the helpers flip y.
 */
#include "Pictures.h"
#include "engine/animation/Layout.h"
#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/graph/ClippingNode.h"
#include "engine/graph/DrawNode.h"
#include "engine/graph/ParticleSystem.h"
#include "engine/graph/RenderTexture.h"
#include "engine/graph/Sprite.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

#include <GLES2/gl2.h>
#include <numbers>

namespace {

using namespace engine;
using namespace testing_support;

// A stage of 200x200 on which a point is a pixel.
class Pixels : public EngineTest {
protected:
    // A spot on the stage, with y counted up from the bottom, and the colour wanted there. Alpha
    // is not compared.
    struct Sample {
        int x, y;
        Color color;
    };

    // Members are initialised before this body runs, so the window has been opened by the time the
    // stage is resized.
    Pixels() { resize({200, 200}); }
    // A failed assertion here makes GoogleTest skip the test body, which would otherwise
    // dereference a null window. It can't sit in the constructor, since ASSERT macros need a
    // function returning void.
    void SetUp() override { ASSERT_TRUE(m_window); }

    // The frame and the design height get the same number, which keeps one point equal to one
    // pixel at whatever size a test asks for.
    static void resize(Size size) {
        stage().setFrameSize(size);
        stage().setDesignHeight(size.height);
    }

    Bitmap capture() { return m_window->capture(); }
    Renderer& renderer() { return m_window->renderer(); }
    // Until it is on the GPU.
    static void preloadInBackground(const std::string& path) {
        // The callback writes to a local through a reference, so this must not return before the
        // callback has run. Stepping the engine is what lets the load finish, and the loop ends
        // once a texture that is not null arrives.
        textures().setDecodesAhead(true);
        std::shared_ptr<Texture> loaded;
        textures().preload(path, [&](std::shared_ptr<Texture> texture) { loaded = std::move(texture); });
        while (!loaded)
            step();
        textures().setDecodesAhead(false);
    }
    int drawCalls() { return m_window->renderer().drawCalls(); }
    double coverage() { return m_window->renderer().coverage(); }

    // Captures once and checks every sample against that picture. With 200 rows, a sample at y 110
    // reads row 200 - 1 - 110 = 89. Each channel may be off by 3, which leaves room for rounding
    // in blending and filtering.
    void expectPixels(const std::vector<Sample>& samples) {
        constexpr int kTolerance = 3;
        const Bitmap picture = capture();
        for (const auto& [x, y, wanted] : samples) {
            const Color got = picture.at(x, picture.height - 1 - y);
            const int error = std::max({abs(got.r - wanted.r), abs(got.g - wanted.g), abs(got.b - wanted.b)});
            EXPECT_LE(error, kTolerance) << fmt::format("({}, {}) is {} {} {}", x, y, got.r, got.g, got.b);
        }
    }

    // The smallest rectangle around the pixels of about that colour.
    Rect extentOf(Color color) {
        const Bitmap picture = capture();
        // Starts at the far corner so that the first match pulls it in. With no match at all it
        // stays there, and the size that comes out is no real extent.
        Vec2 low = picture.size().at({1, 1});
        Vec2 high;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Color got = picture.at(x, picture.height - 1 - y);
                // The three differences are summed, so a blended edge counts only when it is
                // mostly of the colour: red over black needs more than about 61% cover, as 255 *
                // 0.39 is just under 100.
                if (abs(got.r - color.r) + abs(got.g - color.g) + abs(got.b - color.b) < 100) {
                    low = {std::min<double>(low.x, x), std::min<double>(low.y, y)};
                    // The upper bound is exclusive: one matching pixel at x 5 gives an extent from
                    // 5 to 6, so a width of 1.
                    high = {std::max<double>(high.x, x + 1), std::max<double>(high.y, y + 1)};
                }
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }

    // Numbers the file so that no picture overwrites an earlier one of the same test. The sprite
    // has no parent yet: the caller adds it to a node, uses it as a mask or just takes its frame.
    // A block is 20 pixels, so two by two blocks at the default position cover 80 to 120 both
    // ways.
    Sprite* blocks(const std::vector<std::vector<Color>>& rows, Vec2 position = {100, 100}) {
        auto* sprite = create<Sprite>(writeBlocks(fmt::format("{}{}.png", dataFolder(), ++m_pictures), rows));
        sprite->setPosition(position);
        return sprite;
    }
    // Red top left, green top right, blue bottom left and white bottom right, so that any flip or
    // turn shows.
    Sprite* quarters() { return blocks({{kRed, kGreen}, {kBlue, kWhite}}); }

    // The rectangle is in the node's own coordinates, and the node stays at its parent's origin
    // until it is moved.
    static DrawNode* rectangle(const Rect& rect, Color color) {
        auto* node = create<DrawNode>();
        node->addRect(rect, color);
        return node;
    }

private:
    std::unique_ptr<Window> m_window = Window::openOffscreen();
    int m_pictures = 0;
};

// Reaches from -500 to 500, so it fills the 200 pixel stage even from a node that is moved to the
// middle and turned.
constexpr Rect kEverywhere{{-500, -500}, {1000, 1000}};

TEST_F(Pixels, TheViewHasEightBitsOfEachColourAndOfAlphaWithDepthAndStencil) {
    // Needs the context of the window that the fixture opened. The values are minimums, as a
    // driver may give more than was asked for.
    for (const auto& [what, bits] : {std::pair{GL_RED_BITS, 8},
                                     {GL_GREEN_BITS, 8},
                                     {GL_BLUE_BITS, 8},
                                     {GL_ALPHA_BITS, 8},
                                     {GL_DEPTH_BITS, 24},
                                     {GL_STENCIL_BITS, 8}}) {
        GLint got = 0;
        glGetIntegerv(what, &got);
        EXPECT_GE(got, bits) << "of " << what;
    }
}

TEST_F(Pixels, PicturesAreUprightAndFlipAndTurnClockwise) {
    Sprite* sprite = quarters();
    scene().addChild(sprite);
    // Samples lie 10 pixels from the centre, in the middle of each block; x 79 is the first pixel
    // left of the picture.
    expectPixels({{90, 110, kRed}, {110, 110, kGreen}, {90, 90, kBlue}, {110, 90, kWhite}, {79, 100, kBlack}});
    sprite->setFlipped(true, false);
    expectPixels({{90, 110, kGreen}, {110, 90, kBlue}});
    sprite->setFlipped(false, true);
    expectPixels({{90, 110, kBlue}, {110, 90, kGreen}});
    sprite->setFlipped(false, false);
    sprite->setRotation(90);
    expectPixels({{110, 110, kRed}, {90, 110, kBlue}});
}

TEST_F(Pixels, AlphaOpacityTintAndAddedLightShareOneDrawCall) {
    // Three blocks of 20 at scale 10 make 600 by 200, and centred on x 300 they start at 0. Only
    // the blue block is on the stage, as a plain ground from the same picture as the sprites on
    // it.
    Sprite* ground = blocks({{kBlue, kWhite.withAlpha(128), kRed}});
    ground->setScale(10);
    ground->setX(300);
    scene().addChild(ground);
    const auto add = [&](double y) {
        auto* sprite = scene().add<Sprite>(ground->frame());
        sprite->setPosition({100, y});
        return sprite;
    };
    add(20);
    add(60)->setOpacity(128);
    add(100)->setColor(kGreen);
    add(140)->setBlend(Blend::Additive);

    // The sprites span x 70 to 130, with half-clear white around 100 and red around 120. White at
    // alpha 128 over blue gives 128, 128, 255; at opacity 128 its alpha falls to about 64, so red
    // and green do too. The green tint leaves 0, 128 and the 127 of blue that shines through, and
    // red added to blue keeps both at 255.
    expectPixels({{100, 20, {128, 128, 255}},
                  {100, 60, {64, 64, 255}},
                  {120, 60, {128, 0, 127}},
                  {100, 100, {0, 128, 127}},
                  {120, 140, {255, 0, 255}}});
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Pixels, ClearPixelsLendNoColourToAnEdge) {
    Sprite* sprite = blocks({{kRed, kGreen.withAlpha(0)}});
    sprite->setScale(10);
    scene().addChild(sprite);
    // The blocks meet at x 100, and at scale 10 the nearest texel centres are at 95 and 105. The
    // pixel's centre, 100.5, is 55% of the way to the clear one, so 45% of the red is left: 115.
    // Were colour filtered apart from alpha, green would leak in at about 63.
    expectPixels({{100, 100, {115, 0, 0}}});
}

// Decoding ahead, whether a picture's pixels decode is known before it is drawn; those that did are then drawn, and a
// damaged one is told of once.
TEST_F(Pixels, APictureDecodedAheadTellsBeforeItsDrawWhetherItDecodes) {
    textures().setDecodesAhead(true);
    const std::string good = writeBlocks(dataFolder() + "good.png", {{kRed}});
    std::string png = *files().read(good);
    // Overwrites the first 8 bytes of compressed data, just past the chunk's name. The length
    // stays the same and the header before it stays whole, so the damage shows only when the
    // pixels are decoded.
    png.replace(png.find("IDAT") + 4, 8, "garbage!");
    const std::string bad = writeFile("bad.png", png);
    EXPECT_TRUE(textures().get(good)->decodes());
    EXPECT_FALSE(textures().get(bad)->decodes());
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("bad.png")));
    scene().add<Sprite>(good)->setPosition({100, 100});
    // Lies exactly over the good one, so the red below also shows that the damaged picture drew
    // nothing.
    scene().add<Sprite>(bad)->setPosition({100, 100});
    expectPixels({{100, 100, kRed}});
    // Another frame, in which a repeated error would turn up.
    capture();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    textures().setDecodesAhead(false);
}

TEST_F(Pixels, ReducedArtIsAveragedRatherThanSampled) {
    // Every fourth column is white, so the average is 255 / 4, about 64. At an eighth of the size
    // a pixel spans eight columns, two of them white, whereas reading just one or two texels would
    // give black, white or a grey far from 64.
    std::vector<Color> stripes(255, kBlack);
    for (std::size_t i = 0; i < stripes.size(); i += 4)
        stripes[i] = kWhite;
    // Mipmaps made on the GPU's side, and those made with a background decoding; the odd size leaves a remainder.
    for (const bool decodesAhead : {false, true}) {
        textures().setDecodesAhead(decodesAhead);
        // The flag is part of the name, so the second round loads a file of its own rather than a
        // texture made in the first.
        const std::string file = fmt::format("{}stripes{}.png", dataFolder(), decodesAhead);
        auto* sprite = scene().add<Sprite>(writeBlocks(file, std::vector(255, stripes), 1));
        sprite->setPosition({100, 100});
        sprite->setScale(0.125);
        expectPixels({{100, 100, {64, 64, 64}}, {103, 100, {64, 64, 64}}});
        scene().removeAllChildren();
    }
    textures().setDecodesAhead(false);
}

TEST_F(Pixels, MergingDrawCallsNeverChangesWhatIsOnTop) {
    const std::array colors{kRed, kGreen, kBlue};
    std::vector<FrameRef> frames;
    for (const Color color : colors)
        frames.push_back(blocks({{color}})->frame());
    // The same squares are painted here in plain code, in the order the sprites are added, so a
    // later one overwrites an earlier one as it should on screen.
    Bitmap wanted(200, 200);
    constexpr int kSprites = 150;
    for (int i = 0; i < kSprites; ++i) {
        const auto kind = static_cast<std::size_t>(randomInt(0, 2));
        const int left = randomInt(0, 180);
        const int bottom = randomInt(0, 180);
        // The position is the centre of a 20 pixel square, hence the 10. Whole numbers keep its
        // edges on pixel borders, which is what makes an exact comparison possible.
        scene().add<Sprite>(frames[kind])->setPosition({left + 10.0, bottom + 10.0});
        for (int pixel = 0; pixel < 20 * 20; ++pixel)
            wanted.at(left + pixel % 20, 199 - bottom - pixel / 20) = colors[kind];
    }
    // Pixels that no square touched are still transparent here, but black in the capture.
    std::ranges::replace(wanted.pixels, kTransparent, kBlack);
    EXPECT_TRUE(capture().pixels == wanted.pixels);
    // Fewer than 25 calls for 150 sprites of three pictures in random order, which takes merging
    // sprites that are not neighbours in that order.
    EXPECT_LT(drawCalls(), kSprites / 6);
}

TEST_F(Pixels, WhatAnOpaquePictureHidesIsNotShadedAndLeavesNoSeam) {
    struct Case {
        const char* what;
        std::function<void(Sprite&)> change;
        bool hides;
    };
    const FrameRef ground = blocks({{kGreen}})->frame();
    const FrameRef front = blocks({{kRed}})->frame();
    // A frame with a clear middle hides only where it is opaque.
    const FrameRef ring = blocks({{kRed, kRed, kRed}, {kRed, kTransparent, kRed}, {kRed, kRed, kRed}}, {})->frame();
    for (const auto& [what, change, hides] : {
             Case{"opaque", [](Sprite&) {}, true},
             Case{"flipped", [](Sprite& sprite) { sprite.setFlipped(true, true); }, true},
             Case{"with a clear middle", [&](Sprite& sprite) { sprite.setFrame(ring); }, true},
             Case{"all but opaque", [](Sprite& sprite) { sprite.setOpacity(254); }, false},
             Case{"adding light", [](Sprite& sprite) { sprite.setBlend(Blend::Additive); }, false},
             Case{"turned", [](Sprite& sprite) { sprite.setRotation(30); }, false},
         }) {
        SCOPED_TRACE(what);
        scene().removeAllChildren();
        auto* back = scene().add<Sprite>(ground);
        back->setPosition({100, 100});
        back->setScale(10);
        // At a fraction of a pixel, where a seam between the pieces of the ground would show the black behind it.
        auto* sprite = scene().add<Sprite>(front);
        sprite->setPosition({100.3, 99.6});
        change(*sprite);
        // Has to follow the change, which may swap in the ring: 100 / 20 makes the plain picture
        // 100 wide, and 100 / 60 does so for the ring.
        sprite->setScale(100 / sprite->frame()->size.width);

        const Bitmap picture = capture();
        // In stage areas: the ground covers it once, and the front's 100 by 100 is a quarter of
        // 200 by 200. Turning keeps that area, and the corners stay on the stage.
        const double drawn = 1 + 0.25;
        EXPECT_EQ(std::ranges::count(picture.pixels, kBlack), 0);
        if (hides) {
            // Something of the ground has to be left out, by a margin well above rounding.
            EXPECT_LT(coverage(), drawn - 0.02);
        } else {
            EXPECT_NEAR(coverage(), drawn, 0.001);
        }
        if (sprite->frame() == ring) {
            // The ring spans about 50 to 150, and its clear middle about 84 to 117, so the ground
            // shows at the centre and outside but not between.
            expectPixels({{100, 100, kGreen}, {60, 100, kRed}, {100, 140, kRed}, {40, 100, kGreen}});
        }
    }
}

// The same pixels, with or without what lets the renderer leave out what they hide and what they leave as it was.
class MappedTexture : public Texture {
public:
    MappedTexture(Bitmap bitmap, bool isMapped) : m_bitmap(std::move(bitmap)), m_isMapped(isMapped) {}

    Size pixelSize() const override { return m_bitmap.size(); }

private:
    void fill(Renderer&) override {
        // Both kinds upload the same pixels and differ only in this argument, so any difference on
        // screen comes from what the renderer does with the map.
        upload(m_bitmap, m_isMapped ? std::optional(OpaqueCells(m_bitmap)) : std::nullopt);
    }

    Bitmap m_bitmap;
    bool m_isMapped;
};

// Premultiplied, and different in each pixel, so that whatever filtering reads shows.
Color speckle(int x, int y, std::uint8_t alpha) {
    const auto channel = [&](int seed) {
        // Runs from left to right: the remainder is taken first and then scaled by alpha, so a
        // channel never exceeds alpha. At x 1, y 2, seed 37 and alpha 200 it is 121 * 200 / 255 =
        // 94.
        return static_cast<std::uint8_t>((x * seed + y * (seed + 5)) % 256 * alpha / 255);
    };
    return {channel(37), channel(91), channel(13), alpha};
}

// Clear, but for a frame with hard edges, a spot within it and a pixel of light that adds itself at alpha 0.
Bitmap glowingFrame(int width, int height) {
    Bitmap bitmap(width, height);
    const Vec2 spot = bitmap.size().at({0.23, 0.78});
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The distance to the nearest edge, 0 in the outermost pixels. The frame is thus 16
            // pixels thick and begins 24 in from the border.
            const int inset = std::min({x, y, bitmap.width - 1 - x, bitmap.height - 1 - y});
            if ((inset >= 24 && inset < 40) || (Vec2{x + 0.5, y + 0.5} - spot).length() < 4)
                bitmap.at(x, y) = speckle(x, y, 200);
        }
    }
    // At 256 by 192 this is pixel 199, 149, in the clear part inside the frame. Its alpha is 0 but
    // its colour is not, so a check of alpha alone would take it for empty and lose its light.
    bitmap.at(width * 78 / 100, height * 78 / 100) = {90, 0, 60, 0};
    return bitmap;
}

// Opaque, but for a soft edge and one clear pixel.
Bitmap opaquePanel() {
    Bitmap bitmap(128, 128);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const int inset = std::min({x, y, bitmap.width - 1 - x, bitmap.height - 1 - y});
            // Alpha climbs 60, 125, 190 over the outer three pixels and reaches 255 from the
            // fourth on; the cap keeps the cast from wrapping.
            bitmap.at(x, y) = speckle(x, y, static_cast<std::uint8_t>(std::min(255, 60 + 65 * inset)));
        }
    }
    bitmap.at(40, 90) = kTransparent;
    return bitmap;
}

TEST_F(Pixels, WhatIsClearOrHiddenIsLeftOutAndEveryPixelStaysAsItWas) {
    struct Case {
        const char* what;
        Bitmap picture;
        Vec2 scale;
        double turn = 0;
        Blend blend = Blend::Normal;
    };
    const Bitmap glow = glowingFrame(256, 192);
    const Bitmap panel = opaquePanel();
    for (const auto& [what, picture, scale, turn, blend] : {
             Case{"a glow at its own size", glow, {1, 1}},
             Case{"a glow reduced, from its mipmaps", glow, {0.3, 0.3}},
             Case{"a glow much reduced", glow, {0.15, 0.15}},
             // From the fifth mipmap, whose pixels span two squares.
             Case{"a large glow much reduced", glowingFrame(2048, 1536), {0.025, 0.025}},
             Case{"a glow squeezed", glow, {0.2, 1}},
             Case{"a glow enlarged", glow, {2.5, 2.5}},
             Case{"a glow adding light", glow, {0.7, 0.7}, 0, Blend::Additive},
             Case{"a glow turned", glow, {0.5, 0.5}, 30},
             Case{"an opaque panel reduced", panel, {0.5, 0.5}},
             Case{"an opaque panel much reduced", panel, {0.25, 0.25}},
         }) {
        SCOPED_TRACE(what);
        const auto paint = [&](bool isMapped) {
            // A new texture for each painting, so that the mapped and the unmapped one share
            // nothing.
            const auto texture = std::make_shared<MappedTexture>(picture, isMapped);
            const Size size = texture->pixelSize();
            const SpriteFrame frame{texture, {{}, size}, size, {{}, size}};
            const double radians = turn * std::numbers::pi / 180;
            // Two pixels a point, since what is cut away must spare enough of them to be worth it.
            const Bitmap drawn = renderer().paintBitmap({400, 400}, {200, 200}, [&] {
                renderer().fillRect({}, {{}, {200, 200}}, {30, 60, 90});
                // At four fractions of a pixel, so that some pixel samples just beyond each edge of what is left out.
                for (const Vec2 at :
                     {Vec2{50.1, 50.1}, Vec2{150.225, 50.225}, Vec2{50.35, 150.35}, Vec2{150.475, 150.475}}) {
                    // The columns are the picture's own axes, turned clockwise with y up: at 30
                    // degrees its x axis points to 0.87, -0.5. In pixels the four places end in
                    // .2, .45, .7 and .95, a quarter of a pixel apart.
                    const Transform placed{Vec2{std::cos(radians), -std::sin(radians)} * scale.x,
                                           Vec2{std::sin(radians), std::cos(radians)} * scale.y, at};
                    // The rectangle starts at minus half the size, so the picture is centred on
                    // its place and turns about its middle.
                    renderer().drawFrame({placed, kWhite}, frame, {size.at({-0.5, -0.5}), size}, blend);
                }
            });
            // Coverage is read right after its own painting, before the next one can change it.
            return std::pair{drawn, renderer().coverage()};
        };
        const auto [wanted, shadedWhole] = paint(false);
        const auto [got, shaded] = paint(true);
        // Guards against passing by doing nothing: equal pixels prove little if no area was left
        // out.
        EXPECT_LT(shaded, shadedWhole - 0.001);
        // A cut polygon may interpolate where it samples a little differently.
        int worst = 0;
        for (std::size_t i = 0; i < got.pixels.size(); ++i) {
            const Color p = got.pixels[i], q = wanted.pixels[i];
            worst = std::max({worst, abs(p.r - q.r), abs(p.g - q.g), abs(p.b - q.b), abs(p.a - q.a)});
        }
        // Alpha is compared here as well, and a channel may differ by one step at most.
        EXPECT_LE(worst, 1);
    }
}

TEST_F(Pixels, APictureDrawnReducedAndAtItsOwnSizeStaysInOneBatch) {
    const FrameRef frame = blocks({{kRed, kGreen}})->frame();
    for (int i = 0; i < 10; ++i) {
        auto* sprite = scene().add<Sprite>(frame);
        sprite->setPosition({100.0 + i, 100});
        // Alternates the size, so a batch that broke at each change would take ten calls.
        sprite->setScale(i % 2 ? 0.5 : 1);
    }
    expectPixels({{95, 100, kRed}, {118, 100, kGreen}});
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Pixels, FarAwayCoordinatesStayExactAndWhatIsOutOfSightIsNotDrawn) {
    Node* carousel = scene().add<Node>();
    // A float has 24 bits for its digits, so above 16,777,216 it holds only even whole numbers and
    // would lose this odd one. The sum has to come out at exactly 101, which puts the left edge at
    // 91.
    carousel->setX(-21'500'001);
    carousel->addChild(blocks({{kRed}}, {21'500'102, 100}));
    carousel->addChild(blocks({{kGreen}}, {21'500'500, 100}));
    EXPECT_EQ(extentOf(kRed), (Rect{{91, 90}, {20, 20}}));
    // The green picture ends up at x 499, off the stage; drawing it would take a second call, as
    // it has a file of its own.
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Pixels, RectangularClipsNestTurnAndKeepThePictureInPlace) {
    Node* outer = scene().add<Node>();
    outer->setSize({110, 200});
    outer->setClipsChildren(true);
    auto* inner = outer->add<ClippingNode>(rectangle({{0, 95}, {200, 100}}, kWhite));
    inner->addChild(quarters());
    scene().addChild(rectangle({{150, 0}, {10, 10}}, kGreen));
    // The outer clip ends at x 110 and the inner one begins at y 95, so the samples sit on both
    // sides of each edge. The green square was added after them and shows that the clips no longer
    // apply.
    expectPixels(
        {{97, 102, kRed}, {109, 102, kGreen}, {110, 102, kBlack}, {97, 95, kBlue}, {97, 94, kBlack}, {155, 5, kGreen}});

    scene().removeAllChildren();
    auto* diamond = scene().add<ClippingNode>(rectangle({{-50, -50}, {100, 100}}, kWhite));
    diamond->setPosition({100, 100});
    diamond->setRotation(45);
    diamond->addChild(rectangle(kEverywhere, kRed));
    // Turned by 45 degrees, the square's corners reach 70.7 from its centre along the axes. 65 is
    // within that, while 40 both ways makes 80 and is outside, though an upright bounding box
    // would let it through.
    expectPixels({{165, 100, kRed}, {100, 35, kRed}, {140, 140, kBlack}, {60, 60, kBlack}, {60, 140, kBlack}});
}

TEST_F(Pixels, MasksHonourTheirThresholdNestAndLeaveNoTrace) {
    // Spans x 70 to 130 and y 90 to 110: opaque, then alpha 100, then clear.
    Sprite* fading = blocks({{kWhite, kWhite.withAlpha(100), kTransparent}});
    auto* outer = scene().add<ClippingNode>(fading);
    outer->addChild(rectangle(kEverywhere, kRed));
    outer->add<ClippingNode>(blocks({{kWhite}}, {80, 115}))->addChild(rectangle(kEverywhere, kGreen));
    // Drawn after the inner mask has ended, so it has to be held by the outer one alone: visible
    // at y 108, but cut off at 118.
    outer->addChild(rectangle({{70, 105}, {5, 30}}, kWhite));
    // A mask beside the others, which would lose its blue if anything of theirs were left over.
    scene().add<ClippingNode>(blocks({{kWhite}}, {20, 20}))->addChild(rectangle(kEverywhere, kBlue));

    expectPixels({{80, 95, kRed},
                  {100, 95, kRed},
                  {120, 95, kBlack},
                  {80, 108, kGreen},
                  {80, 118, kBlack},
                  {72, 108, kWhite},
                  {72, 118, kBlack},
                  {20, 20, kBlue}});
    // Alpha 100 is about 0.39, under the new threshold, so the middle block stops letting the red
    // through. The opacity dims what is left to 100.
    outer->setAlphaThreshold(0.5);
    outer->setOpacity(100);
    expectPixels({{80, 95, {100, 0, 0}}, {100, 95, kBlack}});
}

TEST_F(Pixels, ARenderTextureIsUprightKeepsAlphaAndMayBePaintedInsideAMask) {
    Node* content = create<Node>();
    content->add<ClippingNode>(blocks({{kWhite, kWhite}, {kWhite, kTransparent}}, {20, 20}))
        ->addChild(blocks({{kRed, kGreen}, {kBlue.withAlpha(128), kWhite}}, {20, 20}));
    scene().addChild(rectangle(kEverywhere, kRed));
    auto* mask = scene().add<ClippingNode>(quarters());
    mask->add<Sprite>(renderToFrame(content, {40, 40}))->setPosition({100, 100});
    step();
    // Blue at alpha 128 over the red ground gives 127, 0, 128. The lower right corner was masked
    // away within the texture, so the ground shows through it, which it could not if alpha were
    // lost.
    expectPixels({{110, 110, kGreen}, {90, 90, {127, 0, 128}}, {110, 90, kRed}});
}

TEST_F(Pixels, NineSliceKeepsItsCornersAndATrimmedFrameItsPlace) {
    auto* image = scene().add<Image>();
    image->setFrame(blocks({{kRed, kWhite, kWhite}, {kWhite, kGreen, kWhite}, {kWhite, kWhite, kBlue}})->frame());
    image->setSlice({20, 20, 20, 20});
    image->setAnchor({});
    image->setSize({200, 100});
    // Stretched from 60 by 60 to 200 by 100, the corners keep their 20 pixels and move with the
    // edges.
    EXPECT_EQ(extentOf(kRed), (Rect{{0, 80}, {20, 20}}));
    EXPECT_EQ(extentOf(kBlue), (Rect{{180, 0}, {20, 20}}));

    scene().removeAllChildren();
    writeBlocks(dataFolder() + "sheet.png", {{kRed, kGreen}});
    const ValueMap frame{
        {"rect", ValueList{20, 0, 20, 20}}, {"offset", ValueList{10, 5}}, {"source", ValueList{100, 60}}};
    writePropertyList(dataFolder() + "sheet.plist",
                      ValueMap{{"texture", "sheet.png"}, {"frames", ValueMap{{"trimmed", frame}}}});
    spriteFrames().addSheet(dataFolder() + "sheet.plist");
    scene().add<Sprite>("trimmed")->setAnchor({});
    // The offset counts from the top left of the untrimmed 100 by 60 picture, so the bottom edge
    // is at 60 - 5 - 20 = 35.
    EXPECT_EQ(extentOf(kGreen), (Rect{{10, 35}, {20, 20}}));
}

TEST_F(Pixels, SegmentsHaveRoundCaps) {
    scene().add<DrawNode>()->addSegment({50, 100}, {150, 100}, 20, kRed);
    // The last sample is 17 right of and 17 above the end point, about 24 away and so beyond the
    // radius of 20; a square cap would have coloured it.
    expectPixels({{100, 117, kRed}, {100, 123, kBlack}, {33, 100, kRed}, {166, 100, kRed}, {167, 117, kBlack}});
}

TEST_F(Pixels, BitmapGlyphsFollowTheirOffsetsKerningAndAlignment) {
    writeBlocks(dataFolder() + "page.png", {{kRed, kGreen}});
    const std::string font =
        writeFile("font.fnt", R"({"page": "page.png", "lineHeight": 30, "kerning": [[65, 8364, -3]],
        "glyphs": {"65": [0, 0, 20, 20, 0, 2, 25], "8364": [20, 0, 20, 20, 1, 8, 22]}})");
    auto* label = scene().add<Label>(font, "A€");
    label->setAnchor({});
    // The advances with the kerning between them: 25 - 3 + 22 = 44.
    EXPECT_EQ(label->size(), (Size{44, 30}));
    // Glyph offsets count down from the top of the line, so A sits at 30 - 2 - 20 = 8. The euro
    // sign starts at 25 - 3 + 1 = 23 and sits at 30 - 8 - 20 = 2.
    EXPECT_EQ(extentOf(kRed), (Rect{{0, 8}, {20, 20}}));
    EXPECT_EQ(extentOf(kGreen), (Rect{{23, 2}, {20, 20}}));

    label->setText("aa\n€");
    label->setAlign(Align::Right);
    EXPECT_EQ(extentOf(kRed), (Rect{{0, 38}, {45, 20}}));
    EXPECT_EQ(extentOf(kGreen), (Rect{{29, 2}, {20, 20}}));
}

TEST_F(Pixels, TrueTypeTextIsUprightAlignedAndEvenlyOutlined) {
    auto* text = scene().add<Text>("gfx/fonts/body.ttf", 80, "L");
    text->setAnchor({});
    text->setBox({200, 200});
    text->setOutline(kRed, 4);
    const Rect letter = extentOf(kWhite);
    const Rect outline = extentOf(kRed);
    EXPECT_NEAR(letter.size.height, 57, 2);
    // The outline adds 4 pixels on either side, hence 8.
    EXPECT_NEAR(outline.size.width, letter.size.width + 8, 1);
    EXPECT_LE((outline.center() - letter.center()).length(), 1);
    // Just inside the right end of the L: its foot fills the bottom there and nothing fills the
    // top, so a letter upside down would fail.
    const int right = static_cast<int>(letter.maxX()) - 3;
    expectPixels(
        {{right, static_cast<int>(letter.minY()) + 3, kWhite}, {right, static_cast<int>(letter.maxY()) - 3, kBlack}});

    text->setAlign(Align::Center);
    text->setVerticalAlign(VerticalAlign::Center);
    EXPECT_LE((extentOf(kWhite).center() - Vec2{100, 100}).length(), 5);

    // A letter that is new to a page already on the GPU.
    text->setText("W");
    EXPECT_GT(extentOf(kWhite).size.width, 55);
}

TEST_F(Pixels, ParticlesStayWhereTheyWereBornAndTheEmitterLeavesWhenDone) {
    const ValueMap recipe{{"image", writeBlocks(dataFolder() + "spark.png", {{kRed}})},
                          {"maxParticles", 1},
                          {"emissionRate", 600},
                          {"duration", 0.1},
                          {"particleLifespan", 1},
                          {"startSize", 10},
                          {"angle", 90},
                          {"speed", 60}};
    writePropertyList(dataFolder() + "spark.plist", recipe);
    const WeakRef<ParticleSystem> emitter = scene().add<ParticleSystem>(dataFolder() + "spark.plist");
    emitter->setPosition({50, 50});
    emitter->setRemoveWhenDone(true);
    step();
    // Moves the emitter after its one particle is born. The particle has to stay at x 50 and rise
    // at 60 a second: 30 steps of a sixtieth take it from y 50 to 80, the middle of the extent
    // below.
    emitter->setX(150);
    step(30);
    EXPECT_EQ(extentOf(kRed), (Rect{{45, 75}, {10, 10}}));
    // Takes the particle past its lifespan of 1 second, and emission ended after 0.1, so the
    // emitter is done and the weak reference goes empty.
    wait(0.6);
    EXPECT_FALSE(emitter);
}

TEST_F(Pixels, APictureThatIsDamagedWithinIsReportedOnceAndDrawsNothing) {
    std::string png = *files().read(writeBlocks(dataFolder() + "good.png", {{kRed}}));
    png.replace(png.find("IDAT") + 4, 8, "garbage!");
    writeFile("bad.png", png);
    // A page with that for its last band.
    EXPECT_TRUE(savePng(Bitmap(20, 128), dataFolder() + "top.png"));
    // The height is that of the two bands, 128 + 20. The first is good and clear, so the damage is
    // met only in the second.
    writeFile("bad.page", R"({"size": [20, 148], "bands": ["top.png", "bad.png"]})");
    for (const std::string name : {"bad.png", "bad.page"}) {
        SCOPED_TRACE(name);
        scene().removeAllChildren();
        scene().add<Sprite>(dataFolder() + name)->setPosition({100, 100});
        expectPixels({{100, 100, kBlack}});
        // A second frame of the same sprite, which must not add a second error.
        capture();
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(name)));
    }
    // Nor again once it has been dropped and is asked for anew.
    scene().removeAllChildren();
    // The sprites have to let go of their textures first, as the purge drops only unused ones.
    step();
    textures().purgeUnused();
    scene().add<Sprite>(dataFolder() + "bad.png");
    capture();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(Pixels, ABackgroundPreloadLeavesThePictureOnTheGpu) {
    const std::string path = writeBlocks(dataFolder() + "early.png", {{kGreen}});
    preloadInBackground(path);
    // With the file's contents gone, the green can come only from what the preload put on the GPU.
    writeFile("early.png", "gone");
    scene().add<Sprite>(path);
    expectPixels({{5, 5, kGreen}});
}

TEST_F(Pixels, APageDrawsEachBandInItsPlaceReducedHoweverItWasDecoded) {
    Bitmap stripes(40, 296);
    for (int y = 0; y < stripes.height; ++y)
        std::fill_n(&stripes.at(0, y), stripes.width, y < 128 ? kRed : y < 256 ? kGreen : kBlue);
    // Preloaded, then first drawn reduced; first drawn reduced while it decodes, with its mipmaps; decoded by the draw.
    for (const std::string name : {"preloaded", "ahead", "now"}) {
        SCOPED_TRACE(name);
        scene().removeAllChildren();
        const std::string path = writePage(dataFolder() + name + ".page", stripes, {128, 128, 40});
        if (name == "preloaded") {
            preloadInBackground(path);
            // Takes away the last band's file once the page is loaded, so the blue has to come
            // from the GPU.
            files().removeFile(dataFolder() + "preloaded-2.png");
        }
        textures().setDecodesAhead(name == "ahead");
        auto* sprite = scene().add<Sprite>(path);
        sprite->setPosition({100, 100});
        sprite->setScale(0.5);
        // At half size the page is 148 high and spans y 26 to 174. Red ends at 110 and green at
        // 46, so each sample is well within its band and 22 is just below the page.
        expectPixels({{100, 150, kRed}, {100, 80, kGreen}, {100, 36, kBlue}, {100, 22, kBlack}});
        textures().setDecodesAhead(false);
    }
}

TEST_F(Pixels, TheHouseKitIsDrawnInFewCalls) {
    resize({2048, 1152});
    files().setSearchPaths({"gfx/HDR", "gfx/CSB", "gfx"});
    scene().addChild(loadScreenLayout("KitShowcase.csb"));
    const Bitmap picture = capture();
    const Node* button = scene().require("collect");
    // A point in the middle and 22% up the button, taken to stage coordinates. They serve as
    // pixels because the resize kept one point to a pixel.
    const Vec2 face = button->toWorld(button->size().at({0.5, 0.22}));
    const Color color = picture.at(static_cast<int>(face.x), picture.height - static_cast<int>(face.y));
    EXPECT_GT(color.g, color.r + color.b) << "the button is green";
    EXPECT_LE(drawCalls(), 40);
}

} // namespace
