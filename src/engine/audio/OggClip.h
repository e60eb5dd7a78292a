#pragma once

#include <optional>
#include <string>

namespace engine {

// An Ogg Vorbis file in memory, still compressed.
struct OggClip {
    // Reads the framing only, and decodes nothing. Nothing when the bytes are not a whole Vorbis stream, or when it or
    // its length is past the bounds of a sound.
    static std::optional<OggClip> parse(std::string bytes);
    // The file at an absolute path, its size measured before it is read.
    static std::optional<OggClip> load(const std::string& path);

    std::string bytes;
    int channels = 0;
    int sampleRate = 0;
    double seconds = 0;
};

} // namespace engine
