/*
 * Walks a zip archive through libzip, giving each entry's header and, on request, its bytes in
 * pieces. Moving on takes the entry's claimed size out of an allowance that all entries share, and
 * reading holds the entry to that claim. The index already points past the current entry, so next
 * must come before read, and an entry is skipped by calling next again.
 */
#include "engine/files/ZipArchive.h"

#include <filesystem>
#include <zip.h>

namespace engine {
namespace {

constexpr std::size_t kPieceSize = std::size_t{64} << 10;

zip_t* openArchive(std::string_view bytes) {
    // The library would take no bytes for an archive without entries.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    // The archive takes over the source only when it opens; after a failure the source is still
    // ours to free.
    if (!archive)
        zip_source_free(source);
    return archive;
}

zip_t* openFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) == 0 || error)
        return nullptr;
    return zip_open(path.c_str(), ZIP_RDONLY, nullptr);
}

} // namespace

ZipArchive::ZipArchive(std::string_view bytes, std::uint64_t sizeLimit) : ZipArchive(openArchive(bytes), sizeLimit) {}

// Discarding closes the archive without writing anything back.
ZipArchive::ZipArchive(zip* archive, std::uint64_t sizeLimit)
    : m_archive(archive, zip_discard), m_sizeLeft(sizeLimit) {}

ZipArchive ZipArchive::fromFile(const std::string& path, std::uint64_t sizeLimit) {
    return {openFile(path), sizeLimit};
}

ZipArchive::Result ZipArchive::next(Entry& entry) {
    if (!isOpen())
        return Result::Damaged;
    // The library's count is signed and the index is not; cmp_greater_equal compares their true
    // values.
    if (std::cmp_greater_equal(m_nextIndex, zip_get_num_entries(m_archive.get(), 0)))
        return Result::End;

    zip_stat_t header;
    if (zip_stat_index(m_archive.get(), m_nextIndex++, 0, &header) != 0 || (header.valid & ZIP_STAT_SIZE) == 0)
        return Result::Damaged;
    // Compared before subtracting, as the allowance is unsigned: with 10 bytes left, a claim of 11
    // is refused and the 10 remain.
    if (header.size > m_sizeLeft)
        return Result::TooLarge;
    m_sizeLeft -= header.size;
    m_entrySize = header.size;
    entry.name = header.name;
    entry.size = header.size;
    return Result::Entry;
}

ZipArchive::Result ZipArchive::read(const Sink& sink) {
    if (!isOpen() || m_nextIndex == 0)
        return Result::Damaged;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_archive.get(), m_nextIndex - 1, 0),
                                                                  zip_fclose);
    if (!file)
        return Result::Damaged;
    m_buffer.resize(kPieceSize);
    std::uint64_t total = 0;
    while (true) {
        const zip_int64_t count = zip_fread(file.get(), m_buffer.data(), m_buffer.size());
        // The library checks the checksum, and the size that the header told, when it reaches the end.
        if (count <= 0)
            return count == 0 && total == m_entrySize ? Result::Entry : Result::Damaged;
        total += static_cast<std::uint64_t>(count);
        // Tested before the sink sees the piece, so it is never given more than was claimed. Of
        // 100,000 bytes, a first piece of 65,536 leaves room for 34,464.
        if (total > m_entrySize)
            return Result::Damaged;
        if (!sink(std::string_view(m_buffer.data(), static_cast<std::size_t>(count))))
            return Result::Stopped;
    }
}

} // namespace engine
