/*
 * Tests that an archive is installed completely or not at all. Archives are built in memory and
 * unpacked into a folder under the test's data folder, whose contents are then compared with what
 * was there before. The tests cover size and disk limits, names that lead out of the folder,
 * damaged entries, collisions between files and folders, special files found in the way, and the
 * flat layout. Refusals must leave an error in the log, while a full disk must not.
 */
#include "core/common/Unpacker.h"

#include "engine/files/FileSystem.h"
#include "support/BackendTest.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zx {
namespace {

using engine::files;

// The fixture has the name of the class under test and hides it inside the tests. They write
// zx::Unpacker where they need the class, since a qualified lookup finds the declaration in zx
// before it turns to the unnamed namespace.
class Unpacker : public testing_support::BackendTest {
protected:
    // The closing slash matters, because file names are appended to this directly.
    const std::string kFolder = dataFolder() + "level/";

    // Every file and folder in the folder and beside it, with the bytes of each file.
    std::map<std::string, std::string> folderContents() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
            const std::string path = entry.path().string().substr(dataFolder().size());
            // The test is for the beginning of the path, so a working folder left beside the
            // target, for example "level" with a suffix, is listed too and spoils the comparison.
            // A file that cannot be read is shown as "?".
            if (path.starts_with("level"))
                contents[path] = entry.is_directory() ? "folder" : files().read(entry.path().string()).value_or("?");
        }
        return contents;
    }
};

TEST_F(Unpacker, MakesFoldersAndKeepsOldFiles) {
    writeFile("level/old.txt", "old");
    // The archive has no entries for "a/" and "a/b/", so these folders must be made on the way to
    // the file. Two dots inside a name are no step upward and are allowed.
    ASSERT_TRUE(unpackArchive(
        makeZip({{"a/b/c..txt", "c"}, {"dotless", "x"}, {"sub/Makefile", "m"}, {"empty.d/", ""}, {"plain/", ""}}),
        kFolder));
    EXPECT_EQ(files().read(kFolder + "a/b/c..txt"), "c");
    EXPECT_EQ(files().read(kFolder + "old.txt"), "old");
    // Only the archive's own mark makes a folder: a name without a dot is a file like any other.
    EXPECT_EQ(files().read(kFolder + "dotless"), "x");
    EXPECT_EQ(files().read(kFolder + "sub/Makefile"), "m");
    EXPECT_TRUE(files().directoryExists(kFolder + "empty.d") && files().directoryExists(kFolder + "plain"));
}

TEST_F(Unpacker, WritesNothingBeyondItsBoundOrTheRoomOnTheDisk) {
    // Unpacked, the two files take 600 + 400 = 1000 bytes, the figure that the bounds and rooms
    // below lie around.
    const std::string archive = makeZip({{"a.bin", std::string(600, 'a')}, {"b.bin", std::string(400, 'b')}});
    struct Case {
        std::uint64_t bound;
        std::uint64_t room;
        std::vector<bool> unpacked;
    };
    // The bound is shared by the archives that one unpacker writes; the room is asked each time. Past the bound the
    // archive is refused, which is an error; a full disk is the player's, a warning.
    for (const auto& [bound, room, unpacked] : std::vector<Case>{{2000, 5000, {true, true, false}},
                                                                 {999, 5000, {false, false, false}},
                                                                 {5000, 999, {false, false, false}},
                                                                 {5000, 1000, {true, true, true}}}) {
        SCOPED_TRACE(testing::Message() << bound << " " << room);
        files().limitFreeSpace(room);
        // One unpacker serves all the turns of a case, so its bound is used up: with 2000 the
        // first two archives fill it exactly and the third is refused. The room is a fixed figure
        // here, so 1000 is enough each time.
        zx::Unpacker unpacker(bound);
        for (std::size_t time = 0; time < unpacked.size(); ++time) {
            // Each turn has a folder of its own; if that folder is absent afterwards, the failed
            // archive wrote nothing at all.
            const std::string folder = kFolder + std::to_string(time) + "/";
            EXPECT_EQ(unpacker.unpack(archive, folder), unpacked[time]);
            EXPECT_EQ(files().directoryExists(folder), unpacked[time]);
            // A failure with room for the 1000 bytes can only come from the bound. With less room
            // it is the disk, which logs no error.
            const bool isRefused = !unpacked[time] && room >= 1000;
            EXPECT_EQ(takeErrors().size(), isRefused ? 1u : 0u);
            if (!unpacked[time]) {
                EXPECT_EQ(unpacker.failure(), isRefused ? DownloadFailure::Refused : DownloadFailure::NoRoom);
            }
        }
        // The limit is lifted and the folder removed so that the next case starts afresh.
        files().limitFreeSpace(std::nullopt);
        files().removeDirectory(kFolder);
    }
}

TEST_F(Unpacker, AnUnsafeOrDamagedArchiveWritesNothing) {
    std::vector<std::string> archives{"no archive", makeZip({{"good.txt", "x"}, {"bad.txt", "q7"}})};
    // One byte of the stored content is changed, so it no longer matches its checksum. The entry
    // stands behind a good one, which must not be written either. If the bytes were not found,
    // at() would throw and not damage something else.
    archives[1].at(archives[1].find("q7")) = 'x';
    // The names climb out at once, climb out after going one folder down, use a backslash, or give
    // an absolute path. In each archive a good file comes first.
    for (const std::string& name :
         std::vector<std::string>{"../out.txt", "a/../../out.txt", "..\\out.txt", dataFolder() + "out.txt"})
        archives.push_back(makeZip({{"good.txt", "x"}, {name, "x"}}));

    for (const std::string& archive : archives) {
        EXPECT_FALSE(unpackArchive(archive, kFolder));
        EXPECT_EQ(takeErrors().size(), 1u);
    }
    // Not even the target folder may be made for a refused archive.
    EXPECT_FALSE(files().directoryExists(kFolder) || files().exists(dataFolder() + "out.txt"));
}

TEST_F(Unpacker, AFileThatCannotBeWrittenFailsTheArchive) {
    // This makes a.png a folder with something in it, exactly where the archive wants to put a
    // file.
    writeFile("level/a.png/in the way", "");
    EXPECT_FALSE(unpackArchive(makeZip({{"a.png", "x"}}), kFolder));
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Unpacker, ARefusedArchiveLeavesTheFolderAsItWas) {
    // Brings the folder back to the same four files before each case. The name "c" is a folder
    // here and "keep.txt" a file, which the cases below collide with.
    const auto fill = [this] {
        files().removeDirectory(kFolder);
        for (const auto& [name, bytes] : std::map<std::string, std::string>{
                 {"a.txt", "old a"}, {"keep.txt", "kept"}, {"c/inside.txt", "in c"}, {"sub/old.png", "old picture"}})
            writeFile("level/" + name, bytes);
    };
    std::string damaged = makeZip({{"a.txt", "new a"}, {"b.txt", "q7"}});
    damaged.at(damaged.find("q7")) = 'x';
    // Most of the cases begin with a new a.txt, so an unpacker that wrote entries as it met them
    // would leave changed bytes behind. In the last case 5 + 100 = 105 bytes meet a bound of 100.
    const struct {
        const char* name;
        std::string archive;
        UnpackLayout layout = UnpackLayout::Tree;
        std::uint64_t bound = kUnpackSizeLimit;
    } cases[] = {
        {"a folder and a file of one name", makeZip({{"x/", ""}, {"x", "x"}})},
        {"a file and a folder of one name", makeZip({{"a.txt", "new a"}, {"y", "y"}, {"y/z.txt", "z"}})},
        {"the third file meets a folder", makeZip({{"a.txt", "new a"}, {"b.txt", "b"}, {"c", "c"}})},
        {"a file's place is taken by a folder", makeZip({{"a.txt", "new a"}, {"sub/", ""}, {"sub", "s"}})},
        {"a folder under a file", makeZip({{"a.txt", "new a"}, {"keep.txt/new.txt", "n"}})},
        {"a damaged entry after a good one", damaged},
        {"an entry that leads out", makeZip({{"a.txt", "new a"}, {"../a.txt", "out"}})},
        {"flat, the third file meets a folder", makeZip({{"a.txt", "new a"}, {"b.txt", "b"}, {"c", "c"}}),
         UnpackLayout::Flat},
        {"over the bound", makeZip({{"a.txt", "new a"}, {"b.txt", std::string(100, 'b')}}), UnpackLayout::Tree, 100},
    };
    fill();
    const std::map<std::string, std::string> before = folderContents();
    for (const auto& [name, archive, layout, bound] : cases) {
        SCOPED_TRACE(name);
        fill();
        EXPECT_FALSE(zx::Unpacker(bound).unpack(archive, kFolder, layout));
        EXPECT_FALSE(takeErrors().empty());
        // The comparison covers names, folders and bytes, and also anything left beside the
        // folder.
        EXPECT_EQ(folderContents(), before);
    }

    // The next good archive lands over the files that are there, and leaves nothing beside the folder.
    ASSERT_TRUE(unpackArchive(makeZip({{"a.txt", "new a"}, {"sub/new.png", "new picture"}}), kFolder));
    // The last refusal left the folder as filled, so the expected state is the old one with one
    // file replaced and one added. Files the archive does not name stay.
    std::map<std::string, std::string> after = before;
    after["level/a.txt"] = "new a";
    after["level/sub/new.png"] = "new picture";
    EXPECT_EQ(folderContents(), after);
}

// Only a download writes here, and it writes plain files: anything else is damage, which must not stop the next one.
TEST_F(Unpacker, WhatIsNotAPlainFileOrAFolderIsDroppedAndTheArchiveInstalls) {
    writeFile("outside/kept.txt", "outside");
    const std::string outside = dataFolder() + "outside/";
    // Binding creates the socket's file, which stays after the descriptor is closed. The address
    // starts out as zeros and the last byte is never copied over, so the path is always
    // terminated.
    const auto socketAt = [](const std::string& path) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        const int bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::close(socket);
        return bound;
    };
    // Each maker returns 0 when it has put its object in place, as the system calls do, so one
    // check serves them all.
    const struct {
        const char* name;
        std::function<int(const std::string&)> make;
    } cases[] = {
        {"a pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600); }},
        {"a socket", socketAt},
        {"a link to a file",
         [&](const std::string& path) { return ::symlink((outside + "kept.txt").c_str(), path.c_str()); }},
        {"a link to a folder", [&](const std::string& path) { return ::symlink(outside.c_str(), path.c_str()); }},
        {"a link to nothing",
         [&](const std::string& path) { return ::symlink((outside + "none").c_str(), path.c_str()); }},
    };
    const std::string archive = makeZip({{"a.txt", "new a"}, {"sub/new.png", "new picture"}});
    for (const auto& [name, make] : cases) {
        // The three places are a name the archive does not mention, a name inside a folder it
        // writes to, and the very name of one of its files.
        for (const std::string where : {"special", "sub/special", "a.txt"}) {
            SCOPED_TRACE(testing::Message() << name << " at " << where);
            files().removeDirectory(kFolder);
            writeFile("level/keep.txt", "kept");
            writeFile("level/sub/old.png", "old picture");
            ASSERT_EQ(make(kFolder + where), 0) << std::strerror(errno);

            EXPECT_TRUE(unpackArchive(archive, kFolder));
            const std::vector<std::string> errors = takeErrors();
            // The drop is told in a single line that names the place, though the archive itself
            // succeeds.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(where), std::string::npos) << errors[0];
            // The special object must be gone, and a.txt must be a plain file with the new bytes,
            // while the ordinary files around it are kept.
            EXPECT_EQ(folderContents(), (std::map<std::string, std::string>{{"level", "folder"},
                                                                            {"level/a.txt", "new a"},
                                                                            {"level/keep.txt", "kept"},
                                                                            {"level/sub", "folder"},
                                                                            {"level/sub/new.png", "new picture"},
                                                                            {"level/sub/old.png", "old picture"}}));
            // A link is removed and not followed. Writing a.txt through a link to this file would
            // have turned its content into "new a", and emptying a linked folder would have
            // deleted it.
            EXPECT_EQ(files().read(outside + "kept.txt"), "outside");
        }
    }
}

TEST_F(Unpacker, FlatKeepsOnlyTheTopLevel) {
    // The tree layout refuses an archive with "../out.txt". The flat layout passes over names that
    // have a folder part, and "..", and still installs the rest.
    const std::string archive = makeZip({{"../out.txt", "x"}, {"..", "x"}, {"sub/a.png", "x"}, {"icon", "i"}});
    ASSERT_TRUE(unpackArchive(archive, kFolder, UnpackLayout::Flat));
    EXPECT_EQ(files().read(kFolder + "icon"), "i");
    EXPECT_FALSE(files().directoryExists(kFolder + "sub") || files().exists(dataFolder() + "out.txt"));
}

} // namespace
} // namespace zx
