/*
 * Plays sounds through the static SoundsHandler and checks how names, endings, pauses and volumes
 * behave. A play call gives an id, which the music or effects player turns into the Sound whose
 * state is then read. A stopped sound is let go at a later step, so its weak reference is looked
 * at again after one.
 */
#include "core/sound/SoundsHandler.h"

#include "engine/files/Settings.h"
#include "support/GameTest.h"

namespace zx {
namespace {

class SoundsHandlerTest : public testing_support::GameTest {
protected:
    static Sound* startMusic() {
        return SoundsHandler::music().find(SoundsHandler::playMusic("homescreen-music", true));
    }
};

TEST_F(SoundsHandlerTest, ResolvesShortNames) {
    for (const auto& [name, file] : {std::pair{"btn-click", "btn-click.ogg"},
                                     {"btn-click.wav", "btn-click.ogg"},
                                     {"untested.ogg", "untested.ogg"},
                                     {"missing", ""}})
        EXPECT_EQ(SoundsHandler::getSfxFilename(name), file);

    // One error covers both the lookup of this name above and the attempt to play it.
    EXPECT_EQ(SoundsHandler::playSfx("missing"), engine::kNoSound);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("missing")));
}

TEST_F(SoundsHandlerTest, ASoundIsLetGoOnceHoweverItEnds) {
    int stops = 0;
    std::vector<engine::WeakRef<Sound>> sounds;
    for (const bool loop : {false, true}) {
        Sound* sound = SoundsHandler::effects().find(SoundsHandler::playSfx("btn-click", loop));
        sound->setStopCallback([&](Sound*) { ++stops; });
        // A weak reference shows when the sound is gone without keeping it alive.
        sounds.emplace_back(sound);
    }
    wait(3);
    EXPECT_FALSE(sounds[0]);
    ASSERT_TRUE(sounds[1]);

    SoundsHandler::stopSfx("btn-click");
    // Until the next step the stopped sound still exists, but a second stop returns false and must
    // not call back again: two sounds, two calls.
    EXPECT_FALSE(sounds[1]->stop(false));
    step();
    EXPECT_FALSE(sounds[1]);
    EXPECT_EQ(stops, 2);
}

TEST_F(SoundsHandlerTest, AVideosPauseOutlastsAReturnToTheApp) {
    const Sound* music = startMusic();
    SoundsHandler::pauseAll(kVideoPauseLevel);
    SoundsHandler::pauseAll(kAppPauseLevel);
    EXPECT_EQ(music->volume(), 0);

    // Lifting the app's pause gives the volume back, yet the music stays paused until the video's
    // level is lifted too.
    SoundsHandler::resumeAll(kAppPauseLevel);
    EXPECT_EQ(music->state(), Sound::State::Paused);
    EXPECT_EQ(music->volume(), 1);

    SoundsHandler::resumeAll(kVideoPauseLevel);
    EXPECT_EQ(music->state(), Sound::State::Playing);
}

TEST_F(SoundsHandlerTest, TurnedDownEffectsDoNotPlayButMusicDoes) {
    SoundsHandler::setSoundVolume(0.01F);
    SoundsHandler::setMusicVolume(0);
    EXPECT_EQ(SoundsHandler::playSfx("btn-click"), engine::kNoSound);
    EXPECT_NE(startMusic(), nullptr);
    // The volume is stored as text with six decimals.
    EXPECT_EQ(engine::settings().getString("game_sound_volume_key"), "0.010000");
}

using StoredVolumeTest = testing_support::EngineTest;

TEST_F(StoredVolumeTest, OneThatIsNoNumberIsFull) {
    engine::settings().setString("game_sound_volume_key", "loud");
    engine::settings().setString("game_music_volume_key", "0.250000");
    EXPECT_EQ(SoundsHandler::getSoundVolume(), 1);
    EXPECT_EQ(SoundsHandler::getMusicVolume(), 0.25);
}

} // namespace
} // namespace zx
