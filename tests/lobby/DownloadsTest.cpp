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
        for (const std::string name : {"gfx", "sfx"})
            backend().setDownload(name + ".zip", makeZip({{"deep/" + name + ".txt", name}}));
        serveCommon({{"deep/common.txt", "common"}});
        start(fmt::format(R"([{{"level": 0, "bundle_version": 4, {}, {}, {}}}])", link("LevelBundle_HD", "gfx.zip"),
                          link("LevelBundle_Common", "common.zip"), link("sfx_android", "sfx.zip")));
    }

    // The common archive, with the level's definition and these.
    void serveCommon(std::vector<std::pair<std::string, std::string>> entries) {
        entries.emplace_back("LevelConfig.json", kDefinition);
        backend().setDownload("common.zip", makeZip(entries));
    }

    void startWithVersion(int version) {
        start(fmt::format(R"([{{"level": 0, "bundle_version": {}, {}, {}, {}}}])", version,
                          link("LevelBundle_HD", "gfx.zip"), link("LevelBundle_Common", "common.zip"),
                          link("sfx_android", "sfx.zip")));
    }

    static std::string installed(std::string_view file) {
        return files().read(LevelFiles::bundleFolder(0) + std::string(file)).value_or("(none)");
    }

    static std::uint64_t peakMemory() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
    }

    const std::string kDefinition = files().read("levels/level0/LevelConfig.json").value();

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
        // Nor does anything of the archives that were good stay.
        EXPECT_FALSE(files().directoryExists(LevelFiles::bundleFolder(0)));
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

// Sets the sizes that the headers of the archive's first entry claim.
std::string claimingSize(std::string archive, std::uint32_t size) {
    constexpr std::size_t kSizeInLocalHeader = 22;
    constexpr std::size_t kSizeInDirectory = 24;
    const std::string bytes{static_cast<char>(size), static_cast<char>(size >> 8), static_cast<char>(size >> 16),
                            static_cast<char>(size >> 24)};
    for (const std::size_t at : {kSizeInLocalHeader, archive.rfind("PK\1\2") + kSizeInDirectory})
        archive.replace(at, 4, bytes);
    return archive;
}

TEST_F(DownloadsTest, AnArchiveThatLiesAboutItsSizeInstallsNothingAndTakesNoMemory) {
    const std::string small = makeZip({{"a.bin", std::string(1000, 'a')}});
    const std::string zeros = makeZip({{"zeros.bin", std::string(8 * kMegabyte, '\0')}});
    const std::uint64_t before = peakMemory();
    for (const std::string& archive :
         {claimingSize(small, 500 * kMegabyte), claimingSize(small, 999), claimingSize(zeros, kMegabyte)}) {
        SCOPED_TRACE(archive.size());
        expectRefusal(archive);
    }
    EXPECT_LT(peakMemory() - before, 64 * kMegabyte);
}

TEST_F(DownloadsTest, ABundleOverItsBoundInstallsNothing) {
    // Each archive is under the bound, and the three together are over it.
    const std::string third(LevelBundleDownloader::kSizeLimit / 3 + 1, '\0');
    for (const std::string name : {"gfx", "sfx"})
        backend().setDownload(name + ".zip", makeZip({{name + ".bin", third}}));
    expectRefusal(makeZip({{"LevelConfig.json", kDefinition}, {"common.bin", third}}));
}

TEST_F(DownloadsTest, ABundleWhoseDefinitionDoesNotReadIsNotInstalled) {
    for (const std::string& definition : {std::string("{\"GameModes\": "), std::string("[]")})
        expectRefusal(makeZip({{"deep/common.txt", "common"}, {"LevelConfig.json", definition}}));
    expectRefusal(makeZip({{"deep/common.txt", "common"}}));

    serveCommon({});
    ASSERT_EQ(install(), true);
    // One that has lost its definition since is fetched again.
    files().removeFile(LevelFiles::bundleFolder(0) + "LevelConfig.json");
    startWithVersion(4);
    EXPECT_EQ(installed("LevelConfig.json"), kDefinition);
}

TEST_F(DownloadsTest, AnUpdateReplacesTheBundleOnlyWhenItHasAllArrived) {
    ASSERT_EQ(install(), true);
    serveCommon({{"deep/new.txt", "new"}});
    backend().setDownload("sfx.zip", makeZip({{"deep/sfx.txt", "new sfx"}}));
    for (const char* archive : {"gfx.zip", "sfx.zip", "common.zip"}) {
        SCOPED_TRACE(archive);
        backend().setFault(backend::Fault::Missing, archive);
        startWithVersion(5);
        EXPECT_EQ(installed("deep/new.txt"), "(none)");
        EXPECT_EQ(installed("sfx/deep/sfx.txt"), "sfx");
        EXPECT_EQ(installed("gfx/HD/deep/gfx.txt"), "gfx");
        EXPECT_EQ(installed("LevelConfig.json"), kDefinition);
        EXPECT_EQ(LevelFiles::installedVersion(0), 4);
        backend().clearFaults();
    }
    startWithVersion(5);
    EXPECT_EQ(LevelFiles::installedVersion(0), 5);
    EXPECT_EQ(installed("deep/new.txt"), "new");
    EXPECT_EQ(installed("sfx/deep/sfx.txt"), "new sfx");
    // What the new version does not bring stays.
    EXPECT_EQ(installed("deep/common.txt"), "common");
    EXPECT_FALSE(files().directoryExists(LevelFiles::bundleUpdateFolder(0)));
}

TEST_F(DownloadsTest, AFullDiskInstallsNothingUntilThereIsRoom) {
    const std::string archive =
        makeZip({{"big.bin", std::string(2 * kMegabyte, 'x')}, {"LevelConfig.json", kDefinition}});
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
