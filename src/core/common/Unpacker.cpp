#include "core/common/Unpacker.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ZipArchive.h"
#include "engine/net/HttpClient.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace zx {
namespace {

using engine::files;
using engine::ZipArchive;

constexpr int kStatusOk = 200;
// Of what is left out of a folder, the names that its line gives.
constexpr std::size_t kLeftOutNamed = 3;

struct Plan {
    // The entries to be written, in stored order.
    std::vector<ZipArchive::Entry> entries;
    std::uint64_t size = 0;
};

// Where an archive's bytes are: in memory, or in a file.
struct Source {
    std::string_view bytes;
    const std::string* file = nullptr;

    ZipArchive open(std::uint64_t sizeLimit = ZipArchive::kDefaultSizeLimit) const {
        return file ? ZipArchive::fromFile(*file, sizeLimit) : ZipArchive(bytes, sizeLimit);
    }
};

bool isKept(const ZipArchive::Entry& entry, UnpackLayout layout) {
    return layout == UnpackLayout::Tree || isPlainFileName(entry.name);
}

// Reads the headers alone, and gives what is wrong with them, or "".
std::string_view planEntries(const Source& source, UnpackLayout layout, std::uint64_t sizeLimit, Plan& plan) {
    ZipArchive archive = source.open(sizeLimit);
    while (true) {
        ZipArchive::Entry entry;
        switch (archive.next(entry)) {
        case ZipArchive::Result::End: return {};
        case ZipArchive::Result::TooLarge: return "is too large";
        case ZipArchive::Result::Entry: break;
        default: return "is damaged";
        }
        if (!isKept(entry, layout))
            continue;
        if (!engine::isSafeRelativePath(entry.name))
            return "has an entry that leads out of its folder";
        plan.size += entry.size;
        plan.entries.push_back(std::move(entry));
    }
}

// Streams each file of the plan under `staging`, and gives what went wrong, or "", and whether that was for want of
// room.
std::string streamEntries(const Source& source, UnpackLayout layout, const std::string& staging, bool& noRoom) {
    ZipArchive archive = source.open();
    ZipArchive::Entry entry;
    while (archive.next(entry) == ZipArchive::Result::Entry) {
        if (!isKept(entry, layout) || isDirectory(entry.name))
            continue;
        const std::string path = staging + entry.name;
        if (!files().createDirectory(engine::folderOf(path)))
            return "cannot be written";
        errno = 0;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        const ZipArchive::Result result = archive.read([&file](std::string_view piece) {
            return static_cast<bool>(file.write(piece.data(), static_cast<std::streamsize>(piece.size())));
        });
        file.close();
        if (result == ZipArchive::Result::Damaged)
            return "is damaged";
        if (result != ZipArchive::Result::Entry || !file) {
            noRoom = engine::isNoRoomError(errno);
            return fmt::format("cannot be written to {}: {}", engine::log::excerpt(path),
                               std::strerror(errno != 0 ? errno : EIO));
        }
    }
    return {};
}

// Moves the staged files into the folder, and makes its empty folders.
bool moveEntries(const Plan& plan, const std::string& staging, const std::string& folder) {
    std::set<std::string_view> moved;
    for (const ZipArchive::Entry& entry : plan.entries) {
        const std::string target = folder + entry.name;
        if (isDirectory(entry.name)
                ? !files().createDirectory(target)
                : moved.insert(entry.name).second && !(files().createDirectory(engine::folderOf(target)) &&
                                                       files().rename(staging + entry.name, target)))
            return false;
    }
    return true;
}

// Makes `next` what the folder is to become: the files and folders that are there, and the staged ones moved in over
// them; what else is there goes into `leftOut`. An entry that cannot take its place there fails the archive with the
// folder itself untouched.
bool assembleFolder(const Plan& plan, const std::string& staging, const std::string& folder, const std::string& next,
                    std::vector<std::string>& leftOut) {
    const bool made =
        files().directoryExists(folder) ? files().linkDirectory(folder, next, leftOut) : files().createDirectory(next);
    return made && moveEntries(plan, staging, next);
}

// A link, a pipe or a device in a folder of downloads was put there by no download, and is no file of ours; kept, it
// would stop every later copy of the folder.
void reportLeftOut(const std::string& folder, const std::vector<std::string>& leftOut) {
    if (leftOut.empty())
        return;
    const std::size_t named = std::min(leftOut.size(), kLeftOutNamed);
    std::vector<std::string> names;
    for (std::size_t index = 0; index < named; ++index)
        names.push_back(engine::log::excerpt(leftOut[index]));
    const std::string more = named < leftOut.size() ? fmt::format(" and {} more", leftOut.size() - named) : "";
    engine::log::error("{} held what is not a plain file or a folder, now gone: {}{}", folder, fmt::join(names, ", "),
                       more);
}

// Puts `next` where the folder was, in one step, so that a reader or a process killed meanwhile finds one of the two
// whole; the old one is left at `next`.
bool swapIn(const std::string& next, const std::string& folder) {
    return files().directoryExists(folder) ? files().exchange(next, folder) : files().rename(next, folder);
}

bool unpackFrom(const Source& source, const std::string& folder, UnpackLayout layout, std::uint64_t& bytesLeft,
                DownloadFailure& failure) {
    Plan plan;
    std::string fault(planEntries(source, layout, bytesLeft, plan));
    bool noRoom = false;
    if (const std::uint64_t room = files().freeSpace(folder); fault.empty() && plan.size > room) {
        fault = fmt::format("needs {} bytes, and the disk has {}", plan.size, room);
        noRoom = true;
    }

    const std::string base = folder.substr(0, folder.size() - 1);
    const std::string staging = base + ".unpacking/";
    const std::string next = base + ".next/";
    // What a process that was killed here left.
    files().removeDirectory(staging);
    files().removeDirectory(next);
    if (fault.empty())
        fault = streamEntries(source, layout, staging, noRoom);
    failure = noRoom ? DownloadFailure::NoRoom : DownloadFailure::Refused;
    if (!fault.empty()) {
        files().removeDirectory(staging);
        // A full disk is no fault of the archive's.
        if (noRoom)
            engine::log::warning("the archive for {} {}", folder, fault);
        else
            engine::log::error("the archive for {} {}", folder, fault);
        return false;
    }
    // The file system tells what went wrong from here on.
    std::vector<std::string> leftOut;
    const bool moved = assembleFolder(plan, staging, folder, next, leftOut) && swapIn(next, folder);
    files().removeDirectory(staging);
    files().removeDirectory(next);
    if (!moved)
        return false;
    reportLeftOut(folder, leftOut);
    bytesLeft -= plan.size;
    return true;
}

} // namespace

bool Unpacker::unpack(std::string_view bytes, const std::string& folder, UnpackLayout layout) {
    return unpackFrom(Source{.bytes = bytes}, folder, layout, m_bytesLeft, m_failure);
}

bool Unpacker::unpackFile(const std::string& archive, const std::string& folder, UnpackLayout layout) {
    return unpackFrom(Source{.file = &archive}, folder, layout, m_bytesLeft, m_failure);
}

bool isCompleteDownload(const engine::HttpResponse& response) {
    return response.status == kStatusOk && !response.body.empty();
}

bool isCompleteDownload(const engine::HttpResponse& response, const std::string& savedFile) {
    std::error_code error;
    return response.status == kStatusOk && std::filesystem::file_size(savedFile, error) > 0 && !error;
}

DownloadFailure failureOf(const engine::HttpResponse& response) {
    switch (response.refusal) {
    case engine::HttpRefusal::NoRoom: return DownloadFailure::NoRoom;
    // What came was more than a download of its kind may be.
    case engine::HttpRefusal::TooLarge: return DownloadFailure::Refused;
    default: return DownloadFailure::NotArrived;
    }
}

bool isPlainFileName(std::string_view name) {
    return engine::isSafeRelativePath(name) && name != "." && name.find('/') == std::string_view::npos;
}

} // namespace zx
