#include "core/common/Unpacker.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ZipArchive.h"
#include "engine/net/HttpClient.h"

#include <algorithm>

namespace zx {
namespace {

using engine::ZipArchive;

constexpr int kStatusOk = 200;

// Gives what is wrong with the archive, or "".
std::string_view readEntries(std::string_view bytes, UnpackLayout layout, std::vector<ZipArchive::Entry>& entries) {
    ZipArchive archive(bytes);
    while (true) {
        ZipArchive::Entry entry;
        switch (archive.next(entry)) {
        case ZipArchive::Result::End: return {};
        case ZipArchive::Result::Damaged: return "is damaged";
        case ZipArchive::Result::TooLarge: return "is too large";
        case ZipArchive::Result::Entry: break;
        }
        if (layout == UnpackLayout::Flat && !isPlainFileName(entry.name))
            continue;
        if (!engine::isSafeRelativePath(entry.name))
            return "has an entry that leads out of its folder";
        entries.push_back(std::move(entry));
    }
}

} // namespace

bool unpackArchive(std::string_view bytes, const std::string& folder, UnpackLayout layout) {
    std::vector<ZipArchive::Entry> entries;
    if (const std::string_view fault = readEntries(bytes, layout, entries); !fault.empty()) {
        engine::log::error("the archive for {} {}", folder, fault);
        return false;
    }
    return engine::files().createDirectory(folder) && std::ranges::all_of(entries, [&](const ZipArchive::Entry& entry) {
               const std::string path = folder + entry.name;
               const bool isFolder = layout == UnpackLayout::Tree && isDirectory(path);
               return isFolder ? engine::files().createDirectory(path) : engine::files().write(path, entry.bytes);
           });
}

bool isCompleteDownload(const engine::HttpResponse& response) {
    return response.status == kStatusOk && !response.body.empty();
}

bool isDirectory(std::string_view path) {
    return path.find('/') == std::string_view::npos || engine::fileExtension(path).empty();
}

bool isPlainFileName(std::string_view name) {
    return engine::isSafeRelativePath(name) && name != "." && name.find('/') == std::string_view::npos;
}

} // namespace zx
