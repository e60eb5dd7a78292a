#include "host/SoundCard.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace {

using testing::StartsWith;

class SoundCard : public testing_support::EngineTest {
protected:
    // ALSA, with a device that no machine has, whether it has a card or not.
    SoundCard() {
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("AUDIODEV", "zunovexa_no_such_card", 1);
    }
    ~SoundCard() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("AUDIODEV");
    }
};

TEST_F(SoundCard, WithNoneToOpenOnlyTheGamesOwnLineIsPrinted) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(host::openSoundCard());
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, StartsWith("warning: playing without sound"));
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
}

} // namespace
