/*
 * Checks how ReelSpinMusic behaves from spin to spin: a track outlives the stop for a while so
 * that quick spins share it, and a random list goes through all its tracks before one returns.
 */
#include "scene/sound/ReelSpinMusic.h"

#include "support/GameTest.h"

using namespace zx;

namespace {

struct ReelSpinMusicTest : testing_support::GameTest {
    void spin() { SoundsHandler::playMusic(music.get(), false); }

    engine::Ref<ReelSpinMusic> music = engine::create<ReelSpinMusic>();
};

TEST_F(ReelSpinMusicTest, PlaysOnThroughQuickSpinsAndRestsBetweenSlowOnes) {
    // The residual counts milliseconds: 0.9 s after a stop the next spin still finds the track
    // going, and 1.1 s after it the track is paused.
    music->setData({.continuation = "continue", .residual = 1000, .tracks = {"no such track"}});
    spin();
    const engine::SoundId track = music->audioId();
    music->stopAfterDelay();
    wait(0.9);
    spin();
    wait(0.9);
    EXPECT_EQ(music->state(), Sound::State::Playing);

    music->stopAfterDelay();
    wait(1.1);
    // Resuming the app must not wake music that was already resting; the next spin does, with the
    // same audio id.
    SoundsHandler::pauseAll(kAppPauseLevel);
    SoundsHandler::resumeAll(kAppPauseLevel);
    EXPECT_EQ(music->state(), Sound::State::Paused);
    spin();
    EXPECT_EQ(music->state(), Sound::State::Playing);
    EXPECT_EQ(music->audioId(), track);
}

TEST_F(ReelSpinMusicTest, ARandomListPlaysEveryTrackBeforeAnyRepeats) {
    music->setData({"RESTART", "random", 0, {"reelspin1", "reelspin2", "homescreen-music"}});
    for (int pass = 0; pass < 3; ++pass) {
        // A repeat within a pass would leave fewer than three names in the set.
        std::set<std::string> played;
        for (int i = 0; i < 3; ++i) {
            spin();
            played.insert(music->file());
            music->stopAfterDelay();
        }
        EXPECT_EQ(played.size(), 3U);
    }
}

} // namespace
