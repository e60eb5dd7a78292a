#include "engine/audio/Mixer.h"

#include "engine/audio/Voice.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Uint16 kBufferFrames = 1024;
// Gain regained with each sample after a peak: all of it in a quarter of a second.
constexpr float kLimiterRelease = 4.0f / (Voice::kSampleRate * Voice::kChannels);

} // namespace

Mixer::Mixer() {
    SDL_AudioSpec format{.freq = Voice::kSampleRate, .format = AUDIO_F32SYS, .channels = Voice::kChannels};
    format.samples = kBufferFrames;
    format.userdata = this;
    format.callback = [](void* mixer, Uint8* bytes, int count) {
        static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (isOpen())
        setSuspended(false);
    else
        log::warning("playing without sound: {}", SDL_GetError());
}

Mixer::~Mixer() {
    if (isOpen())
        SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::setSuspended(bool suspended) {
    SDL_PauseAudioDevice(m_device, suspended ? 1 : 0);
}

void Mixer::add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(m_mutex);
    m_incoming.push_back(std::move(voice));
}

void Mixer::mix(std::span<float> output) {
    {
        const std::scoped_lock lock(m_mutex);
        std::ranges::move(m_incoming, std::back_inserter(m_voices));
        m_incoming.clear();
    }
    std::ranges::fill(output, 0.0f);
    std::erase_if(m_voices, [output](const std::shared_ptr<Voice>& voice) {
        // A stopped voice gets one more turn, in which it fades out.
        const bool isLastTurn = voice->ended;
        voice->mixInto(output);
        return isLastTurn;
    });

    // A big win stacks many sounds; ducking the peaks keeps them from clipping.
    for (float& sample : output) {
        m_limiterGain = std::min(m_limiterGain + kLimiterRelease, 1 / std::max(1.0f, std::abs(sample)));
        sample *= m_limiterGain;
    }
}

} // namespace engine
