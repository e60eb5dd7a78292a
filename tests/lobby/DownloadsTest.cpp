/*
 * Installs a level's bundle from archives that the test backend serves, and checks that a bad one
 * leaves nothing behind. The constructor serves good copies of the three archives, pictures,
 * sounds and common files, and starts the catalogue at version 4. Tests then replace one archive
 * or set a fault and call install(), or start again with another version or resolution, which
 * updates an installed bundle by itself. What counts afterwards is the files in the level's
 * folder, the version and resolution in the settings, and the errors told. Errors are taken after
 * each case, so that they do not reach the next.
 */
#include "CatalogueFixture.h"
#include "core/common/AppEvents.h"
#include "engine/files/JsonValue.h"
#include "engine/files/ReadBounds.h"
#include "engine/files/Settings.h"
#include "engine/render/Bitmap.h"
#include "services/downloads/LevelBundleCheck.h"
#include "services/downloads/LevelBundleDownloader.h"
#include "slotengine/SlotEngineEvents.h"
#include "support/OggFrames.h"

#include <csignal>
#include <filesystem>
#include <regex>
#include <sys/resource.h>
#include <sys/stat.h>

namespace zx {
namespace {

using engine::files;
using namespace std::string_literals;

// While it lives, a write that would take a file past that size stops short, as on a disk that fills.
class FullDisk {
public:
    // The system sends SIGXFSZ for a write past the limit, which would end the process. Ignored,
    // the write fails with an error instead, as the code under test would see on a full disk. Just
    // the soft limit is lowered: the hard one stays, since a process without privileges could not
    // raise it again in the destructor.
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

    using Entries = std::vector<std::pair<std::string, std::string>>;

    // The machine is the first shipped one, with its pictures for the two smaller classes.
    DownloadsTest() {
        // The archives are served before the catalogue starts, since a start may already fetch
        // from them.
        backend().setDownload("sfx.zip", makeZip(shippedFiles("sfx/", {{"deep/sfx.txt", "sfx"}})));
        for (const std::string resolution : {"HD", "SD"})
            backend().setDownload(fmt::format("gfx_{}.zip", resolution), makeZip(shippedPictures(resolution)));
        serveCommon({{"deep/common.txt", "common"}});
        startWithVersion(4);
    }

    // The shipped machine's pictures for that class, and a file of the test's.
    static Entries shippedPictures(const std::string& resolution) {
        return shippedFiles("gfx/" + resolution + "/", {{"deep/gfx.txt", "gfx"}});
    }

    // The files of a folder of the shipped machine, after these.
    static Entries shippedFiles(const std::string& folder, Entries entries) {
        // resolve() finds where the shipped file really lies, and the other folders of the machine
        // are taken from there.
        const std::string machine = engine::folderOf(files().resolve("levels/level0/LevelConfig.json"));
        // This does not go down into subfolders, and value() throws for what cannot be read, so
        // the folder must hold plain files. Each is packed under its bare name, without the
        // folder: the installer puts the archive's contents under gfx/HD/ or sfx/ itself.
        for (const auto& entry : std::filesystem::directory_iterator(machine + folder))
            entries.emplace_back(entry.path().filename(), files().read(entry.path().string()).value());
        return entries;
    }

    // The common archive, with the level's definition, its card game's prizes, the description of its looks, its pay
    // table, and these.
    Entries common(Entries entries) const {
        entries.emplace_back("LevelConfig.json", kDefinition);
        entries.emplace_back("ZuruRavo.json", kCardGame);
        entries.emplace_back("LevelAssetsConfig.json", kLooks);
        entries.emplace_back("PayTable.json", kPayTable);
        return entries;
    }

    void serveCommon(Entries entries) { backend().setDownload("common.zip", makeZip(common(std::move(entries)))); }

    // The links stay the same, so a higher version is what makes an installed bundle old.
    void startWithVersion(int version, std::string_view resolution = "HD") {
        start(fmt::format(R"([{{"level": 0, "bundle_version": {}, {}, {}, {}, {}}}])", version,
                          link("LevelBundle_HD", "gfx_HD.zip"), link("LevelBundle_SD", "gfx_SD.zip"),
                          link("LevelBundle_Common", "common.zip"), link("sfx_android", "sfx.zip")),
              resolution);
    }

    // A missing file reads as "(none)", so that a comparison can tell it from an empty one.
    static std::string installed(std::string_view file) {
        return files().read(LevelFiles::bundleFolder(0) + std::string(file)).value_or("(none)");
    }

    // The system counts the process's highest memory use in units of 1024 bytes on Linux. The peak
    // does not fall again, so the difference of two calls is how far it was pushed up between
    // them.
    static std::uint64_t peakMemory() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
    }

    // These members are set before the constructor's body runs, which already packs them through
    // serveCommon(). A shipped file that cannot be read throws here, before a test begins.
    const std::string kDefinition = files().read("levels/level0/LevelConfig.json").value();
    const std::string kLooks = files().read("levels/level0/LevelAssetsConfig.json").value();
    const std::string kCardGame = files().read("levels/level0/ZuruRavo.json").value();
    const std::string kPayTable = files().read("levels/level0/PayTable.json").value();

    // The result stays empty if no callback comes within the one step, and an empty one equals
    // neither true nor false: a test that expects a refusal also fails when there is no answer.
    // The callback writes to a local, so it must not come later than that.
    static std::optional<bool> install() {
        std::optional<bool> result;
        Catalogue::openAndStartLevel(0, 0, nullptr, nullptr, [&](int, bool success, bool) { result = success; });
        step();
        return result;
    }

    // Taken before and after an install, the two sets show both a file that escaped from the
    // level's folder and one left over from the download, as long as it lies in the data folder.
    std::set<std::string> filesOutsideTheLevel() const {
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
            if (entry.is_regular_file() && !entry.path().string().starts_with(LevelFiles::bundleFolder(0)))
                paths.insert(entry.path());
        }
        return paths;
    }

    // A refusal that is no fault of the data, such as a full disk, is a warning.
    void expectRefusal(const std::string& archive, const std::string& name = "common.zip",
                       DownloadFailure failure = DownloadFailure::Refused) {
        // Must be called while no bundle is installed, since at the end the level's folder may not
        // exist. The archive stays served afterwards, so a test that goes on to install must serve
        // a good one again.
        const bool isError = failure == DownloadFailure::Refused;
        backend().setDownload(name, archive);
        const std::set<std::string> before = filesOutsideTheLevel();
        EXPECT_EQ(install(), false);
        EXPECT_EQ(lastFailure(), failure);
        EXPECT_EQ(Catalogue::getBundleDownloadFailure(0), failure);
        EXPECT_TRUE(Catalogue::isLevelBundleDownloadNeeded(0));
        EXPECT_EQ(filesOutsideTheLevel(), before);
        // Nor does anything of the archives that were good stay.
        EXPECT_FALSE(files().directoryExists(LevelFiles::bundleFolder(0)));
        // A refusal must tell an error, and a full disk must not: the two sides are equal in just
        // these cases.
        EXPECT_EQ(takeErrors().empty(), !isError);
    }

    // What the end of the last download told, when it failed.
    std::optional<DownloadFailure> lastFailure() const { return m_lastFailure; }

    // A changed updatedAt is what makes the file count as new. With the same one, it is fetched
    // again just when the local copy is missing.
    void startWithFiles(std::string_view updatedAt, std::string_view column, std::string_view name) {
        start(fmt::format(R"([{{"level": 0, "jackpot_enabled": true, "updatedAt": "{}", {}}}])", updatedAt,
                          link(column, name)));
    }

private:
    std::optional<DownloadFailure> m_lastFailure;
    // Declared after m_lastFailure, which its callback writes to: it is set up later and goes
    // first. A success clears the failure, so an old one cannot pass for that of the last
    // download.
    engine::Subscription m_downloads =
        engine::listen(kLevelBundleDownload, 1, [this](const LevelBundleDownload& download) {
            m_lastFailure = download.success ? std::nullopt : std::optional(download.failure);
        });
};

TEST_F(DownloadsTest, TwoRequestsShareOneDownloadOfThreeArchives) {
    // Progress is told when an archive has come and others are still out: 2 after the first of
    // three, 1 after the second. The end of the last one is told by the callback instead.
    std::vector<int> requestsLeft;
    const auto listening = engine::listen(kLevelBundleDownloadProgress, 1, [&](const LevelBundleProgress& progress) {
        requestsLeft.push_back(progress.requestsLeft);
    });
    // The second request takes the place of this one's callback but joins its download, so three
    // archives are asked for and not six.
    Catalogue::openAndStartLevel(0, 0, nullptr, nullptr, [](int, bool, bool) { FAIL() << "was replaced"; });
    EXPECT_EQ(install(), true);

    EXPECT_EQ(requestsLeft, (std::vector{2, 1}));
    EXPECT_EQ(backend().requests(".zip").size(), 3u);
    EXPECT_EQ(engine::settings().getInt("LEVEL_BUNDLE_VERSION_0"), 4);
    for (const char* file : {"gfx/HD/deep/gfx.txt", "deep/common.txt", "sfx/deep/sfx.txt"})
        EXPECT_TRUE(files().exists(dataFolder() + "ModuleLevelConfig/Level0/" + file)) << file;
}

TEST_F(DownloadsTest, AnArchiveCannotLeaveTheLevelsFolder) {
    // A plain step up, one hidden behind a folder, one with a backslash, and an absolute path.
    // Each comes after a good entry, which must not stay either.
    for (const std::string& name : {std::string("../out.txt"), std::string("a/../../../out.txt"),
                                    std::string("..\\out.txt"), dataFolder() + "out.txt"}) {
        SCOPED_TRACE(name);
        expectRefusal(makeZip({{"fine.txt", "fine"}, {name, "out"}}));
    }
}

TEST_F(DownloadsTest, ADamagedEntryInstallsNothing) {
    std::string archive = makeZip({{"fine.txt", "fine"}, {"last.txt", "some contents"}});
    // The first "last.txt" is the name in the entry's local header, and its data follows. The
    // change falls on the third byte of that data, so the headers still read and the damage shows
    // when the entry is unpacked.
    archive[archive.find("last.txt") + std::strlen("last.txt") + 2] ^= 0x55;
    expectRefusal(archive);
    expectRefusal("<html>no archive</html>");
}

TEST_F(DownloadsTest, ABombInstallsNothing) {
    // Small as it is, it says that its one file has four gigabytes.
    std::string archive = makeZip({{"bomb.bin", std::string(kMegabyte, '\0')}});
    // In a zip the unpacked size stands 22 bytes into the local header and 24 bytes into the
    // directory's record, lowest byte first. Both are changed, so that the two agree and the size
    // itself must be refused. The four bytes make 0xFFFFFFF0, or 4294967280.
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
    // Lowest byte first: 999 is 3 * 256 + 231, so it becomes 231, 3, 0, 0. The string is built
    // from a list of bytes, because a text literal would end at the first zero.
    const std::string bytes{static_cast<char>(size), static_cast<char>(size >> 8), static_cast<char>(size >> 16),
                            static_cast<char>(size >> 24)};
    // The local header is taken from the start of the archive and the directory's record from its
    // end, so they belong together just when the archive has one entry.
    for (const std::size_t at : {kSizeInLocalHeader, archive.rfind("PK\1\2") + kSizeInDirectory})
        archive.replace(at, 4, bytes);
    return archive;
}

TEST_F(DownloadsTest, AnArchiveThatLiesAboutItsSizeInstallsNothingAndTakesNoMemory) {
    const std::string small = makeZip({{"a.bin", std::string(1000, 'a')}});
    const std::string zeros = makeZip({{"zeros.bin", std::string(8 * kMegabyte, '\0')}});
    const std::uint64_t before = peakMemory();
    // The first claims 500 megabytes for 1000 bytes, the second one byte too few, and the third
    // one megabyte for eight. So neither too high nor too low a claim may pass, nor may unpacking
    // run on past it.
    for (const std::string& archive :
         {claimingSize(small, 500 * kMegabyte), claimingSize(small, 999), claimingSize(zeros, kMegabyte)}) {
        SCOPED_TRACE(archive.size());
        expectRefusal(archive);
    }
    // Had the claim of 500 megabytes been set aside in memory and filled, the peak would have
    // risen well past this.
    EXPECT_LT(peakMemory() - before, 64 * kMegabyte);
}

TEST_F(DownloadsTest, ABundleOverItsBoundInstallsNothing) {
    // Each archive is under the bound, and the three together are over it.
    const std::string third(LevelBundleDownloader::kSizeLimit / 3 + 1, '\0');
    for (const std::string name : {"gfx_HD", "sfx"})
        backend().setDownload(name + ".zip", makeZip({{name + ".bin", third}}));
    expectRefusal(makeZip(common({{"common.bin", third}})));
}

TEST_F(DownloadsTest, ABundleWhoseDefinitionDoesNotReadIsNotInstalled) {
    // A definition that breaks off, and one that is a list where a dictionary is wanted. The case
    // after the loop has none at all.
    for (const std::string& definition : {std::string("{\"GameModes\": "), std::string("[]")})
        expectRefusal(makeZip({{"deep/common.txt", "common"}, {"LevelConfig.json", definition}}));
    expectRefusal(makeZip({{"deep/common.txt", "common"}}));

    serveCommon({});
    ASSERT_EQ(install(), true);
    // One that has lost its definition since is fetched again.
    files().removeFile(LevelFiles::bundleFolder(0) + "LevelConfig.json");
    // The row still asks for version 4 and that is what was installed, so the missing file alone
    // brings this download.
    startWithVersion(4);
    EXPECT_EQ(installed("LevelConfig.json"), kDefinition);
}

TEST_F(DownloadsTest, AnUpdateReplacesTheBundleOnlyWhenItHasAllArrived) {
    ASSERT_EQ(install(), true);
    serveCommon({{"deep/new.txt", "new"}});
    backend().setDownload("sfx.zip", makeZip({{"deep/sfx.txt", "new sfx"}}));
    // Each archive fails in turn, so the two that did arrive differ each time, and none of their
    // files may show in the installed bundle.
    for (const char* archive : {"gfx_HD.zip", "sfx.zip", "common.zip"}) {
        SCOPED_TRACE(archive);
        backend().setFault(backend::Fault::Missing, archive);
        // With a bundle installed, the start fetches the new version without a tap. It fails here,
        // and files as well as version stay as they were.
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
    // The new files are gathered in a folder of their own until the bundle is complete, and that
    // folder must not stay.
    EXPECT_FALSE(files().directoryExists(LevelFiles::bundleUpdateFolder(0)));
}

TEST_F(DownloadsTest, AFullDiskInstallsNothingUntilThereIsRoom) {
    const std::string archive = makeZip(common({{"big.bin", std::string(2 * kMegabyte, 'x')}}));
    {
        // Lives in a block of its own, so that the limit is gone before the next refusal, which
        // must come from the free space asked for beforehand. The file of 2 megabytes passes the
        // limit of one while it is written.
        const FullDisk disk(kMegabyte);
        expectRefusal(archive, "common.zip", DownloadFailure::NoRoom);
    }
    // The room that the disk tells is asked before an archive is unpacked.
    files().limitFreeSpace(kMegabyte);
    expectRefusal(archive, "common.zip", DownloadFailure::NoRoom);
    files().limitFreeSpace(std::nullopt);
    EXPECT_FALSE(files().exists(LevelFiles::bundleFolder(0) + "big.bin"));
    EXPECT_EQ(install(), true);
}

// Only what did not come, or came broken off, is the connection's fault.
TEST_F(DownloadsTest, ADownloadThatDidNotArriveSaysSo) {
    // The two other archives arrive each time, and one that did not is enough to fail the bundle.
    for (const backend::Fault fault : {backend::Fault::Missing, backend::Fault::Fail, backend::Fault::Cut}) {
        backend().setFault(fault, "sfx.zip");
        EXPECT_EQ(install(), false);
        EXPECT_EQ(lastFailure(), DownloadFailure::NotArrived);
        backend().clearFaults();
    }
    EXPECT_EQ(install(), true);
}

TEST_F(DownloadsTest, AJackpotFileFollowsTheRowAndComesBackWhenDeleted) {
    // The row's version is also the file's contents. "a" is fetched once and not again at the
    // second start, and "b" once more, which makes the two requests.
    for (const char* version : {"a", "a", "b"}) {
        backend().setDownload("jackpot.json", version);
        startWithFiles(version, "jackpot_json", "jackpot.json");
    }
    EXPECT_EQ(backend().requests("jackpot.json").size(), 2u);
    files().removeFile(LevelFiles::getLevelJackpotJsonFileNameWithPath(0));
    // The row has not changed since the last start, so it is the deleted file that makes it fetch
    // again.
    startWithFiles("b", "jackpot_json", "jackpot.json");
    EXPECT_EQ(files().read(Catalogue::getLevelsJackpotJsonMap().at(0)), "b");
}

TEST_F(DownloadsTest, AButtonThatFailedIsFetchedAgain) {
    backend().setFault(backend::Fault::Missing, "card.png");
    startWithFiles("a", "LevelButton_HD", "card.png");
    // Until the card arrives, the path leads to the picture shipped with the app.
    EXPECT_EQ(Catalogue::getLevelButtonImagePath(0), "levels/level0/gfx/HD/level_button.png");

    backend().clearFaults();
    backend().setDownload("card.png", "picture");
    // The row has the same updatedAt as at the failed try, so a failure must not be recorded as
    // fetched.
    startWithFiles("a", "LevelButton_HD", "card.png");
    EXPECT_EQ(files().read(Catalogue::getLevelButtonImagePath(0)), "picture");
}

// Each archive is the shipped HD pictures with one change.
TEST_F(DownloadsTest, AMachineWithoutItsPicturesIsNotInstalled) {
    const auto without = [](const std::string& name) {
        Entries entries = shippedPictures("HD");
        std::erase_if(entries, [&](const auto& entry) { return entry.first == name; });
        return entries;
    };
    const auto replacing = [&](const std::string& name, std::string bytes) {
        Entries entries = without(name);
        entries.emplace_back(name, std::move(bytes));
        return entries;
    };
    // Its first 16 bytes are the signature of 8 and the length and type of the first chunk. It
    // still looks like a PNG, but breaks off before the width and height.
    const std::string sheetPicture = files().read("levels/level0/gfx/HD/FruitParade.png").value();
    // Beside each archive stands the file that an error must name. With no entries at all that is
    // the layout.
    const std::pair<Entries, std::string> cases[] = {
        {{}, "GridLayer.csb"},
        {without("FruitParade.png"), "FruitParade.png"},
        {replacing("FruitParade.png", sheetPicture.substr(0, 16)), "FruitParade.png"},
        {without("FruitParade.plist"), "FruitParade.plist"},
        {replacing("GridLayer.csb", "{\"root\": "), "GridLayer.csb"},
        {without("fruit_win3.atlas"), "fruit_win3.atlas"},
        {without("fruit_win3.json"), "fruit_win3.json"},
        {without("fruit_background.png"), "fruit_background.png"},
        {without("FruitConfetti.plist"), "FruitConfetti.plist"},
    };
    for (const auto& [entries, missing] : cases) {
        SCOPED_TRACE(missing);
        // An archive of no entries, which the zip library would not write.
        const std::string kEmptyArchive = std::string("PK\5\6") + std::string(18, '\0');
        // The signature and 18 zeros make a complete end record of 22 bytes, for an archive with
        // no entries and no comment. It opens without an error, so it must be refused for what it
        // lacks.
        backend().setDownload("gfx_HD.zip", entries.empty() ? kEmptyArchive : makeZip(entries));
        EXPECT_EQ(install(), false);
        // Were a version recorded, the machine would pass for installed the next time.
        EXPECT_EQ(engine::settings().contains("LEVEL_BUNDLE_VERSION_0"), false);
        EXPECT_FALSE(files().directoryExists(LevelFiles::bundleFolder(0)));
        EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr(missing)));
    }
}

// What only a bonus game or a sound reads is checked as the pictures are: a bonus that a trigger pays must be there and
// make sense, and a sound must be there and be one, within the bounds.
TEST_F(DownloadsTest, AMachineWhoseBonusGameOrSoundsDoNotReadIsNotInstalled) {
    // Without bytes the entry is left out, and with them it is replaced.
    const auto replacing = [](Entries entries, const std::string& name, std::optional<std::string> bytes) {
        std::erase_if(entries, [&](const auto& entry) { return entry.first == name; });
        if (bytes)
            entries.emplace_back(name, std::move(*bytes));
        return entries;
    };
    const Entries sounds = shippedFiles("sfx/", {});
    const std::string win = files().read("levels/level0/sfx/fruit-win.ogg").value();
    // The card game is missing, cut short, nested 100000 deep or given a negative number. The
    // nesting must be refused by its depth, since a reader that calls itself for each bracket
    // could run out of stack. The sound is missing, cut in half or made to claim an enormous
    // length.
    const struct {
        const char* archive;
        Entries entries;
        std::string error;
    } cases[] = {
        {"common.zip", replacing(common({}), "ZuruRavo.json", std::nullopt), "ZuruRavo.json: no such file"},
        {"common.zip", replacing(common({}), "ZuruRavo.json", kCardGame.substr(0, 60)), "ZuruRavo.json: line"},
        {"common.zip", replacing(common({}), "ZuruRavo.json", std::string(100'000, '[') + std::string(100'000, ']')),
         "ZuruRavo.json"},
        {"common.zip", replacing(common({}), "ZuruRavo.json", "{\"BonusValues\": [[-8, 8, 10, 10]]}"),
         "ZuruRavo.json: BonusValues[0]"},
        {"sfx.zip", replacing(sounds, "fruit-win.ogg", std::nullopt), "fruit-win.ogg: named by LevelAssetsConfig.json"},
        {"sfx.zip", replacing(sounds, "fruit-win.ogg", win.substr(0, win.size() / 2)), "fruit-win.ogg"},
        {"sfx.zip", replacing(sounds, "fruit-win.ogg", testing_support::lasting(win, std::uint64_t{1} << 40)),
         "fruit-win.ogg"},
    };
    for (const auto& [archive, entries, error] : cases) {
        SCOPED_TRACE(error);
        backend().setDownload(archive, makeZip(entries));
        EXPECT_EQ(install(), false);
        EXPECT_FALSE(engine::settings().contains("LEVEL_BUNDLE_VERSION_0"));
        EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr(error)));
        // A case changes one of these two archives, so both are put back: otherwise the next one
        // could be refused for the fault of this one.
        backend().setDownload("common.zip", makeZip(common({})));
        backend().setDownload("sfx.zip", makeZip(sounds));
    }
    // The archives put back above install, so it was the changes that were refused.
    EXPECT_EQ(install(), true);
}

// Whatever else its definition holds, a machine for a newer app asks for the update, at the download and at the tap.
TEST_F(DownloadsTest, AMachineForANewerAppIsInstalledAndAsksForTheUpdate) {
    // The archive has none of the other common files, and its reels are a text. Neither may be
    // held against it, since this app need not understand what a newer one reads.
    backend().setDownload(
        "common.zip", makeZip({{"LevelConfig.json", R"({"MinEngineVersion": "99.0", "Reels": "of another form"})"}}));
    EXPECT_EQ(install(), true);
    EXPECT_EQ(LevelFiles::installedVersion(0), 4);
    std::optional<bool> needed;
    Catalogue::openAndStartLevel(
        0, 0, nullptr, [&](int, bool download) { needed = download; }, nullptr);
    // The callback must come, and with false: fetching the machine once more would not help, as
    // the app is what is too old.
    EXPECT_EQ(needed, false);
}

// Each archive is the shipped HD pictures with files that read, but hold more than the game reads from one.
TEST_F(DownloadsTest, AMachineWithAFilePastItsBoundsIsNotInstalled) {
    // Entries of the same names are removed first, so that the archive does not hold a file twice.
    // One that has no counterpart, such as Hundred.csb, is just added.
    const auto replacing = [](Entries changed) {
        Entries entries = shippedPictures("HD");
        std::erase_if(entries, [&](const auto& entry) {
            return std::ranges::find(changed, entry.first, &Entries::value_type::first) != changed.end();
        });
        std::ranges::move(changed, std::back_inserter(entries));
        return entries;
    };
    const std::string grid = files().read("levels/level0/gfx/HD/GridLayer.csb").value();
    const std::string sheet = files().read("levels/level0/gfx/HD/FruitParade.plist").value();
    const auto values = [](std::size_t count, std::string_view value) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i)
            list += value;
        return list;
    };
    engine::Value fanned = engine::parseJsonValue(grid).value();
    // The root and its 99 children make 100 nodes. Used 50 times, that is 5000, and the machine's
    // own nodes take it past the bound, though both files are small. So nodes must be counted as
    // they are built, not as they are written.
    engine::Value hundred = engine::ValueMap{{"children", engine::ValueList(99, engine::ValueMap{})}};
    // 50 times a layout of 100 nodes, beside the machine's own.
    for (int copy = 0; copy < 50; ++copy)
        fanned.map()["root"].map()["children"].list().push_back(
            engine::ValueMap{{"type", "layout"}, {"file", "Hundred.csb"}});
    // The files are cut before their last closing bracket and closed again after an "unused"
    // member with over 250000 values. They read well and the game has no use for the addition, so
    // just the count can refuse them. The second case has 5001 children under one root, against a
    // bound of 5000.
    const std::tuple<Entries, std::string, std::string> cases[] = {
        {{{"GridLayer.csb", grid.substr(0, grid.rfind('}')) + R"(, "unused": [0)" + values(250'000, ",0") + "]}"}},
         "GridLayer.csb",
         "line 1: more than 250000 values"},
        {{{"fruit_win3.json", R"({"root": {"children": [{})" + values(engine::bounds::kLayoutNodes, ",{}") + "]}}"}},
         "fruit_win3.json",
         "more than 5000 nodes"},
        {{{"FruitParade.plist", sheet.substr(0, sheet.rfind("</dict>")) + "<key>unused</key><array>" +
                                    values(250'000, "<true/>") + "</array></dict></plist>"}},
         "FruitParade.plist",
         "more than 250000 values"},
        {{{"GridLayer.csb", engine::toJson(fanned)},
          {"Hundred.csb", engine::toJson(engine::ValueMap{{"root", hundred}})}},
         "GridLayer.csb",
         "builds more than 5000 nodes"},
    };
    for (const auto& [entries, file, why] : cases) {
        SCOPED_TRACE(file);
        backend().setDownload("gfx_HD.zip", makeZip(replacing(entries)));
        EXPECT_EQ(install(), false);
        EXPECT_EQ(engine::settings().contains("LEVEL_BUNDLE_VERSION_0"), false);
        EXPECT_FALSE(files().directoryExists(LevelFiles::bundleFolder(0)));
        EXPECT_THAT(takeErrors(), testing::Contains(testing::AllOf(testing::HasSubstr(file + ": named by"),
                                                                   testing::HasSubstr(why))));
    }
}

// Each file is within its own bounds, and the machine as a whole makes more than one may: it is refused in one line
// that names the total and the file that adds the most.
TEST_F(DownloadsTest, AMachineThatMakesMoreThanOneMayIsNotInstalled) {
    const std::string grid = files().read("levels/level0/gfx/HD/GridLayer.csb").value();
    // Parses the shipped layout anew at each call, so what one case adds does not stay for the
    // next.
    const auto gridWith = [&](std::size_t count, const engine::Value& child) {
        engine::Value layout = engine::parseJsonValue(grid).value();
        for (std::size_t added = 0; added < count; ++added)
            layout.map()["root"].map()["children"].list().push_back(child);
        return engine::toJson(layout);
    };
    // Three pictures of one colour, each at the bound of a machine's picture.
    engine::Bitmap oneColour(4096, 4096);
    const std::string bigPath = dataFolder() + "big.png";
    ASSERT_TRUE(engine::savePng(oneColour, bigPath));
    const std::string big = files().read(bigPath).value();
    engine::Value pictures = engine::parseJsonValue(grid).value();
    for (const std::string name : {"big0.png", "big1.png", "big2.png"})
        pictures.map()["root"].map()["children"].list().push_back(
            engine::ValueMap{{"type", "sprite"}, {"image", name}});
    const std::string sparks = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
        <key>image</key><string>big0.png</string><key>particleLifespan</key><real>1</real>
        <key>maxParticles</key><integer>5000</integer></dict></plist>)";

    // 4000 nodes are under the 5000 that one layout may have, and ten emitters of 5000 particles
    // make 50000. In each case it is the sum over the machine that goes too far.
    const std::tuple<Entries, std::string, std::string> cases[] = {
        {{{"GridLayer.csb", engine::toJson(pictures)}, {"big0.png", big}, {"big1.png", big}, {"big2.png", big}},
         "its pictures' decoded bytes come to",
         "big"},
        {{{"GridLayer.csb", gridWith(4'000, engine::ValueMap{})}}, "its nodes come to", "GridLayer.csb adds the most"},
        {{{"GridLayer.csb", gridWith(10, engine::ValueMap{{"type", "particles"}, {"file", "Sparks.plist"}})},
          {"Sparks.plist", sparks},
          {"big0.png", big}},
         "its emitters' particles come to",
         "GridLayer.csb adds the most"},
    };
    for (const auto& [changed, total, largest] : cases) {
        SCOPED_TRACE(total);
        Entries entries = shippedPictures("HD");
        std::erase_if(entries, [&](const auto& entry) { return entry.first == "GridLayer.csb"; });
        std::ranges::copy(changed, std::back_inserter(entries));
        backend().setDownload("gfx_HD.zip", makeZip(entries));
        EXPECT_EQ(install(), false);
        EXPECT_EQ(engine::settings().contains("LEVEL_BUNDLE_VERSION_0"), false);
        // One line alone is expected, so the machine is refused for its total and not also for one
        // of its files.
        EXPECT_THAT(takeErrors(), testing::ElementsAre(
                                      testing::AllOf(testing::HasSubstr(total), testing::HasSubstr(largest),
                                                     testing::HasSubstr("past the"), testing::HasSubstr("not whole"))));
    }
    // The unchanged pictures install after the refusals, so nothing of those stands in the way,
    // and the shipped machine is within the totals.
    backend().setDownload("gfx_HD.zip", makeZip(shippedPictures("HD")));
    EXPECT_EQ(install(), true);
}

// The pay table is read as its screen reads it, within the bounds of one.
TEST_F(DownloadsTest, AMachineWhosePayTableHoldsMoreThanOneMayIsNotInstalled) {
    // Changes a fresh copy of the shipped table, so that each case differs from it in one place.
    const auto payTable = [&](const std::function<void(engine::Value&)>& change) {
        engine::Value texts = engine::parseJsonValue(kPayTable).value();
        change(texts);
        return engine::toJson(texts);
    };
    const auto copies = [](std::size_t count, const engine::Value& value) { return engine::ValueList(count, value); };
    // The first two lists have one more than their bounds, 41 examples and 61 bullets. The last
    // description takes up the whole allowance of text by itself, so the table is over it just
    // because the other texts count too.
    const std::pair<std::string, std::string> cases[] = {
        {payTable([&](engine::Value& texts) {
             texts.map()["Rules"].map()["Wining_Combination"].map()["Default"] =
                 copies(engine::bounds::kPayTableExamples + 1, engine::ValueList{1, 1, 1, 1, 1});
         }),
         "more than 40 examples"},
        {payTable([&](engine::Value& texts) {
             texts.map()["HowToPlay"].map()["BulletsText"] = copies(engine::bounds::kPayTableBullets + 1, "Spin.");
         }),
         "more than 60 bullets"},
        {payTable([&](engine::Value& texts) {
             texts.map()["Rules"].map()["Description"] = std::string(engine::bounds::kPayTableTextBytes, 'a');
         }),
         "bytes of text"},
    };
    for (const auto& [texts, why] : cases) {
        SCOPED_TRACE(why);
        Entries entries = common({});
        // The result is used without a check, which holds because common() adds this file to
        // whatever it is given.
        std::ranges::find(entries, "PayTable.json", &Entries::value_type::first)->second = texts;
        backend().setDownload("common.zip", makeZip(entries));
        EXPECT_EQ(install(), false);
        EXPECT_EQ(engine::settings().contains("LEVEL_BUNDLE_VERSION_0"), false);
        EXPECT_THAT(takeErrors(), testing::ElementsAre(
                                      testing::AllOf(testing::HasSubstr("PayTable.json: "), testing::HasSubstr(why))));
    }
}

// Files that each read, within their bounds, but that opening the machine would refuse: the check refuses them by the
// same rules, so that no machine is installed that then fails at every tap.
TEST_F(DownloadsTest, AMachineThatWouldNotOpenIsNotInstalled) {
    // Here the change gets the file's old bytes. A name that is not among the pictures changes
    // nothing, and the case then fails because the machine installs.
    const auto replacing = [](const std::string& name, const std::function<std::string(std::string)>& change) {
        Entries entries = shippedPictures("HD");
        for (auto& [entry, bytes] : entries) {
            if (entry == name)
                bytes = change(bytes);
        }
        return entries;
    };
    // Wraps an edit of the parsed layout as a change of the file's text, the form that replacing()
    // takes.
    const auto editedLayout = [](const std::function<void(engine::Value&)>& edit) {
        return [edit](const std::string& text) {
            engine::Value layout = engine::parseJsonValue(text).value();
            edit(layout);
            return engine::toJson(layout);
        };
    };
    // Gives a reference into the layout, so that an edit changes the layout itself. A name that is
    // not there throws, instead of letting a case pass with nothing edited.
    const auto child = [](engine::Value& layout, std::string_view name) -> engine::Value& {
        for (engine::Value& node : layout.map()["root"].map()["children"].list()) {
            if (node["name"].asString() == name)
                return node;
        }
        throw std::logic_error("no such node");
    };
    // Every frame cut from a picture as large as a picture may be: the symbols' cells would be taller than the reels.
    const auto vastSources = [](const std::string& sheet) {
        // The pattern stops at the first closing tag after each "source". A greedy one would
        // swallow all from the first frame to the last.
        return std::regex_replace(sheet, std::regex(R"(<key>source</key>\s*<array>[\s\S]*?</array>)"),
                                  "<key>source</key><array><integer>8192</integer><integer>8192</integer></array>");
    };
    // A JPEG's header, for a picture in four colour components.
    const std::string cmyk = "\xff\xd8\xff\xc0\x00\x14\x08\x00\x40\x00\x40\x04\x01\x11\x00\x02\x11\x00\x03\x11\x00"
                             "\x04\x11\x00\xff\xd9"s;
    const std::pair<Entries, std::string> cases[] = {
        {replacing("FruitParade.plist", vastSources), "taller than the reel"},
        {replacing("GridLayer.csb", editedLayout([&](engine::Value& layout) {
                       // Takes away the grid's last rectangle, the one for the fifth reel. The
                       // reels are counted from 0, so the error names number 4.
                       child(layout, "slotgrid").map()["children"].list().pop_back();
                   })),
         "\"reelRect4\" is missing"},
        {replacing("GridLayer.csb",
                   editedLayout([&](engine::Value& layout) { child(layout, "slotgrid").map()["name"] = "grid"; })),
         "no \"slotgrid\""},
        {replacing("GridLayer.csb",
                   editedLayout([&](engine::Value& layout) { child(layout, "cabinet").map()["type"] = "cabinet"; })),
         "unknown type 'cabinet'"},
        // Lights for four of the five reels.
        {replacing("GridLayer.csb", editedLayout([&](engine::Value& layout) {
                       child(layout, "LevelAnimationLayer")
                           .map()["children"]
                           .list()
                           .front()
                           .map()["children"]
                           .list()
                           .pop_back();
                   })),
         "\"Idle\" has no animation for reel 4"},
        // The idle reels would play the lights of a spinning one, which have no idle loop.
        {replacing("GridLayer.csb", editedLayout([&](engine::Value& layout) {
                       child(layout, "LevelAnimationLayer")
                           .map()["children"]
                           .list()
                           .front()
                           .map()["children"]
                           .list()
                           .front()
                           .map()["file"] = "ReelSpinLights.csb";
                   })),
         "\"Idle\" has no animation \"IdleAnimation\""},
        {replacing("fruit_win3.json", editedLayout([&](engine::Value& layout) {
                       // The layout names its own file as a child, so building it would not come
                       // to an end unless the loop is noticed.
                       layout.map()["root"].map()["children"].list().push_back(
                           engine::ValueMap{{"type", "layout"}, {"file", "fruit_win3.json"}});
                   })),
         "contains itself"},
        {replacing("fruit_background.png", [&](const std::string&) { return cmyk; }), "fruit_background.png"},
        // A skeleton is built with the frames of its own sheets: others are loaded later, if at all.
        {replacing("fruit_win3.atlas", [](const std::string&) { return R"({"sheets": []})"; }),
         "named by fruit_win3.json, is missing"},
    };
    for (const auto& [entries, error] : cases) {
        SCOPED_TRACE(error);
        backend().setDownload("gfx_HD.zip", makeZip(entries));
        EXPECT_EQ(install(), false);
        EXPECT_FALSE(engine::settings().contains("LEVEL_BUNDLE_VERSION_0"));
        // The one error must be the expected one. A second would mean that the edit broke more
        // than the case is about.
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(error)));
    }
    backend().setDownload("gfx_HD.zip", makeZip(shippedPictures("HD")));

    // Its free spins on four reels, where the scene builds the five of its paid game once.
    engine::Value definition = engine::parseJsonValue(kDefinition).value();
    // Row counts, win lines and weights are all cut to four reels, so that the free spins agree
    // with themselves. What remains to refuse is that they differ from the five of the paid game.
    definition.map()["RowCountsPerReel"].map()["FreeSpins"] = engine::ValueList{3, 3, 3, 3};
    definition.map()["Winlines"].map()["FreeSpins"] = engine::ValueList{engine::ValueList{1, 1, 1, 1}};
    for (engine::Value& tile : definition.map()["Tiles"].list()) {
        if (engine::Value& weights = tile.map()["Probability"].map()["FreeSpins"]; weights.isList())
            weights.list().pop_back();
    }
    backend().setDownload("common.zip", makeZip({{"LevelConfig.json", engine::toJson(definition)},
                                                 {"ZuruRavo.json", kCardGame},
                                                 {"LevelAssetsConfig.json", kLooks}}));
    EXPECT_EQ(install(), false);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("RowCountsPerReel.FreeSpins")));

    // A symbol of an id that no picture is drawn for.
    definition = engine::parseJsonValue(kDefinition).value();
    // The number becomes part of a picture's name, and the sheets have no 70_item.png. So the
    // pictures are checked against the definition, which comes in another archive.
    definition.map()["Tiles"].list().front().map()["ItemKey"] = 70;
    backend().setDownload("common.zip", makeZip({{"LevelConfig.json", engine::toJson(definition)},
                                                 {"ZuruRavo.json", kCardGame},
                                                 {"LevelAssetsConfig.json", kLooks}}));
    EXPECT_EQ(install(), false);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("70_item.png: named by LevelConfig.json")));
    // Both archives are good again, and the machine installs.
    serveCommon({});
    EXPECT_EQ(install(), true);
}

TEST_F(DownloadsTest, EveryShippedMachineIsWholeAtEveryResolution) {
    // Runs the check on the app's own folders, without a download: three machines at three
    // resolutions. It covers HDR as well, which the archives above do not.
    for (const int level : {0, 1, 2}) {
        const std::string folder =
            engine::folderOf(files().resolve(LevelFiles::shippedFolder(level) + "LevelConfig.json"));
        for (const std::string resolution : {"HDR", "HD", "SD"})
            EXPECT_TRUE(LevelBundleCheck(folder, resolution).isWhole()) << level << " " << resolution;
    }
}

TEST_F(DownloadsTest, AnInstalledMachineThatHasLostAFileSaysSoAndIsFetchedAgain) {
    ASSERT_EQ(install(), true);
    int damaged = 0;
    // Counts how often damage is told. At the end there must be one for each file: the repair and
    // the tap after it may not tell it again.
    const auto listening = engine::listen(kLevelBundleDamaged, 1, [&](int) { ++damaged; });
    const char* const damagedFiles[] = {"gfx/HD/FruitParade.png", "gfx/HD/fruit_win3.atlas", "LevelAssetsConfig.json",
                                        "ZuruRavo.json", "sfx/fruit-win.ogg"};
    for (const char* file : damagedFiles) {
        SCOPED_TRACE(file);
        const std::string path = LevelFiles::bundleFolder(0) + file;
        const std::string before = files().read(path).value();
        // A third of the file is left, so it is there but does not read. Looking for its name
        // alone would not find the damage.
        files().write(path, before.substr(0, before.size() / 3));
        std::optional<bool> needed;
        // The tap itself must notice the damage and answer true, that a download is needed. The
        // step further down lets it finish.
        Catalogue::openAndStartLevel(
            0, 0, nullptr, [&](int, bool download) { needed = download; }, nullptr);
        EXPECT_EQ(needed, true);
        EXPECT_FALSE(takeErrors().empty());
        step();
        EXPECT_EQ(files().read(path), before);
        // The version is the same before and after, so it could not have shown that the files were
        // damaged.
        EXPECT_EQ(LevelFiles::installedVersion(0), 4);
        // Whole again, it opens at once.
        Catalogue::openAndStartLevel(
            0, 0, nullptr, [&](int, bool download) { needed = download; }, nullptr);
        // The value was true from the tap before, so false also shows that the callback came
        // again.
        EXPECT_EQ(needed, false);
    }
    EXPECT_EQ(damaged, std::ssize(damagedFiles));
}

// A damaged folder may hold what cannot be copied, such as a pipe: the machine is fetched again without it.
TEST_F(DownloadsTest, AnInstalledMachineWithAPipeForAPictureIsFetchedAgainWhole) {
    ASSERT_EQ(install(), true);
    const std::string path = LevelFiles::bundleFolder(0) + "gfx/HD/FruitParade.png";
    const std::string before = files().read(path).value();
    files().removeFile(path);
    // Opening a pipe to read waits for someone to write to it. The check must see that this is no
    // plain file before it opens it, or the tap would hang.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(install(), true);
    EXPECT_FALSE(takeErrors().empty());
    // Asserted before the read, which would wait forever if the pipe were still there.
    ASSERT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(files().read(path), before);
    EXPECT_EQ(LevelFiles::installedVersion(0), 4);
}

// What a tap remembers of a whole machine lasts only while nothing that the check read or looked in has changed.
TEST_F(DownloadsTest, AWholeMachineIsCheckedAgainOnceWhatTheCheckReadHasChanged) {
    ASSERT_EQ(install(), true);
    const std::string gfx = LevelFiles::bundleFolder(0) + "gfx/HD/";
    const std::string picture = gfx + "FruitParade.png";
    const std::string layout = gfx + "GridLayer.csb";
    const std::string added = gfx + "FruitParade2.png";
    const std::string pictureBytes = files().read(picture).value();
    const std::string layoutBytes = files().read(layout).value();
    // The layout written again has the same bytes, and still the stamp may not hold: it does not
    // go by contents. The added file was not there for the check to read, so the folders it looked
    // in count as well.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a picture removed", [&] { files().removeFile(picture); }},
        {"a picture cut", [&] { files().write(picture, pictureBytes.substr(0, 16)); }},
        {"a layout written again as it was", [&] { files().write(layout, layoutBytes); }},
        {"a file added where the check looked", [&] { files().write(added, pictureBytes); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // A new check for each case, since a stamp belongs to the files as they were when it ran.
        // It must find the machine whole before the change is made.
        LevelBundleCheck check(LevelFiles::bundleFolder(0), "HD");
        ASSERT_TRUE(check.isWhole());
        make();
        // Compared as a string_view, because two plain pointers would be compared by address.
        EXPECT_EQ(check.stamp().holds(), change == std::string_view("nothing"));
        // Puts the folder back for the next case. The layout needs nothing, as it was written with
        // its own bytes.
        files().write(picture, pictureBytes);
        files().removeFile(added);
    }
}

TEST_F(DownloadsTest, AMachineInstalledAtAnotherResolutionFetchesThisOnesPictures) {
    ASSERT_EQ(install(), true);
    const std::string folder = LevelFiles::bundleFolder(0);

    // The new class's pictures fail: the machine keeps the ones it has, and still needs this class's.
    backend().setFault(backend::Fault::Missing, "gfx_SD.zip");
    // The version stays 4, so the resolution alone makes the bundle old.
    startWithVersion(4, "SD");
    EXPECT_TRUE(Catalogue::isLevelBundleUpdateNeeded(0));
    EXPECT_TRUE(files().exists(folder + "gfx/HD/GridLayer.csb"));
    // The record tells what the folder holds, not what was asked for, or the failed update would
    // pass for done.
    EXPECT_EQ(LevelFiles::bundleResolution(0, "SD").recorded(), "HD");
    backend().clearFaults();

    // The update starts by itself, as for a new version.
    startWithVersion(4, "SD");
    EXPECT_TRUE(LevelFiles::bundleResolution(0, "SD").isCurrent());
    EXPECT_FALSE(Catalogue::isLevelBundleMissingOrOld(0));
    EXPECT_TRUE(files().exists(folder + "gfx/SD/GridLayer.csb"));
    // The pictures of the old class go once the new ones are in, while the files that both classes
    // share stay.
    EXPECT_FALSE(files().directoryExists(folder + "gfx/HD/"));
    EXPECT_EQ(installed("deep/common.txt"), "common");
}

// What an earlier game installed records no class: only a folder with this class's pictures alone is taken as one.
TEST_F(DownloadsTest, AnEarlierInstallIsTakenAsItsResolutionOnlyWhenItHoldsThatOneAlone) {
    ASSERT_EQ(install(), true);
    const std::string folder = LevelFiles::bundleFolder(0);
    const std::string other = folder + "gfx/SD/";
    // The contents do not matter here: a second folder of pictures is enough to leave it open
    // which class was installed.
    files().copyDirectory(folder + "gfx/HD/", other);
    for (const bool hasOther : {true, false}) {
        SCOPED_TRACE(hasOther);
        if (!hasOther)
            files().removeDirectory(other);
        // Without this record the folder looks like one from an earlier game, and the catalogue
        // has to judge by what it finds.
        engine::settings().erase("LEVEL_BUNDLE_RESOLUTION_0");
        const std::size_t requests = backend().requests("gfx_HD.zip").size();
        startWithVersion(4);
        // With both folders the pictures are fetched once more. With HD alone the install is taken
        // as it is, and the number of requests stays the same.
        EXPECT_EQ(backend().requests("gfx_HD.zip").size(), requests + (hasOther ? 1 : 0));
        EXPECT_TRUE(LevelFiles::bundleResolution(0, "HD").isCurrent());
        EXPECT_FALSE(files().directoryExists(other));
    }
}

TEST_F(DownloadsTest, AButtonFetchedAtAnotherResolutionIsShippedUntilThisOnesArrives) {
    // Each card's contents are the name of its class, so reading the file tells which one was
    // fetched.
    for (const std::string resolution : {"HD", "SD"})
        backend().setDownload("card_" + resolution + ".png", resolution);
    const auto startAt = [&](const std::string& resolution) {
        start(fmt::format(R"([{{"level": 0, "updatedAt": "a", {}, {}}}])", link("LevelButton_HD", "card_HD.png"),
                          link("LevelButton_SD", "card_SD.png")),
              resolution);
    };
    startAt("HD");
    EXPECT_EQ(files().read(Catalogue::getLevelButtonImagePath(0)), "HD");

    backend().setFault(backend::Fault::Missing, "card_SD.png");
    startAt("SD");
    // The HD card is still there from the first start, but must not stand in for the SD one: the
    // shipped picture of the right class does.
    EXPECT_EQ(Catalogue::getLevelButtonImagePath(0), "levels/level0/gfx/SD/level_button.png");
    backend().clearFaults();
    // updatedAt has been "a" all along, so the card is fetched because the one on disk belongs to
    // another class.
    startAt("SD");
    EXPECT_EQ(files().read(Catalogue::getLevelButtonImagePath(0)), "SD");
}

} // namespace
} // namespace zx
