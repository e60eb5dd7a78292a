#include "engine/audio/OggClip.h"

#include "engine/files/FileSystem.h"
#include "engine/files/ReadBounds.h"

#include <cstdint>
#include <string_view>

namespace engine {
namespace {

// Offsets in a page's header, which ends with a table of segment lengths.
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kFramesSoFarAt = 6;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kSegmentTableAt = 27;
constexpr unsigned kLastPageFlag = 0x04;

// Offsets in the first page's one packet, which identifies the stream.
constexpr std::size_t kPacketAt = kSegmentTableAt + 1;
constexpr std::size_t kChannelsAt = kPacketAt + 11;
constexpr std::size_t kSampleRateAt = kPacketAt + 12;
constexpr std::string_view kVorbisMark = "\x01vorbis";

constexpr std::uint64_t kMaxChannels = 2;
constexpr std::uint64_t kMaxSampleRate = 192'000;

// Bytes beyond the end read as zero.
std::uint64_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t count = 1) {
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < count && offset + i < bytes.size(); ++i)
        number |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    return number;
}

// The stream's length, which its last page tells; 0 when the pages break off before that.
std::uint64_t countFrames(std::string_view page) {
    while (page.starts_with("OggS")) {
        const std::size_t segments = littleEndian(page, kSegmentCountAt);
        std::size_t length = kSegmentTableAt + segments;
        for (std::size_t i = 0; i < segments; ++i)
            length += littleEndian(page, kSegmentTableAt + i);
        if (length > page.size())
            break;
        if (littleEndian(page, kFlagsAt) & kLastPageFlag)
            return littleEndian(page, kFramesSoFarAt, sizeof(std::uint64_t));
        page.remove_prefix(length);
    }
    return 0;
}

} // namespace

std::optional<OggClip> OggClip::parse(std::string bytes) {
    if (bytes.size() > bounds::kSoundBytes)
        return std::nullopt;
    const std::uint64_t frames = countFrames(bytes);
    const std::uint64_t channels = littleEndian(bytes, kChannelsAt);
    const std::uint64_t rate = littleEndian(bytes, kSampleRateAt, sizeof(std::uint32_t));
    if (frames == 0 || channels == 0 || channels > kMaxChannels || rate == 0 || rate > kMaxSampleRate ||
        bytes.compare(kPacketAt, kVorbisMark.size(), kVorbisMark) != 0)
        return std::nullopt;
    // A length past the bound would keep a sound playing, and whatever waits for its end waiting, for ever.
    const double seconds = static_cast<double>(frames) / static_cast<double>(rate);
    if (seconds > bounds::kSoundSeconds)
        return std::nullopt;
    return OggClip{std::move(bytes), static_cast<int>(channels), static_cast<int>(rate), seconds};
}

std::optional<OggClip> OggClip::load(const std::string& path) {
    const std::optional<FileState> state = FileSystem::stateOf(path);
    if (!state || state->size > bounds::kSoundBytes)
        return std::nullopt;
    std::optional<std::string> bytes = files().read(path);
    return bytes ? parse(std::move(*bytes)) : std::nullopt;
}

} // namespace engine
