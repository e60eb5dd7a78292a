#pragma once

#include <cstddef>
#include <cstdint>

// What one file from outside the game (a download, a backend row, a cache written from one) may hold. Each bound is
// named once here, set from what the shipped data needs with ample room, and checked by the readers before anything
// is made from the file, so that what passes a check at the download is read within the same bounds at play.
namespace engine::bounds {

// One JSON or property-list document: its bytes, its values (containers and keys' values alike) and its nesting.
// The largest shipped layout holds about 32,000 values in 154 KB.
inline constexpr std::uint64_t kDocumentBytes = std::uint64_t{4} << 20;
inline constexpr std::size_t kDocumentValues = 250'000;
// Trees are copied and destroyed by recursion.
inline constexpr std::size_t kDocumentDepth = 128;

// The nodes that one layout, timeline or skeleton may build.
inline constexpr std::size_t kLayoutNodes = 20'000;

// A picture's longest side; a page's (a picture of several bands) is smaller, for it is one texture.
inline constexpr int kPictureSide = 8192;
inline constexpr int kPageSide = 4096;

} // namespace engine::bounds
