#pragma once

#include <cstddef>
#include <cstdint>

// What one file from outside the game (a download, a backend row, a cache written from one) may hold. Each bound is
// named once here, set from what the shipped data needs with ample room, and checked by the readers before anything
// is made from the file, so that what passes a check at the download is read within the same bounds at play.
namespace engine::bounds {

// One JSON or property-list document: its bytes, its values (containers and keys' values alike) and its nesting.
// The largest shipped document holds 31,820 values in 154 KB, and none is nested deeper than 16.
inline constexpr std::uint64_t kDocumentBytes = std::uint64_t{4} << 20;
inline constexpr std::size_t kDocumentValues = 250'000;
// Trees are copied and destroyed by recursion.
inline constexpr std::size_t kDocumentDepth = 128;

// The nodes that one layout builds, with the layouts and skeletons nested in it, and the tracks, keys, events and
// sections of one timeline. The most that a shipped layout builds is 687, and the largest shipped timeline has 6,628;
// a machine shows a dozen skeletons at once, each of them a layout with a timeline.
inline constexpr std::size_t kLayoutNodes = 5'000;
inline constexpr std::size_t kTimelineKeys = 20'000;

// A picture's longest side; a page's (a picture of several bands) is smaller, for it is one texture.
inline constexpr int kPictureSide = 8192;
inline constexpr int kPageSide = 4096;

// A downloaded picture's pixels, by its place, with ample room over what the place shows at the largest class; a
// picture is decoded whole, four bytes a pixel. A machine's own (its sheets, its scenery) fill the screen: the largest
// shipped is 2752x1152, 3.2 million.
inline constexpr std::uint64_t kMachinePicturePixels = std::uint64_t{4096} * 4096;
// The rest show in a card or a popup: a machine's button (440x640 shipped), a promotion (680x620), the icon of one of
// our other games (400x580).
inline constexpr std::uint64_t kShownPicturePixels = std::uint64_t{2048} * 2048;

// What one reply may hold, by what it brings. A reply of the backend or the analytics service (the largest shipped
// class is 4 KB); a file that is kept whole in memory, such as a picture (the largest shipped one is 2 MB).
inline constexpr std::uint64_t kServiceReplyBytes = std::uint64_t{1} << 20;
inline constexpr std::uint64_t kFileReplyBytes = std::uint64_t{16} << 20;
// What all the replies in memory may hold together, from their first byte until their callback has returned. Archives
// go to a file as they come, and count for nothing here.
inline constexpr std::uint64_t kRepliesInMemoryBytes = std::uint64_t{64} << 20;

// One backend class: its rows (the largest shipped class has 24), and each row as JSON text (the largest, 1 KB).
inline constexpr std::size_t kClassRows = 1'000;
inline constexpr std::size_t kClassRowBytes = std::size_t{64} << 10;

// One sound: its bytes, still compressed, and its length. The longest shipped one, a tune, is 60 s in 800 KB.
inline constexpr std::uint64_t kSoundBytes = std::uint64_t{16} << 20;
inline constexpr double kSoundSeconds = 600;

// What one machine makes, summed over all of its files, each file counted once (engine/files/Budget.h): the decoded
// bytes of every picture that it names; the nodes of its layouts and skeletons, with what each nests, and of its pay
// table's pages; the particles of all of its emitters, each at its cap; its timelines' entries; its sounds' seconds.
// Of the shipped five, at the largest class, the most are 74.3 MB of pictures, 1,566 nodes, 240 particles, 3,767
// entries and 83 s of sound. The largest downloaded one grown to every bound at once peaks at 410 MB where it peaks at
// 302 MB, and takes 1.15 ms of CPU a frame at the median where it takes 0.92.
inline constexpr std::uint64_t kMachinePictureBytes = std::uint64_t{128} << 20;
inline constexpr std::size_t kMachineNodes = 4'000;
inline constexpr std::size_t kMachineParticles = 1'000;
inline constexpr std::size_t kMachineTimelineEntries = 10'000;
inline constexpr double kMachineSoundSeconds = 200;

// A machine's pay table: the lines of its symbols' figures with its win lines, its examples of winning and losing
// lines, its bullets of how to play, and the bytes of all of its texts. The shipped ones hold at most 65 lines, 4
// examples, 10 bullets and 1.3 KB of text.
inline constexpr std::size_t kPayTableLines = 400;
inline constexpr std::size_t kPayTableExamples = 40;
inline constexpr std::size_t kPayTableBullets = 60;
inline constexpr std::size_t kPayTableTextBytes = std::size_t{8} << 10;

} // namespace engine::bounds
