#include "core/common/Unpacker.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ZipArchive.h"
#include "engine/net/HttpClient.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <vector>

namespace zx {
namespace {

using engine::files;
using engine::ZipArchive;

constexpr int kStatusOk = 200;

struct Plan {
    // The entries to be written, in stored order.
    std::vector<ZipArchive::Entry> entries;
    std::uint64_t size = 0;
};

bool isKept(const ZipArchive::Entry& entry, UnpackLayout layout) {
    return layout == UnpackLayout::Tree || isPlainFileName(entry.name);
}

// Reads the headers alone, and gives what is wrong with them, or "".
std::string_view planEntries(std::string_view bytes, UnpackLayout layout, std::uint64_t sizeLimit, Plan& plan) {
    ZipArchive archive(bytes, sizeLimit);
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

// Streams each file of the plan under `staging`, and gives what went wrong, or "".
std::string streamEntries(std::string_view bytes, UnpackLayout layout, const std::string& staging) {
    ZipArchive archive(bytes);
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
        if (result != ZipArchive::Result::Entry || !file)
            return fmt::format("cannot be written to {}: {}", path, std::strerror(errno != 0 ? errno : EIO));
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

} // namespace

bool Unpacker::unpack(std::string_view bytes, const std::string& folder, UnpackLayout layout) {
    Plan plan;
    std::string fault(planEntries(bytes, layout, m_bytesLeft, plan));
    if (const std::uint64_t room = files().freeSpace(folder); fault.empty() && plan.size > room)
        fault = fmt::format("needs {} bytes, and the disk has {}", plan.size, room);

    const std::string staging = folder.substr(0, folder.size() - 1) + ".unpacking/";
    files().removeDirectory(staging);
    if (fault.empty())
        fault = streamEntries(bytes, layout, staging);
    if (!fault.empty()) {
        files().removeDirectory(staging);
        engine::log::error("the archive for {} {}", folder, fault);
        return false;
    }
    const bool moved = files().createDirectory(folder) && moveEntries(plan, staging, folder);
    files().removeDirectory(staging);
    if (moved)
        m_bytesLeft -= plan.size;
    return moved;
}

bool isCompleteDownload(const engine::HttpResponse& response) {
    return response.status == kStatusOk && !response.body.empty();
}

bool isPlainFileName(std::string_view name) {
    return engine::isSafeRelativePath(name) && name != "." && name.find('/') == std::string_view::npos;
}

} // namespace zx
