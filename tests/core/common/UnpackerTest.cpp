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
    ASSERT_TRUE(unpackArchive(makeZip({{"a/b/c..txt", "c"}, {"dotless", "x"}, {"empty.d/", ""}}), kFolder));
    EXPECT_EQ(files().read(kFolder + "a/b/c..txt"), "c");
    EXPECT_EQ(files().read(kFolder + "old.txt"), "old");
    EXPECT_TRUE(files().directoryExists(kFolder + "dotless") && files().directoryExists(kFolder + "empty.d"));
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
