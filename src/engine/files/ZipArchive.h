#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace engine {

// Reads a zip archive from memory, entry by entry in stored order. The bytes must outlive it.
class ZipArchive {
public:
    struct Entry {
        // As stored: check it before using it as a path.
        std::string name;
        std::string bytes;

        bool isFolder() const { return name.ends_with('/'); }
    };
    enum class Result { Entry, End, Damaged, TooLarge };

    static constexpr std::size_t kDefaultSizeLimit = std::size_t{512} << 20;

    // `sizeLimit` bounds the unpacked size of all entries together.
    explicit ZipArchive(std::string_view bytes, std::size_t sizeLimit = kDefaultSizeLimit);

    // False when the bytes are no archive.
    bool isOpen() const { return m_archive != nullptr; }
    Result next(Entry& entry);

private:
    std::unique_ptr<zip, void (*)(zip*)> m_archive;
    std::uint64_t m_nextIndex = 0;
    std::size_t m_bytesLeft = 0;
};

} // namespace engine
