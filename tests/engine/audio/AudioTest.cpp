/*
 * Plays one real clip through the audio engine, with and without a device, and through single
 * voices that mix into a buffer. Without a device the steps of the engine decide when a sound
 * ends; with one, the sound has to be played out by the device first. Finish callbacks and the
 * sound's state show which of the two happened.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/OggClip.h"
#include "engine/audio/Voice.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ReadBounds.h"
#include "support/EngineTest.h"
#include "support/OggFrames.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sounds : public testing_support::EngineTest {
protected:
    const std::string kFile = "ModuleSoundsResources/btn-click.ogg";
    // Built from kFile, so it has to be declared after it: members are initialised in that order.
    // The voices share this one clip.
    const std::shared_ptr<const OggClip> kClip =
        std::make_shared<OggClip>(OggClip::parse(files().read(kFile).value()).value());
};

TEST_F(Sounds, WithNoSoundCardOnlyANaturalEndCallsBackAndOnTime) {
    // SDL knows no driver of this name, so opening the device fails. The last argument replaces a
    // value that is already set, such as one left by another test in the process.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(audio().openDevice());

    std::vector<std::string> ended;
    const auto play = [&](const char* name, bool loop = false) {
        const SoundId id = audio().play(kFile, loop);
        audio().setFinishCallback(id, [&ended, name] { ended.emplace_back(name); });
        return id;
    };
    play("plain");
    play("looped", true);
    audio().stop(play("stopped"));
    const SoundId paused = play("paused");
    audio().pause(paused);

    // Rounded up, so a clip of 10.2 steps counts as 11: after 10 it still plays, and after 12 it
    // has ended. The paused sound stands still meanwhile and needs its whole length after being
    // resumed.
    const int steps = static_cast<int>(std::ceil(kClip->seconds / kStepSeconds));
    step(steps - 1);
    EXPECT_TRUE(ended.empty());
    step(2);
    audio().resume(paused);
    step(steps - 1);
    EXPECT_THAT(ended, ElementsAre("plain"));
    wait(5);
    EXPECT_THAT(ended, ElementsAre("plain", "paused"));
    // Neither the id of a sound that has already ended nor kNoSound may do harm.
    audio().stop(paused);
    audio().setVolume(kNoSound, 1);
}

// A sound from a download may be past the bounds too: one that lasted for hours would keep whatever waits for its end
// waiting, and its file is measured before it is read.
TEST_F(Sounds, AMissingOrBrokenFileIsOneError) {
    // The length in frames, at 44,100 a second 1,587,600,000, worked out in 64 bits.
    const std::uint64_t tenHours = std::uint64_t{10} * 3600 * static_cast<std::uint64_t>(kClip->sampleRate);
    for (const std::string& file : {std::string("none.ogg"), writeFile("empty.ogg", ""), writeFile("text.ogg", "OggS"),
                                    writeFile("cut.ogg", kClip->bytes.substr(0, kClip->bytes.size() - 1)),
                                    writeFile("endless.ogg", testing_support::lasting(kClip->bytes, tenHours)),
                                    writeFile("large.ogg", kClip->bytes + std::string(bounds::kSoundBytes, '\0'))}) {
        EXPECT_EQ(audio().play(file), kNoSound);
        // The second attempt fails as well but adds no error, so a sound asked for again and again
        // does not flood the log.
        EXPECT_EQ(audio().play(file), kNoSound);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(Sounds, AVoiceGivesTheWholeSoundAndLoopsWithoutAGap) {
    const auto length = static_cast<std::size_t>(std::lround(kClip->seconds * Voice::kSampleRate)) * Voice::kChannels;
    // Room for two rounds of the clip: the plain voice ends within it, while the looping one
    // starts over at index length.
    std::vector<float> once(2 * length);
    std::vector<float> looped(2 * length);
    Voice plain(kClip, false, 1);
    Voice looping(kClip, true, 0.5);
    plain.mixInto(once);
    looping.mixInto(looped);

    EXPECT_TRUE(plain.ended);
    EXPECT_FALSE(looping.ended);
    // Without this, two silent buffers would pass the comparison below.
    EXPECT_GT(std::ranges::max(once), 0.05);
    for (std::size_t i = 0; i < length; ++i)
        ASSERT_NEAR(looped[length + i], once[i] / 2, 0.01) << i;
}

TEST_F(Sounds, OnADeviceASoundEndsWhenItHasBeenPlayed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().openDevice());
    const SoundId music = audio().play(kFile, true);
    bool ended = false;
    audio().setFinishCallback(audio().play(kFile), [&] { ended = true; });
    while (!ended)
        audio().advance(0);
    EXPECT_EQ(audio().state(music), Audio::State::Playing);
    audio().closeDevice();
}

} // namespace
} // namespace engine
