#include "CatalogueFixture.h"
#include "engine/files/Settings.h"
#include "services/downloads/LevelBundleDownloader.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace zx {
namespace {

using engine::files;

// While it lives, a write that would take a file past that size stops short, as on a disk that fills.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

class DownloadsTest : public CatalogueFixture {
protected:
    static constexpr std::size_t kMegabyte = 1 << 20;

    DownloadsTest() {
        for (const std::string name : {"gfx", "common", "sfx"})
            backend().setDownload(name + ".zip", makeZip({{"deep/" + name + ".txt", name}}));
        start(fmt::format(R"([{{"level": 0, "bundle_version": 4, {}, {}, {}}}])", link("LevelBundle_HD", "gfx.zip"),
                          link("LevelBundle_Common", "common.zip"), link("sfx_android", "sfx.zip")));
    }

    static std::optional<bool> install() {
        std::optional<bool> result;
        Catalogue::openAndStartLevel(0, 0, nullptr, nullptr, [&](int, bool success, bool) { result = success; });
        step();
        return result;
    }

    std::set<std::string> filesOutsideTheLevel() const {
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
            if (entry.is_regular_file() && !entry.path().string().starts_with(LevelFiles::bundleFolder(0)))
                paths.insert(entry.path());
        }
        return paths;
    }

    void expectRefusal(const std::string& archive) {
        backend().setDownload("common.zip", archive);
        const std::set<std::string> before = filesOutsideTheLevel();
        EXPECT_EQ(install(), false);
        EXPECT_TRUE(Catalogue::isLevelBundleDownloadNeeded(0));
        EXPECT_EQ(filesOutsideTheLevel(), before);
        EXPECT_FALSE(takeErrors().empty());
    }

    void startWithFiles(std::string_view updatedAt, std::string_view column, std::string_view name) {
        start(fmt::format(R"([{{"level": 0, "jackpot_enabled": true, "updatedAt": "{}", {}}}])", updatedAt,
                          link(column, name)));
    }
};

TEST_F(DownloadsTest, TwoRequestsShareOneDownloadOfThreeArchives) {
    std::vector<int> requestsLeft;
    const auto listening = engine::listen(kLevelBundleDownloadProgress, 1, [&](const LevelBundleProgress& progress) {
        requestsLeft.push_back(progress.requestsLeft);
    });
    Catalogue::openAndStartLevel(0, 0, nullptr, nullptr, [](int, bool, bool) { FAIL() << "was replaced"; });
    EXPECT_EQ(install(), true);

    EXPECT_EQ(requestsLeft, (std::vector{2, 1}));
    EXPECT_EQ(backend().requests(".zip").size(), 3u);
    EXPECT_EQ(engine::settings().getInt("LEVEL_BUNDLE_VERSION_0"), 4);
    for (const char* file : {"gfx/HD/deep/gfx.txt", "deep/common.txt", "sfx/deep/sfx.txt"})
        EXPECT_TRUE(files().exists(dataFolder() + "ModuleLevelConfig/Level0/" + file)) << file;
}

TEST_F(DownloadsTest, AnArchiveCannotLeaveTheLevelsFolder) {
    for (const std::string& name : {std::string("../out.txt"), std::string("a/../../../out.txt"),
                                    std::string("..\\out.txt"), dataFolder() + "out.txt"}) {
        SCOPED_TRACE(name);
        expectRefusal(makeZip({{"fine.txt", "fine"}, {name, "out"}}));
    }
}

TEST_F(DownloadsTest, ADamagedEntryInstallsNothing) {
    std::string archive = makeZip({{"fine.txt", "fine"}, {"last.txt", "some contents"}});
    archive[archive.find("last.txt") + std::strlen("last.txt") + 2] ^= 0x55;
    expectRefusal(archive);
    expectRefusal("<html>no archive</html>");
}

TEST_F(DownloadsTest, ABombInstallsNothing) {
    // Small as it is, it says that its one file has four gigabytes.
    std::string archive = makeZip({{"bomb.bin", std::string(kMegabyte, '\0')}});
    constexpr std::size_t kSizeInLocalHeader = 22;
    constexpr std::size_t kSizeInDirectory = 24;
    for (const std::size_t at : {kSizeInLocalHeader, archive.rfind("PK\1\2") + kSizeInDirectory})
        archive.replace(at, 4, "\xf0\xff\xff\xff");
    expectRefusal(archive);
}

TEST_F(DownloadsTest, AFullDiskInstallsNothingUntilThereIsRoom) {
    const std::string archive = makeZip({{"big.bin", std::string(2 * kMegabyte, 'x')}});
    {
        const FullDisk disk(kMegabyte);
        expectRefusal(archive);
    }
    EXPECT_FALSE(files().exists(LevelFiles::bundleFolder(0) + "big.bin"));
    EXPECT_EQ(install(), true);
}

TEST_F(DownloadsTest, AJackpotFileFollowsTheRowAndComesBackWhenDeleted) {
    for (const char* version : {"a", "a", "b"}) {
        backend().setDownload("jackpot.json", version);
        startWithFiles(version, "jackpot_json", "jackpot.json");
    }
    EXPECT_EQ(backend().requests("jackpot.json").size(), 2u);
    files().removeFile(LevelFiles::getLevelJackpotJsonFileNameWithPath(0));
    startWithFiles("b", "jackpot_json", "jackpot.json");
    EXPECT_EQ(files().read(Catalogue::getLevelsJackpotJsonMap().at(0)), "b");
}

TEST_F(DownloadsTest, AButtonThatFailedIsFetchedAgain) {
    backend().setFault(backend::Fault::Missing, "card.png");
    startWithFiles("a", "LevelButton_HD", "card.png");
    EXPECT_EQ(Catalogue::getLevelButtonImagePath(0), "levels/level0/gfx/HD/level_button.png");

    backend().clearFaults();
    backend().setDownload("card.png", "picture");
    startWithFiles("a", "LevelButton_HD", "card.png");
    EXPECT_EQ(files().read(Catalogue::getLevelButtonImagePath(0)), "picture");
}

} // namespace
} // namespace zx
