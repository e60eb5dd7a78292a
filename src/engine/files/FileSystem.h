#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// What tells one state of a file or folder from another: which it is on its disk, its size, and the times at which its
// contents and its entry last changed, in nanoseconds. A file written anew under a temporary name and renamed into
// place is another file.
struct FileState {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    bool operator==(const FileState&) const = default;
};

// Finds, reads and writes files. Absolute names are used as they are. Other names are looked for under each search
// path in order and then under the resource root; look-ups are cached, contents are not.
class FileSystem {
public:
    // Both read back with a final "/".
    void setResourceRoot(std::string folder);
    const std::string& resourceRoot() const { return m_resourceRoot; }
    void setWritablePath(std::string folder);
    const std::string& writablePath() const { return m_writablePath; }

    // Entries are absolute or relative to the resource root, and read back as they were given.
    const std::vector<std::string>& searchPaths() const { return m_searchPaths; }
    void setSearchPaths(std::vector<std::string> paths);
    // An entry that is already there stays where it is.
    void addSearchPath(std::string path);
    void prependSearchPath(std::string path);
    void removeSearchPath(std::string_view path);

    // The absolute path of a file, or "" when there is none.
    std::string resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return !resolve(name).empty(); }
    bool directoryExists(std::string_view name) const;
    // Nothing, and no log line, when the file is missing or unreadable.
    std::optional<std::string> read(std::string_view name) const;
    // The same, but a file of more than `maxBytes` is not read, and gives nothing with `tooLarge` set.
    std::optional<std::string> read(std::string_view name, std::uint64_t maxBytes, bool& tooLarge) const;
    // Of a file or folder at an absolute path; nothing when there is none.
    static std::optional<FileState> stateOf(const std::string& path);

    // These take absolute paths and log their failures.
    // Writes under a temporary name and renames, so a reader finds the old file or the new; makes parent folders.
    bool write(const std::string& path, std::string_view bytes);
    bool createDirectory(const std::string& path);
    // True also when there was nothing to remove.
    bool removeFile(const std::string& path);
    bool removeDirectory(const std::string& path);
    // A file or a folder.
    bool rename(const std::string& from, const std::string& to);
    // Swaps two files or folders in one step, so that a reader, or a process killed meanwhile, finds each whole.
    bool exchange(const std::string& first, const std::string& second);
    // With all that is in it; `to` must not exist.
    bool copyDirectory(const std::string& from, const std::string& to);
    // The plain files and folders alone, the files being further names of the originals where the disk allows, which
    // costs neither time nor room: for a copy whose files are only ever replaced, never written in place. Whatever
    // else is there (a link, a pipe, a socket, a device) is left out and named in `leftOut`, relative to `from`.
    bool linkDirectory(const std::string& from, const std::string& to, std::vector<std::string>& leftOut);

    // The room left on the disk that holds the path, or would hold it.
    std::uint64_t freeSpace(const std::string& path) const;
    // Makes the disk seem to have no more room than this, as a test of a full disk wants.
    void limitFreeSpace(std::optional<std::uint64_t> bytes) { m_freeSpaceLimit = bytes; }

private:
    std::string locate(std::string_view name, bool wantFolder) const;

    std::string m_resourceRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
    mutable std::unordered_map<std::string, std::string> m_resolved;
    std::optional<std::uint64_t> m_freeSpaceLimit;
};

FileSystem& files();

// The text of a document from outside, within the bytes that one may hold (engine/files/ReadBounds.h); a larger file
// is not read. Nothing when it is missing, unreadable or larger, and `fault` says which.
std::optional<std::string> readDocumentText(std::string_view name, std::string& fault);

// Lower case, with the dot; "" when the last part of the path has none.
std::string fileExtension(std::string_view path);
// Up to and including the last "/"; "" when there is none.
std::string folderOf(std::string_view path);
// Whether a write failed for want of room: the disk or the user's share of it is full, or the file is past the size
// that the process may write.
bool isNoRoomError(int error);
// Whether outside text may be appended to a folder: it is relative, and no part of it climbs out.
bool isSafeRelativePath(std::string_view path);
// The built assets, beside the running program: the folder (with a final "/") that holds "resources/".
std::string builtAssetsFolder();

} // namespace engine
