#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine {

// Reads a zip archive from memory or from a file, entry by entry in stored order. The bytes must outlive it. An entry's
// bytes are streamed in pieces, so a header that lies about the size costs no memory.
class ZipArchive {
public:
    struct Entry {
        // As stored: check it before using it as a path.
        std::string name;
        // As the header claims. Reading gives exactly this much or fails.
        std::uint64_t size = 0;
    };
    enum class Result { Entry, End, Damaged, TooLarge, Stopped };
    // Takes one piece of an entry's bytes; false stops the reading.
    using Sink = std::function<bool(std::string_view piece)>;

    static constexpr std::uint64_t kDefaultSizeLimit = std::uint64_t{512} << 20;

    // `sizeLimit` bounds the sizes that all entries claim, together.
    explicit ZipArchive(std::string_view bytes, std::uint64_t sizeLimit = kDefaultSizeLimit);
    // Reads the file a piece at a time, so that a large archive takes no more memory than a small one.
    static ZipArchive fromFile(const std::string& path, std::uint64_t sizeLimit = kDefaultSizeLimit);

    // False when the bytes are no archive.
    bool isOpen() const { return m_archive != nullptr; }
    // Moves to the next entry and gives its header.
    Result next(Entry& entry);
    // The bytes of the entry that `next` gave. Entry when they were whole: checksum and size are told at their end.
    Result read(const Sink& sink);

private:
    ZipArchive(zip* archive, std::uint64_t sizeLimit);

    std::unique_ptr<zip, void (*)(zip*)> m_archive;
    std::uint64_t m_nextIndex = 0;
    std::uint64_t m_sizeLeft = 0;
    std::uint64_t m_entrySize = 0;
    std::vector<char> m_buffer;
};

} // namespace engine
