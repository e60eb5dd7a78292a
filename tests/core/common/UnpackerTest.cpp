#include "core/common/Unpacker.h"

#include "engine/files/FileSystem.h"
#include "support/BackendTest.h"

namespace zx {
namespace {

using engine::files;

class Unpacker : public testing_support::BackendTest {
protected:
    const std::string kFolder = dataFolder() + "level/";
};

TEST_F(Unpacker, MakesFoldersAndKeepsOldFiles) {
    writeFile("level/old.txt", "old");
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
    const std::string archive = makeZip({{"a.bin", std::string(600, 'a')}, {"b.bin", std::string(400, 'b')}});
    struct Case {
        std::uint64_t bound;
        std::uint64_t room;
        std::vector<bool> unpacked;
    };
    // The bound is shared by the archives that one unpacker writes; the room is asked each time.
    for (const auto& [bound, room, unpacked] : std::vector<Case>{{2000, 5000, {true, true, false}},
                                                                 {999, 5000, {false, false, false}},
                                                                 {5000, 999, {false, false, false}},
                                                                 {5000, 1000, {true, true, true}}}) {
        SCOPED_TRACE(testing::Message() << bound << " " << room);
        files().limitFreeSpace(room);
        zx::Unpacker unpacker(bound);
        for (std::size_t time = 0; time < unpacked.size(); ++time) {
            const std::string folder = kFolder + std::to_string(time) + "/";
            EXPECT_EQ(unpacker.unpack(archive, folder), unpacked[time]);
            EXPECT_EQ(files().directoryExists(folder), unpacked[time]);
            EXPECT_EQ(takeErrors().size(), unpacked[time] ? 0u : 1u);
        }
        files().limitFreeSpace(std::nullopt);
        files().removeDirectory(kFolder);
    }
}

TEST_F(Unpacker, AnUnsafeOrDamagedArchiveWritesNothing) {
    std::vector<std::string> archives{"no archive", makeZip({{"good.txt", "x"}, {"bad.txt", "q7"}})};
    archives[1].at(archives[1].find("q7")) = 'x';
    for (const std::string& name :
         std::vector<std::string>{"../out.txt", "a/../../out.txt", "..\\out.txt", dataFolder() + "out.txt"})
        archives.push_back(makeZip({{"good.txt", "x"}, {name, "x"}}));

    for (const std::string& archive : archives) {
        EXPECT_FALSE(unpackArchive(archive, kFolder));
        EXPECT_EQ(takeErrors().size(), 1u);
    }
    EXPECT_FALSE(files().directoryExists(kFolder) || files().exists(dataFolder() + "out.txt"));
}

TEST_F(Unpacker, AFileThatCannotBeWrittenFailsTheArchive) {
    writeFile("level/a.png/in the way", "");
    EXPECT_FALSE(unpackArchive(makeZip({{"a.png", "x"}}), kFolder));
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Unpacker, FlatKeepsOnlyTheTopLevel) {
    const std::string archive = makeZip({{"../out.txt", "x"}, {"..", "x"}, {"sub/a.png", "x"}, {"icon", "i"}});
    ASSERT_TRUE(unpackArchive(archive, kFolder, UnpackLayout::Flat));
    EXPECT_EQ(files().read(kFolder + "icon"), "i");
    EXPECT_FALSE(files().directoryExists(kFolder + "sub") || files().exists(dataFolder() + "out.txt"));
}

} // namespace
} // namespace zx
