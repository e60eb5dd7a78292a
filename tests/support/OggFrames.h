#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// An Ogg Vorbis file whose last page tells that it lasts that many frames; the sound itself is as it was.
inline std::string lasting(std::string ogg, std::uint64_t frames) {
    const std::size_t lastPage = ogg.rfind("OggS");
    constexpr std::size_t kFramesSoFarAt = 6;
    for (std::size_t byte = 0; byte < sizeof frames; ++byte)
        ogg[lastPage + kFramesSoFarAt + byte] = static_cast<char>(frames >> (8 * byte));
    return ogg;
}

} // namespace testing_support
