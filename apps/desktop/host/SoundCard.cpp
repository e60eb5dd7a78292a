#include "host/SoundCard.h"

#include "engine/audio/Audio.h"

#include <alsa/asoundlib.h>

namespace host {
namespace {

void ignoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

} // namespace

bool openSoundCard() {
    snd_lib_error_set_handler(ignoreAlsaMessage);
    return engine::audio().openDevice();
}

} // namespace host
