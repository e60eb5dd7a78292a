/*
 * Turns a compressed clip into its share of the mix, a stretch at a time, on the device's thread.
 * mixInto() opens a Decoder on the first audible turn; this reads the clip from memory, decodes
 * 16-bit blocks and queues them in an SDL stream that converts them to the mix's format. The
 * samples are added to the output under a gliding gain. The game's thread steers through `volume`,
 * `paused` and `ended`.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/OggClip.h"

#include <SDL.h>
#include <array>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

constexpr std::size_t kDecodeBlockBytes = 4096;

SDL_RWops* asReader(void* source) {
    return static_cast<SDL_RWops*>(source);
}

// vorbisfile wants 0 or -1 from a seek, where SDL gives the new position. Without a close
// function, ov_clear leaves the reader for m_reader to close.
const ov_callbacks kReaderCallbacks{
    .read_func = [](void* into, std::size_t size, std::size_t count,
                    void* source) { return SDL_RWread(asReader(source), into, size, count); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int whence) { return SDL_RWseek(asReader(source), offset, whence) < 0 ? -1 : 0; },
    .close_func = nullptr,
    .tell_func = [](void* source) { return static_cast<long>(SDL_RWtell(asReader(source))); },
};

} // namespace

// Turns a clip into samples in the format of the mix.
class Voice::Decoder {
public:
    // The reader points into clip.bytes without a copy, so the clip must outlive the decoder;
    // Voice::m_clip sees to that, being destroyed after m_decoder.
    Decoder(const OggClip& clip, bool loop)
        : m_reader(SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size())), SDL_RWclose),
          m_converter(SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(clip.channels), clip.sampleRate, AUDIO_F32SYS,
                                         kChannels, kSampleRate),
                      SDL_FreeAudioStream),
          m_loop(loop) {
        // If opening fails, read() gives nothing and the voice ends on its first turn.
        m_hasMore =
            m_reader && m_converter && ov_open_callbacks(m_reader.get(), &m_file, nullptr, 0, kReaderCallbacks) == 0;
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { ov_clear(&m_file); }

    // How many samples it gave: fewer than asked for at the sound's end.
    std::size_t read(std::span<float> samples) {
        const int wanted = static_cast<int>(samples.size_bytes());
        while (m_hasMore && SDL_AudioStreamAvailable(m_converter.get()) < wanted)
            decodeBlock();
        const int given = SDL_AudioStreamGet(m_converter.get(), samples.data(), wanted);
        return static_cast<std::size_t>(std::max(given, 0)) / sizeof(float);
    }

private:
    void decodeBlock() {
        std::array<char, kDecodeBlockBytes> block{};
        const auto decode = [&] {
            return ov_read(&m_file, block.data(), block.size(), /*bigendianp=*/0, sizeof(Sint16), /*sgned=*/1, nullptr);
        };
        long size = decode();
        // A loop rewinds and tries once more; a second empty result ends the sound instead of
        // spinning for ever.
        if (size == 0 && m_loop && ov_raw_seek(&m_file, 0) == 0)
            size = decode();
        m_hasMore = size > 0 && SDL_AudioStreamPut(m_converter.get(), block.data(), static_cast<int>(size)) == 0;
        // Flushing releases the tail that the converter holds back while it expects more input.
        if (!m_hasMore)
            SDL_AudioStreamFlush(m_converter.get());
    }

    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> m_reader;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> m_converter;
    OggVorbis_File m_file{};
    bool m_loop = false;
    bool m_hasMore = false;
};

Voice::Voice(std::shared_ptr<const OggClip> clip, bool loop, float startVolume)
    : volume(startVolume), m_clip(std::move(clip)), m_loop(loop) {}

Voice::~Voice() = default;

void Voice::mixInto(std::span<float> output) {
    const bool fallingSilent = paused || ended;
    // A pause gets one turn to glide to 0 and then decodes nothing, so the sound keeps its place.
    // Volume 0 alone doesn't return here: a muted sound runs on.
    if (fallingSilent && m_gain == 0)
        return;
    const float target = fallingSilent ? 0 : volume.load();
    if (!m_decoder) {
        m_decoder = std::make_unique<Decoder>(*m_clip, m_loop);
        m_gain = target;
    }

    m_samples.resize(output.size());
    const std::size_t count = m_decoder->read(m_samples);
    // From gain 1 to 0 over 2048 samples the step is -1/2048, so sample 1024 is scaled by 0.5.
    const float glide = (target - m_gain) / static_cast<float>(output.size());
    for (std::size_t i = 0; i < count; ++i)
        output[i] += m_samples[i] * (m_gain + glide * static_cast<float>(i));
    m_gain = target;
    if (count < output.size())
        ended = true;
}

} // namespace engine
