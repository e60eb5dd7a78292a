#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <vector>

namespace engine {

struct OggClip;

// One sound in the mix. The game's thread only touches the atomics; the device's thread decodes as it plays, so
// neither ever waits for the other, and a long track costs no more memory than its file.
class Voice {
public:
    static constexpr int kSampleRate = 44'100;
    static constexpr int kChannels = 2;

    Voice(std::shared_ptr<const OggClip> clip, bool loop, float startVolume);
    ~Voice();

    // Adds the next stretch of the sound to interleaved stereo samples.
    void mixInto(std::span<float> output);

    std::atomic<float> volume;
    std::atomic<bool> paused = false;
    // Set by the game to stop the sound, and by the voice at its end.
    std::atomic<bool> ended = false;

private:
    class Decoder;

    std::shared_ptr<const OggClip> m_clip;
    std::unique_ptr<Decoder> m_decoder;
    std::vector<float> m_samples;
    bool m_loop = false;
    // The volume last heard. It glides to the one wanted, because a jump would click.
    float m_gain = 0;
};

} // namespace engine
