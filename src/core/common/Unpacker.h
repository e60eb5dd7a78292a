#pragma once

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

// Unpacks a zip archive into `folder` (absolute, with a final "/"), over the files that are there.
// True only when every file was written; a damaged or unsafe archive writes nothing. Failures are logged.
bool unpackArchive(std::string_view bytes, const std::string& folder, UnpackLayout layout = UnpackLayout::Tree);

// Status 200 with a body: what a download must be before it is unpacked or saved.
bool isCompleteDownload(const engine::HttpResponse& response);
// Whether a path in a Tree stands for a folder: it has no "/", or no "." after the last one.
bool isDirectory(std::string_view path);
// Whether outside text may name one file or folder.
bool isPlainFileName(std::string_view name);

} // namespace zx
