#pragma once

#include "core/common/DownloadFailure.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

// Puts downloaded archives on disk, trusting nothing in them.
namespace zx {

enum class UnpackLayout {
    // Sub-folders are made as needed. An entry whose name would lead out of the folder fails the archive.
    Tree,
    // Only the files at the archive's top level; any other entry is skipped.
    Flat,
};

// Far more than any archive that the game downloads.
inline constexpr std::uint64_t kUnpackSizeLimit = std::uint64_t{64} << 20;

// Unpacks archives within one bound on what they may write together. Entries are streamed to a folder beside the
// target, moved over a copy of it there, and that copy takes the target's place in one step, only when the whole
// archive was good: a damaged or unsafe archive, one over the bound, one that the disk has no room for and one with an
// entry that cannot take its place change nothing. Failures are logged. The copy holds the target's plain files and
// folders alone: a link, a pipe or a device there is gone once an archive has been unpacked, with a line in the log.
class Unpacker {
public:
    explicit Unpacker(std::uint64_t sizeLimit = kUnpackSizeLimit) : m_bytesLeft(sizeLimit) {}

    // Into `folder` (absolute, with a final "/"), over the files that are there. True only when every file was written;
    // otherwise the folder is as it was.
    bool unpack(std::string_view bytes, const std::string& folder, UnpackLayout layout = UnpackLayout::Tree);
    // The same, reading the archive from a file a piece at a time.
    bool unpackFile(const std::string& archive, const std::string& folder, UnpackLayout layout = UnpackLayout::Tree);

    // Why the last archive that failed was not unpacked: refused, or no room for it.
    DownloadFailure failure() const { return m_failure; }

private:
    std::uint64_t m_bytesLeft;
    DownloadFailure m_failure = DownloadFailure::Refused;
};

// One archive, within the usual bound.
inline bool unpackArchive(std::string_view bytes, const std::string& folder, UnpackLayout layout = UnpackLayout::Tree) {
    return Unpacker().unpack(bytes, folder, layout);
}

// Status 200 with a body: what a download must be before it is unpacked or saved.
bool isCompleteDownload(const engine::HttpResponse& response);
// The same for one that went to a file.
bool isCompleteDownload(const engine::HttpResponse& response, const std::string& savedFile);
// Why a download that is not complete failed.
DownloadFailure failureOf(const engine::HttpResponse& response);
// Whether an archive's entry stands for a folder: the archive marks one with a final "/", whatever its name holds.
inline bool isDirectory(std::string_view path) {
    return path.ends_with('/');
}
// Whether outside text may name one file or folder.
bool isPlainFileName(std::string_view name);

} // namespace zx
