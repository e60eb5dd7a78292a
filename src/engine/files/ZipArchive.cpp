#include "engine/files/ZipArchive.h"

#include <zip.h>

namespace engine {
namespace {

zip_t* openArchive(std::string_view bytes) {
    // The library would take no bytes for an archive without entries.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive)
        zip_source_free(source);
    return archive;
}

} // namespace

ZipArchive::ZipArchive(std::string_view bytes, std::size_t sizeLimit)
    : m_archive(openArchive(bytes), zip_discard), m_bytesLeft(sizeLimit) {}

ZipArchive::Result ZipArchive::next(Entry& entry) {
    if (!isOpen())
        return Result::Damaged;
    if (std::cmp_greater_equal(m_nextIndex, zip_get_num_entries(m_archive.get(), 0)))
        return Result::End;

    const std::uint64_t index = m_nextIndex++;
    zip_stat_t header;
    if (zip_stat_index(m_archive.get(), index, 0, &header) != 0)
        return Result::Damaged;
    if (header.size > m_bytesLeft)
        return Result::TooLarge;
    m_bytesLeft -= header.size;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_archive.get(), index, 0),
                                                                  zip_fclose);
    entry.name = header.name;
    entry.bytes.resize(header.size);
    if (!file || std::cmp_not_equal(zip_fread(file.get(), entry.bytes.data(), header.size), header.size))
        return Result::Damaged;
    // Reading past the end checks the checksum, and that the header told the true size.
    char beyond = 0;
    return zip_fread(file.get(), &beyond, 1) == 0 ? Result::Entry : Result::Damaged;
}

} // namespace engine
