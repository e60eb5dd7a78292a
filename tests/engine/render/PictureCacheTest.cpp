/*
 * Tests the shared caches of textures and sprite frames: who owns a name, what purging drops, when
 * preloads report, and how bad files are refused. Most tests write small pictures, pages and
 * sheets into the data folder, load them through spriteFrames(), textures() or a node, and then
 * compare sizes and the errors collected meanwhile. A recurring rule is that a refused file gives
 * one error however often it is asked for, and is tried again once another file has taken its
 * place. Error lists are matched whole, so an extra message fails a test just as a lacking one
 * does.
 */
#include "Pictures.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/graph/ParticleSystem.h"
#include "engine/graph/Sprite.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

using namespace engine;
using namespace testing_support;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_view_literals;

// Writes sheets that share the frame name "item.png" but differ in its width, so that the width
// tells which sheet a lookup was answered from.
class PictureCache : public EngineTest {
protected:
    // A sheet with the one frame "item.png", of that width.
    std::string writeSheet(const std::string& name, int width) {
        // The picture is 20x20, so a width of up to 20 stays within it; the tests pass 21 to get a
        // frame that hangs over the edge.
        writeBlocks(dataFolder() + name + ".png", {{kRed}});
        const ValueMap frames{{"item.png", ValueMap{{"rect", ValueList{0, 0, width, 20}}}}};
        writePropertyList(dataFolder() + name + ".plist", ValueMap{{"texture", name + ".png"}, {"frames", frames}});
        return dataFolder() + name + ".plist";
    }

    // Gives 0 when no sheet has the frame, which no sheet written here uses as a width.
    static double itemWidth() {
        const FrameRef frame = spriteFrames().find("item.png");
        return frame ? frame->size.width : 0;
    }
};

TEST_F(PictureCache, TheSheetAddedLastOwnsASharedName) {
    const std::string first = writeSheet("first", 11);
    const std::string second = writeSheet("second", 12);
    spriteFrames().addSheet(first);
    spriteFrames().addSheet(second);
    EXPECT_EQ(itemWidth(), 12);
    // Adding a sheet again makes it the latest once more, so the name returns to it.
    spriteFrames().addSheet(first);
    EXPECT_EQ(itemWidth(), 11);
    // The sheet was added twice and is removed twice. The second sheet's frame was covered in the
    // meantime but not lost, and it answers to the name again.
    spriteFrames().removeSheet(first);
    spriteFrames().removeSheet(first);
    EXPECT_EQ(itemWidth(), 12);
}

TEST_F(PictureCache, PurgingDropsWhatIsUnusedAndNeverWhatIsShown) {
    // At this scale the frame's 10 pixels measure 10 / 0.5 = 20, which is the width expected
    // below.
    stage().setContentScale(0.5);
    spriteFrames().addSheet(writeSheet("sheet", 10));
    // A weak pointer watches the texture without keeping it in use, which would spoil the test of
    // purging.
    const std::weak_ptr texture = scene().add<Sprite>("item.png")->frame()->texture;
    const auto purge = [] {
        step();
        // Frames go before textures because a frame holds its texture; in the other order the
        // texture would still be in use when its turn came.
        spriteFrames().purgeUnused();
        textures().purgeUnused();
    };
    purge();
    EXPECT_EQ(itemWidth(), 20);
    scene().removeAllChildren();
    purge();
    EXPECT_EQ(itemWidth(), 0);
    EXPECT_TRUE(texture.expired());
}

TEST_F(PictureCache, APageIsOneTextureWhicheverFolderASheetOrAFontReachesItFrom) {
    const std::string path = writePage(dataFolder() + "gfx/ui.page", patchwork(72, 296), {128, 128, 40});
    // The last band starts at row 128 + 128 = 256, so this frame covers exactly that band, yet its
    // texture must be the whole page.
    const ValueMap frames{{"last-band.png", ValueMap{{"rect", ValueList{0, 256, 72, 40}}}}};
    writePropertyList(dataFolder() + "gfx/sheets/ui.plist", ValueMap{{"texture", "../ui.page"}, {"frames", frames}});
    spriteFrames().addSheet(dataFolder() + "gfx/sheets/ui.plist");
    const std::shared_ptr<Texture> page = textures().get(path);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pixelSize(), (Size{72, 296}));
    EXPECT_EQ(spriteFrames().find("last-band.png")->texture, page);
    // The path below goes through "fonts/..", which the system can follow only if that folder
    // exists.
    ASSERT_TRUE(files().createDirectory(dataFolder() + "fonts"));
    EXPECT_EQ(textures().get(dataFolder() + "fonts/../gfx/sheets/../ui.page"), page);
}

TEST_F(PictureCache, EachPreloadCallsBackOnceOnALaterStep) {
    std::vector<bool> results;
    const auto record = [&](const std::shared_ptr<Texture>& texture) { results.push_back(texture != nullptr); };
    textures().preload("missing.png", record);
    textures().preload(writeBlocks(dataFolder() + "there.png", {{kRed}}), record);
    // Even the missing file, whose failure could be known at once, does not call back from within
    // preload().
    EXPECT_TRUE(results.empty());
    step(3);
    // The callback for a file that failed gets a null texture, and here the results come in the
    // order of the requests.
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("missing.png")));
}

TEST_F(PictureCache, EachBadFileGivesOneErrorThatNamesItAndAnEmptyNode) {
    using Make = Node* (*)(const std::string&);
    const Make sprite = [](const std::string& file) -> Node* { return create<Sprite>(file); };
    const Make label = [](const std::string& file) -> Node* { return create<Label>(file, "A"); };
    const Make text = [](const std::string& file) -> Node* { return create<Text>(file, 20, "A"); };
    const Make particles = [](const std::string& file) -> Node* { return create<ParticleSystem>(file); };
    // find() has nothing to give when the sheet was refused, and the sprite must still come out as
    // an empty node without adding a second error.
    const Make sheet = [](const std::string& file) -> Node* {
        spriteFrames().addSheet(file);
        return create<Sprite>(spriteFrames().find("item.png"));
    };
    const std::string png = *files().read(writeBlocks(dataFolder() + "whole.png", {{kRed}}));
    const std::string plist = *files().read(writeSheet("whole", 10));
    const std::string trueType = *files().read("gfx/fonts/body.ttf");
    const std::string pageless = writeSheet("pageless", 10);
    // The sheet itself stays intact, so the error expected for it names the picture and not the
    // sheet.
    files().removeFile(dataFolder() + "pageless.png");
    // A page of 72x296 in bands of 128, 128 and 40 rows (good-0.png to good-2.png), and pictures to spoil it with.
    writePage(dataFolder() + "good.page", patchwork(72, 296), {128, 128, 40});
    EXPECT_TRUE(savePng(Bitmap(71, 40), dataFolder() + "narrow.png"));
    EXPECT_TRUE(savePng(Bitmap(4100, 1), dataFolder() + "wide.png"));
    const auto page = [&](const std::string& name, std::string_view size, std::string_view bands) {
        return writeFile(name, fmt::format(R"({{"size": [{}], "bands": [{}]}})", size, bands));
    };

    // The third entry is the name that the error must contain; for a page with a bad band it is
    // the page. Several pages have the right sum of rows and are still refused: longer.page has
    // 128 + 128 + 40 + 40 = 336, short-first.page starts with its 40 rows, and odd-bands.page is
    // 40 + 40 = 80. The band of wide.page fits it exactly, so its width of 4100 is what remains to
    // refuse, though a plain PNG may be wider.
    const std::vector<std::tuple<Make, std::string, std::string>> cases{
        {sprite, "missing.png", "missing.png"},
        {sprite, writeFile("empty.png", ""), "empty.png"},
        {sprite, writeFile("cut.png", png.substr(0, png.size() - 20)), "cut.png"},
        {sprite, writeFile("vast.png", std::string(png).replace(16, 2, "\x7f\x7f")), "vast.png"},
        {sprite, page("lost.page", "72, 296", R"("good-0.png", "good-1.png", "lost.png")"), "lost.page"},
        {sprite, page("narrow.page", "72, 296", R"("good-0.png", "good-1.png", "narrow.png")"), "narrow.page"},
        {sprite, page("taller.page", "72, 297", R"("good-0.png", "good-1.png", "good-2.png")"), "taller.page"},
        {sprite, page("longer.page", "72, 336", R"("good-0.png", "good-1.png", "good-2.png", "good-2.png")"),
         "longer.page"},
        {sprite, page("short-first.page", "72, 296", R"("good-2.png", "good-0.png", "good-1.png")"),
         "short-first.page"},
        {sprite, page("odd-bands.page", "72, 80", R"("good-2.png", "good-2.png")"), "odd-bands.page"},
        {sprite, page("wide.page", "4100, 1", R"("wide.png")"), "wide.page"},
        {sprite, page("sub/climbing.page", "72, 296", R"("../good-0.png", "../good-1.png", "../good-2.png")"),
         "climbing.page"},
        {sprite, page("sizeless.page", "72", R"("good-0.png")"), "sizeless.page"},
        {sprite, writeFile("cut.page", R"({"size": [72, 296], "bands": ["good-0.png")"), "cut.page"},
        {sheet, "missing.plist", "missing.plist"},
        {sheet, writeFile("cut.plist", plist.substr(0, plist.size() / 2)), "cut.plist"},
        {sheet, pageless, "pageless.png"},
        {sheet, writeSheet("overhanging", 21), "overhanging.plist"},
        {label, "missing.fnt", "missing.fnt"},
        {label, writeFile("cut.fnt", R"({"page": "whole.png", "gly)"), "cut.fnt"},
        {label, writeFile("list.fnt", "[]"), "list.fnt"},
        {label, writeFile("pageless.fnt", R"({"page": "lost.png", "glyphs": {}})"), "lost.png"},
        {text, "missing.ttf", "missing.ttf"},
        {text, writeFile("cut.ttf", trueType.substr(0, 100)), "cut.ttf"},
        {particles, "missing.plist", "missing.plist"},
        {particles, writeFile("other.plist", plist), "other.plist"},
    };
    for (const auto& [make, file, named] : cases) {
        SCOPED_TRACE(file);
        Node* node = make(file);
        // Nodes of earlier cases stay in the scene, so one that reported its error again on a
        // later step would fail the case after it.
        scene().addChild(node);
        step(2);
        EXPECT_EQ(node->size(), Size{});
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(named)));
    }
}

TEST_F(PictureCache, APictureRefusedIsReportedOnceUntilItsFileChanges) {
    std::string vast = *files().read(writeBlocks(dataFolder() + "vast.png", {{kRed}}));
    // Bytes 16 to 19 of a PNG are its width, here set to 12000. The literal must be a string_view,
    // since a plain one would end at its first zero.
    vast.replace(16, 4, "\0\0\x2e\xe0"sv);
    const std::string path = writeFile("vast.png", vast);
    // Each round asks twice, through a sprite and through a preload, and then purges, so the
    // refusal has to be remembered even when nothing uses the picture.
    for (int time = 0; time < 3; ++time) {
        scene().add<Sprite>(path);
        textures().preload(path);
        step();
        scene().removeAllChildren();
        textures().purgeUnused();
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("vast.png: the picture is damaged")));
    // As a download that fetches it again would leave it.
    writeBlocks(dataFolder() + "vast.new.png", {{kRed}});
    // No purge or other call comes between the rename and the next request, so the cache has to
    // notice the new file by itself.
    ASSERT_TRUE(files().rename(dataFolder() + "vast.new.png", path));
    EXPECT_EQ(scene().add<Sprite>(path)->size(), (Size{20, 20}));
}

TEST_F(PictureCache, APageAndItsBandsArePlainFilesWithinTheGamesFolders) {
    const std::string game = dataFolder() + "game/";
    // From here on "elsewhere", a sibling of the game's folder, lies outside the writable path
    // although its files are sound.
    files().setWritablePath(game);
    writePage(game + "good.page", patchwork(72, 296), {128, 128, 40});
    writePage(dataFolder() + "elsewhere/good.page", patchwork(72, 296), {128, 128, 40});
    // A second page is needed because a refused file is reported once: reaching the first one
    // again by another path would give no error to check.
    writePage(dataFolder() + "elsewhere/climbed-to.page", patchwork(72, 296), {128, 128, 40});
    const auto page = [&](const std::string& name, std::string_view bands) {
        return writeFile("game/" + name, fmt::format(R"({{"size": [72, 296], "bands": [{}]}})", bands));
    };
    std::filesystem::create_symlink("good-2.png", game + "linked-2.png");
    // Opening a pipe to read waits for a writer, and there is none here, so code that opened one
    // before checking what it is could hang the test.
    ASSERT_EQ(mkfifo((game + "fifo-2.png").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((game + "fifo.page").c_str(), 0600), 0);
    std::filesystem::create_symlink("good.page", game + "linked.page");
    std::filesystem::create_directory(game + "sub");
    std::filesystem::copy_file(game + "good-2.png", game + "sub/good-2.png");
    // The page loads when it is reached plainly, so the refusals below are due to where a file
    // lies or what kind it is.
    ASSERT_TRUE(textures().get(game + "good.page"));

    constexpr std::string_view kDamaged = "the picture is damaged";
    const std::vector<std::pair<std::string, std::string_view>> cases{
        {page("linked-band.page", R"("good-0.png", "good-1.png", "linked-2.png")"), kDamaged},
        {page("fifo-band.page", R"("good-0.png", "good-1.png", "fifo-2.png")"), kDamaged},
        {page("sub-band.page", R"("good-0.png", "good-1.png", "sub/good-2.png")"), kDamaged},
        {game + "linked.page", kDamaged},
        {dataFolder() + "elsewhere/good.page", kDamaged},
        {game + "../elsewhere/climbed-to.page", kDamaged},
        // Not a file at all, to the search.
        {game + "fifo.page", "no such picture"},
    };
    for (const auto& [file, error] : cases) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(textures().get(file));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(error)));
    }
}

} // namespace

TEST_F(PictureCache, ASheetWithASenselessFrameIsRefusedWholeAndToldOnceUntilItsFileChanges) {
    const std::string path = writeSheet("claims", 10);
    const Value good = parsePropertyList(*files().read(path));
    ValueMap frames = good["frames"].asMap();
    // The added frame lies well within the picture, and its source size of 1e9 is what makes no
    // sense. "item.png" is still good, but it must not be found either, since a sheet is taken
    // whole or not at all.
    frames.emplace("vast.png", ValueMap{{"rect", ValueList{0, 0, 10, 10}}, {"source", ValueList{1e9, 1e9}}});
    writePropertyList(path, ValueMap{{"texture", "claims.png"}, {"frames", frames}});
    for (int time = 0; time < 3; ++time) {
        EXPECT_FALSE(spriteFrames().addSheet(path));
        EXPECT_EQ(spriteFrames().find("item.png"), nullptr);
    }
    // Three attempts give one error, and it names both the sheet and the frame at fault.
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("claims.plist"), HasSubstr("\"vast.png\""),
                                                HasSubstr("the sheet is damaged"))));
    writePropertyList(dataFolder() + "claims.new.plist", good);
    ASSERT_TRUE(files().rename(dataFolder() + "claims.new.plist", path));
    EXPECT_TRUE(spriteFrames().addSheet(path));
    EXPECT_EQ(itemWidth(), 10);
}

TEST_F(PictureCache, APictureIsBoundByThePixelsOfItsPlace) {
    std::filesystem::create_directories(dataFolder() + "roomy");
    // 20x20 each.
    const std::string tight = writeBlocks(dataFolder() + "tight.png", {{kRed}});
    const std::string roomy = writeBlocks(dataFolder() + "roomy/picture.png", {{kRed}});
    const std::string page = writePage(dataFolder() + "tight.page", patchwork(20, 20), {20});
    // 20 * 20 = 400 pixels, so a bound of 399 refuses each picture by one and a bound of 400 just
    // admits it. The bound on the inner folder counts for its files over that of the folder around
    // it.
    textures().boundPixels(dataFolder(), 399);
    textures().boundPixels(dataFolder() + "roomy/", 400);
    EXPECT_EQ(textures().measure(tight), std::nullopt);
    EXPECT_EQ(textures().measure(page), std::nullopt);
    // Asked for twice, but reported once.
    EXPECT_EQ(textures().get(tight), nullptr);
    EXPECT_EQ(textures().get(tight), nullptr);
    ASSERT_NE(textures().get(roomy), nullptr);
    EXPECT_EQ(textures().get(roomy)->pixelSize(), (Size{20, 20}));
    // The one error comes from get(); the two measurements that were refused, the page's included,
    // report nothing.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("tight.png: the picture is damaged")));
}
