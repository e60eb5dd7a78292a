/*
 * Tests the small shared helpers: the choice of picture set, daily and per-session usage limits,
 * the age of the installation, lookup in name tables, the random generator and the listener list.
 * The tests that depend on time read a wall clock which the fixture holds one second before
 * midnight, so a single increment crosses into the next day.
 */
#include "core/common/CommonModule.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/IListening.h"
#include "core/common/NameTable.h"
#include "core/common/Rand48.h"
#include "core/common/UsageCounter.h"
#include "engine/base/Clock.h"
#include "engine/files/Settings.h"
#include "support/GameTest.h"

namespace zx {
namespace {

class CommonTest : public testing_support::GameTest {
protected:
    CommonTest() {
        engine::setWallClock([this] { return now; });
    }
    ~CommonTest() override { engine::setWallClock({}); }

    double now = 1'797'811'199; // 20 December 2026, 23:59:59 UTC
};

TEST_F(CommonTest, ChoosesThePicturesByScreenWidth) {
    // The pairs 1281/1280 and 641/640 stand on either side of a border, and the smaller width
    // takes the lower set. A patch is needed at 1100 and 600, but not at 1280, 1024, 640 or 512.
    const std::tuple<double, std::string, double, bool> cases[] = {
        {1281, "HDR", 1, false}, {1280, "HD", 0.5, false}, {1100, "HD", 0.5, true}, {1024, "HD", 0.5, false},
        {641, "HD", 0.5, false}, {640, "SD", 0.25, false}, {600, "SD", 0.25, true}, {512, "SD", 0.25, false},
    };
    for (const auto& [width, name, scale, needsPatch] : cases) {
        SCOPED_TRACE(width);
        engine::stage().setFrameSize({width, width / 2});
        ResolutionSelector::setResolution();
        EXPECT_EQ(engine::files().searchPaths().front(), "gfx/" + name);
        EXPECT_EQ(engine::stage().contentScale(), scale);
        EXPECT_EQ(ResolutionSelector::resolutionChangePatchNeeded(), needsPatch);
    }
}

TEST_F(CommonTest, ADaysCountOutlivesTheSessionButNotMidnight) {
    UsageCounter videos("VIDEOS_");
    videos.record();
    videos.record();
    // The key holds the day, the month counted from 0 and the years since 1900, so 20 December
    // 2026 gives 20_11_126.
    EXPECT_EQ(engine::settings().getInt("VIDEOS_20_11_126"), 2);
    // The first limit is for the session, the second for the day. Two uses have already reached a
    // session limit of 2.
    EXPECT_FALSE(videos.isWithin(2, kNoLimit));

    // A new session starts its own count from zero, but the day still has 2 uses: within 3, not
    // within 2. One second later the date, and with it the key, is new.
    videos.startSession();
    EXPECT_TRUE(videos.isWithin(2, 3));
    EXPECT_FALSE(videos.isWithin(2, 2));
    ++now;
    EXPECT_TRUE(videos.isWithin(2, 2));
}

TEST_F(CommonTest, TheFirstStartIsRemembered) {
    CommonModule::getInstance()->initialize();
    // Without the old instance the second initialize can know the first start only from what was
    // stored.
    CommonModule::destroyInstance();

    // Days are full spans of 24 hours from the first start, not dates: midnight passes after one
    // second, yet the count stays 0 until 86,400 seconds are over.
    now += kSecondsPerDay - 1;
    CommonModule::getInstance()->initialize();
    EXPECT_EQ(CommonModule::getInstance()->getDaysPassedFromInstallation(), 0);
    ++now;
    EXPECT_EQ(CommonModule::getInstance()->getDaysPassedFromInstallation(), 1);
}

TEST(NameTable, FindsOnlyTheWholeNameAndTheFirstEntry) {
    // The second "Win" must never be reached. "Wi" and "WINS" below would expose a lookup that
    // compares only the beginning of a name.
    constexpr std::pair<std::string_view, int> table[] = {{"Win", 1}, {"WinMultiplier", 2}, {"Win", 3}};
    const std::tuple<std::string_view, bool, std::optional<int>> cases[] = {
        {"Win", false, 1},          {"WinMultiplier", false, 2},  {"win", false, std::nullopt},
        {"winmultiplier", true, 2}, {"WINS", true, std::nullopt}, {"Wi", true, std::nullopt},
        {"", true, std::nullopt},
    };
    for (const auto& [name, ignoringCase, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ignoringCase ? findByName(table, name, sameIgnoringCase) : findByName(table, name), expected);
    }
}

// The C library's generator is the reference; only the low 32 bits of a seed count.
TEST(Rand48, DrawsWhatTheCLibraryDrawsForTheSameSeed) {
    // The last seed keeps just 7 in its low 32 bits, and -1 has all of them set.
    for (const long seed : {0L, 1'735'689'600L, -1L, (1L << 40) + 7}) {
        Rand48 ours(seed);
        srand48(seed);
        for (int draw = 0; draw < 1000; ++draw)
            ASSERT_EQ(ours.next(), lrand48()) << "seed " << seed << ", draw " << draw;
    }
}

TEST(Listening, SkipsThoseRemovedAndAddedDuringAWalk) {
    int a = 0, b = 0, c = 0, late = 0;
    IListening<int> listeners;
    for (int* listener : {&a, &a, &b, &c})
        listeners.addListener(listener);

    // The callback runs for a and for c, so b is removed twice and late is added twice, and both
    // repeats must do no harm. Adding a twice at the start still gives it one call.
    listeners.for_each_listener([&](int* calls) {
        ++*calls;
        listeners.removeListener(&b);
        listeners.addListener(&late);
    });
    EXPECT_THAT((std::array{a, b, c, late}), testing::ElementsAre(1, 0, 1, 0));
}

} // namespace
} // namespace zx
