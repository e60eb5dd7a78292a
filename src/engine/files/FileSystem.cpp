/*
 * Turns names into paths through the search paths and the resource root, and does the reading,
 * writing, moving and copying of files. Successful look-ups of relative names are remembered in
 * m_resolved; changes to the search order or the resource root, and the operations here that can
 * add, move or remove files, clear it. Failures of the changing operations all pass through one
 * helper that logs them and gives the bool, while look-ups and reads fail silently.
 */
#include "engine/files/FileSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/files/ReadBounds.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string asFolder(std::string path) {
    // An empty path stays empty, since a "/" would turn it into the root of the disk.
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path;
}

bool isThere(const std::string& path, bool wantFolder) {
    std::error_code ignored;
    return wantFolder ? fs::is_directory(path, ignored) : fs::is_regular_file(path, ignored);
}

bool succeeded(std::error_code error, std::string_view verb, const std::string& path) {
    if (error)
        log::error("cannot {} {}: {}", verb, path, error.message());
    return !error;
}

std::error_code writeInPlace(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may only show here; the stream is judged
    // afterwards. EIO stands in when errno is 0, because an error code of 0 would read as success.
    file.close();
    return file ? std::error_code() : std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

} // namespace

void FileSystem::setResourceRoot(std::string folder) {
    m_resourceRoot = asFolder(std::move(folder));
    m_resolved.clear();
}

void FileSystem::setWritablePath(std::string folder) {
    // Look-ups do not use this folder, so the cache can stay.
    m_writablePath = asFolder(std::move(folder));
}

void FileSystem::setSearchPaths(std::vector<std::string> paths) {
    m_searchPaths = std::move(paths);
    m_resolved.clear();
}

void FileSystem::addSearchPath(std::string path) {
    if (std::ranges::count(m_searchPaths, path) == 0)
        m_searchPaths.push_back(std::move(path));
    m_resolved.clear();
}

void FileSystem::prependSearchPath(std::string path) {
    // An entry already in the list is not moved to the front; it has to be removed first for that.
    if (std::ranges::count(m_searchPaths, path) == 0)
        m_searchPaths.insert(m_searchPaths.begin(), std::move(path));
    m_resolved.clear();
}

void FileSystem::removeSearchPath(std::string_view path) {
    // Takes out every equal entry, as setSearchPaths may have brought in duplicates. The copy
    // keeps the value steady while entries shift, even if the view points into one of them.
    std::erase(m_searchPaths, std::string(path));
    m_resolved.clear();
}

std::string FileSystem::locate(std::string_view name, bool wantFolder) const {
    if (name.empty())
        return {};
    if (name.starts_with('/'))
        return isThere(std::string(name), wantFolder) ? std::string(name) : std::string();
    for (const std::string& entry : m_searchPaths) {
        // With the root "/game/" and the entry "hd", "a.png" is tried as "/game/hd/a.png" and,
        // after all the entries, as "/game/a.png".
        std::string path = asFolder(entry.starts_with('/') ? entry : m_resourceRoot + entry).append(name);
        if (isThere(path, wantFolder))
            return path;
    }
    std::string path = std::string(m_resourceRoot).append(name);
    return isThere(path, wantFolder) ? path : std::string();
}

std::string FileSystem::resolve(std::string_view name) const {
    if (name.starts_with('/'))
        return locate(name, false);
    std::string key(name);
    if (const auto cached = m_resolved.find(key); cached != m_resolved.end())
        return cached->second;
    std::string path = locate(name, false);
    // Only hits are kept, so a file that turns up later is still found. A hit is not checked
    // again: a file removed by other means keeps its path here until the cache is cleared.
    if (!path.empty())
        m_resolved.emplace(std::move(key), path);
    return path;
}

bool FileSystem::directoryExists(std::string_view name) const {
    return !locate(name, true).empty();
}

std::optional<std::string> FileSystem::read(std::string_view name) const {
    bool tooLarge = false;
    return read(name, std::numeric_limits<std::uint64_t>::max(), tooLarge);
}

std::optional<std::string> FileSystem::read(std::string_view name, std::uint64_t maxBytes, bool& tooLarge) const {
    // Opened at its end, so that the position is the size. A name that resolves to "" fails to
    // open, and the position is then -1.
    std::ifstream file(resolve(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    tooLarge = size >= 0 && static_cast<std::uint64_t>(size) > maxBytes;
    // Decided before the buffer is made, so an oversized file costs no memory; one of exactly
    // maxBytes is read.
    if (size < 0 || tooLarge)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that has shrunk since it was measured fails here rather than giving a text padded
    // with zeros.
    if (!file.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

std::optional<FileState> FileSystem::stateOf(const std::string& path) {
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0)
        return std::nullopt;
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    // Seconds and the rest become one number: 2 s and 5 ns give 2000000005.
    const auto inNanoseconds = [](const timespec& time) { return time.tv_sec * kNanoseconds + time.tv_nsec; };
    return FileState{.device = entry.st_dev,
                     .inode = entry.st_ino,
                     .size = static_cast<std::uint64_t>(entry.st_size),
                     .modified = inNanoseconds(entry.st_mtim),
                     .changed = inNanoseconds(entry.st_ctim)};
}

bool FileSystem::write(const std::string& path, std::string_view bytes) {
    // A new file may come earlier in the search order than the one that a cached name leads to.
    m_resolved.clear();
    // The temporary file lies in the target's own folder, hence normally on the same file system,
    // which a rename needs.
    const std::string temporary = path + ".partial";
    std::error_code error;
    fs::create_directories(folderOf(path), error);
    if (!error)
        error = writeInPlace(temporary, bytes);
    if (!error)
        fs::rename(temporary, path, error);
    // The clean-up has its own error code, so that the log names the failure that came first.
    if (std::error_code ignored; error)
        fs::remove(temporary, ignored);
    return succeeded(error, "write", path);
}

bool FileSystem::createDirectory(const std::string& path) {
    std::error_code error;
    // The cache holds files alone, so a new folder does not clear it.
    fs::create_directories(path, error);
    return succeeded(error, "create", path);
}

bool FileSystem::removeFile(const std::string& path) {
    m_resolved.clear();
    std::error_code error;
    fs::remove(path, error);
    return succeeded(error, "remove", path);
}

bool FileSystem::removeDirectory(const std::string& path) {
    m_resolved.clear();
    std::error_code error;
    fs::remove_all(path, error);
    return succeeded(error, "remove", path);
}

bool FileSystem::rename(const std::string& from, const std::string& to) {
    m_resolved.clear();
    std::error_code error;
    fs::rename(from, to, error);
    return succeeded(error, "rename", from);
}

bool FileSystem::exchange(const std::string& first, const std::string& second) {
    m_resolved.clear();
    // Linux's exchange needs both names to exist and to lie on one file system; otherwise it fails
    // and changes nothing.
    const bool swapped = renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0;
    return succeeded(swapped ? std::error_code() : std::error_code(errno, std::generic_category()), "exchange", first);
}

bool FileSystem::copyDirectory(const std::string& from, const std::string& to) {
    m_resolved.clear();
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive, error);
    return succeeded(error, "copy", from);
}

bool FileSystem::linkDirectory(const std::string& from, const std::string& to, std::vector<std::string>& leftOut) {
    m_resolved.clear();
    std::error_code error;
    // The second path is the folder whose attributes the new one takes over.
    fs::create_directory(to, from, error);
    // Links are not followed: a link to a folder is not walked into, one to a file is not copied.
    for (fs::recursive_directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        // For "/a" linked to "/n", the entry "/a/b/c" becomes "/n/b/c".
        const fs::path target = to / entry->path().lexically_relative(from);
        const fs::file_status status = entry->symlink_status(error);
        if (error)
            break;
        if (fs::is_directory(status)) {
            // The walk gives a folder before what is in it, so the parent of each target has been
            // made by then.
            fs::create_directory(target, entry->path(), error);
        } else if (fs::is_regular_file(status)) {
            fs::create_hard_link(entry->path(), target, error);
            // A hard link fails across file systems, among other cases. The copy overwrites that
            // error, so only its own failure ends the walk.
            if (error)
                fs::copy_file(entry->path(), target, error);
        } else {
            // Added to what the caller's list already holds, and not counted as a failure.
            leftOut.push_back(entry->path().lexically_relative(from).string());
        }
    }
    return succeeded(error, "copy", from);
}

std::uint64_t FileSystem::freeSpace(const std::string& path) const {
    std::error_code error;
    fs::path existing = fs::absolute(path, error);
    // Climbs to the nearest folder that exists, as the disk can only be asked about one: for
    // "/data/new/x" with only "/data" there, that is "/data".
    while (!existing.empty() && existing != existing.root_path() && !fs::exists(existing, error))
        existing = existing.parent_path();
    const fs::space_info space = fs::space(existing, error);
    // A disk that cannot be asked counts as full. The limit can lower the figure but not raise it.
    const std::uint64_t available = error ? 0 : space.available;
    return m_freeSpaceLimit ? std::min(available, *m_freeSpaceLimit) : available;
}

FileSystem& files() {
    return immortal<FileSystem>();
}

std::optional<std::string> readDocumentText(std::string_view name, std::string& fault) {
    bool tooLarge = false;
    std::optional<std::string> text = files().read(name, bounds::kDocumentBytes, tooLarge);
    // On success the caller's fault is left as it was.
    if (!text)
        fault = tooLarge ? fmt::format("more than the {} bytes of a document", bounds::kDocumentBytes) : "no such file";
    return text;
}

std::string fileExtension(std::string_view path) {
    // Looks for whichever comes last, a dot or a slash: "x/PIC.PNG" gives ".png", but
    // "v1.2/readme" gives "", because its dot belongs to a folder.
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.')
        return {};
    std::string extension(path.substr(dot));
    for (char& letter : extension)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

std::string folderOf(std::string_view path) {
    // Without a "/", rfind gives npos, and adding 1 wraps it to 0, hence "". "a/b.txt" gives "a/".
    return std::string(path.substr(0, path.rfind('/') + 1));
}

bool isNoRoomError(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool isSafeRelativePath(std::string_view path) {
    // The length of 2 is spelled out because the second character sought is a NUL, at which a
    // plain literal would end.
    if (path.empty() || path.starts_with('/') || path.find_first_of(std::string_view("\\\0", 2)) != path.npos)
        return false;
    const fs::path parts(path);
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would end up
    // inside.
    return std::find(parts.begin(), parts.end(), "..") == parts.end();
}

std::string builtAssetsFolder() {
    std::error_code ignored;
    // Linux's link to the running program: "/b/bin/game" leads to "/b/assets/". If it cannot be
    // read, the result is the relative "assets/".
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    return asFolder((program.parent_path().parent_path() / "assets").string());
}

} // namespace engine
