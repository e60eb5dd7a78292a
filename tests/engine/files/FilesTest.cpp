/*
 * Checks the file layer from end to end: lenient values, JSON and property lists, search paths,
 * zip archives and the settings store. Most tests write a real file into a data folder, damage it
 * or limit its room, then read it back and compare both the result and the logged errors.
 * takeErrors is expected to hold exactly the errors of the steps before it, so where it is called
 * matters.
 */
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/PropertyList.h"
#include "engine/files/ReadBounds.h"
#include "engine/files/Settings.h"
#include "engine/files/ZipArchive.h"
#include "support/BackendTest.h"

#include <csignal>
#include <sys/resource.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Files = testing_support::BackendTest;

// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process; ignored, it lets the oversized write fail with
        // an error code that the tested code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_normal);
        // Just the soft limit drops to 8 bytes. An ordinary process may not raise a lowered hard
        // limit, and the destructor could then not restore the old state.
        const rlimit tiny{8, m_normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_normal); }

private:
    rlimit m_normal{};
};

TEST(Value, ReadsLenientlyAcrossKinds) {
    // The columns are the value, then what asInt64, asDouble, asBool and asString give. The text
    // 9007199254740993 is 2^53 + 1, so it stays exact as a whole number but rounds to ...992 as a
    // double; 1e30 is held at INT64_MAX.
    const std::tuple<Value, std::int64_t, double, bool, std::string> cases[]{
        {{}, 0, 0, false, ""},
        {"", 0, 0, false, ""},
        {"false", 0, 0, false, "false"},
        {"nan", 0, 0, true, "nan"},
        {" +12.75 coins", 12, 12.75, true, " +12.75 coins"},
        {"9007199254740993", 9007199254740993, 9007199254740992.0, true, "9007199254740993"},
        {-2.5, -2, -2.5, true, "-2.5"},
        {1e30, INT64_MAX, 1e30, true, "1e+30"},
        {true, 1, 1, true, "true"},
        {ValueList{1}, 0, 0, false, ""},
    };
    for (const auto& [value, whole, real, flag, text] : cases)
        EXPECT_EQ(std::tuple(value.asInt64(), value.asDouble(), value.asBool(), value.asString()),
                  std::tuple(whole, real, flag, text));
    // A value below the range stops at its edge instead of wrapping round.
    EXPECT_EQ(Value(-5e9).asInt(), INT32_MIN);
}

TEST(JsonValue, KeepsKindsAndRefusesWhatIsNotJson) {
    const std::string text = R"({"a":[1,9007199254740993,0.30000000000000004,null,true],"b":"\"é\n"})";
    const Value value = parseJsonValue(text).value();
    // The second number would compare unequal if it had passed through a double, and null becomes
    // the empty Value.
    EXPECT_EQ(value["a"], Value(ValueList{1, std::int64_t{9'007'199'254'740'993}, 0.1 + 0.2, {}, true}));
    EXPECT_EQ(toJson(value), text);
    // Nothing, a cut text, a text with a tail, and brackets nested deep enough to exhaust the
    // stack of a parser that recursed without a limit.
    for (const std::string& bad : {std::string(), text.substr(0, 20), text + "x", std::string(100'000, '[')})
        EXPECT_FALSE(parseJsonValue(bad));
}

TEST_F(Files, TheFirstSearchPathWinsAndChangesAreSeen) {
    files().setResourceRoot(dataFolder());
    writeFile("a.txt", "root");
    writeFile("one/a.txt", "one");
    // One path is absolute and lacks its slash, the other is relative to the resource root. The
    // folder "two" has no a.txt yet, so the lookup falls through to "one".
    files().setSearchPaths({dataFolder() + "two", "one/"});
    EXPECT_EQ(files().read("a.txt"), "one");
    writeFile("two/a.txt", "two");
    // The new file is found although the same name was resolved to another place just before, so
    // an earlier answer must not outlive a write.
    EXPECT_EQ(files().read("a.txt"), "two");
    files().setSearchPaths({});
    EXPECT_EQ(files().read("a.txt"), "root");
    // A folder's name reads as nothing, not as an empty file.
    EXPECT_FALSE(files().read("one"));
}

TEST_F(Files, AFailedWriteIsOneErrorAndKeepsTheOldFile) {
    const std::string path = writeFile("save.txt", "old");
    // The parent of this path is a file, so no folder can be made there.
    EXPECT_FALSE(files().write(path + "/below a file", "new"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("below a file")));
    {
        const FullDisk full;
        // These 27 bytes exceed the 8 that FullDisk allows. The old text can survive this just if
        // the target is not cut short before the new content is complete.
        EXPECT_FALSE(files().write(path, "more than there is room for"));
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("save.txt")));
    EXPECT_EQ(files().read(path), "old");
}

TEST_F(Files, APropertyListComesBackExactlyOrNotAtAll) {
    // Reals that need all their digits, a whole-valued real, markup characters in a key, an empty
    // key, outer spaces and a newline, and empty containers are all easily lost in XML.
    const Value root = ValueMap{{"reals", ValueList{0.1 + 0.2, 1799841600.123456, -1e-300, 5e9}},
                                {"<&>", ValueMap{{"", " a <b> & é\n"}, {"empty", ""}}},
                                {"int", -7},
                                {"none", ValueList()},
                                {"flag", false}};
    const std::string path = dataFolder() + "sub/a.plist";
    ASSERT_TRUE(writePropertyList(path, root));
    EXPECT_EQ(readPropertyList(path), root);

    const std::string text = files().read(path).value();
    // The longest prefix tried lacks the last three characters, so the closing tag is broken in
    // each of them, and a partial document must not pass for a whole one.
    for (std::size_t length = 0; length + 2 < text.size(); ++length)
        ASSERT_TRUE(parsePropertyList(text.substr(0, length)).isEmpty()) << length;
    EXPECT_TRUE(readPropertyList(writeFile("b.plist", "<plist><dict><key>a</key></array></plist>")).isEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("b.plist")));
}

// A document of that many values, nested that deep (an innermost list of zeros or trues, each on a line of its own),
// and padded to that many bytes, as JSON or as a property list.
std::string document(bool json, std::size_t values, std::size_t depth, std::size_t bytes = 0) {
    std::string text = json ? "" : "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n";
    for (std::size_t level = 0; level < depth; ++level)
        text += json ? "[" : "<array>";
    // The lists count as values too, hence the start at depth: 3 values at depth 1 are one list
    // and two leaves.
    for (std::size_t zero = depth; zero < values; ++zero)
        text += json ? (zero > depth ? ",\n0" : "\n0") : "\n<true/>";
    for (std::size_t level = 0; level < depth; ++level)
        text += json ? "]" : "</array>";
    text += json ? "" : "\n</plist>\n";
    // Taking the larger size means that padding can add spaces but not cut the document.
    text.resize(std::max(text.size(), bytes), ' ');
    return text;
}

// Each document reader refuses what passes a bound before it makes anything of it, and says where.
TEST_F(Files, ADocumentPastItsBoundsIsRefusedWithTheLineWhereItPassedThem) {
    using namespace bounds;
    // The first row sits exactly on all three bounds and must be read; each other row passes one
    // bound by the least amount. An empty fault marks the row that succeeds.
    const struct {
        const char* name;
        std::size_t values, depth, bytes;
        const char* fault;
    } cases[]{
        {"at every bound", kDocumentValues, kDocumentDepth, kDocumentBytes, ""},
        {"a value more", kDocumentValues + 1, 1, 0, "more than 250000 values"},
        {"a level deeper", kDocumentDepth + 2, kDocumentDepth + 1, 0, "nested more than 128 deep"},
        {"a byte more", 3, 1, kDocumentBytes + 1, "4194305 bytes, more than the 4194304"},
    };
    for (const bool json : {true, false}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(fmt::format("{} {}", json ? "JSON" : "property list", row.name));
            const std::string text = document(json, row.values, row.depth, row.bytes);
            std::string fault;
            // parsePropertyList reports refusal by an empty value, parseJsonValue by an empty
            // optional.
            const bool read =
                json ? parseJsonValue(text, &fault).has_value() : !parsePropertyList(text, &fault).isEmpty();
            EXPECT_EQ(read, *row.fault == '\0');
            EXPECT_THAT(fault, HasSubstr(row.fault));
        }
    }
    // Where: the value past the bound is on the line after the opening ones, the first that follows them.
    std::string fault;
    EXPECT_FALSE(parseJsonValue(document(true, kDocumentValues + 1, 1), &fault));
    EXPECT_EQ(fault, "line 250001: more than 250000 values");
    EXPECT_TRUE(parsePropertyList(document(false, kDocumentValues + 1, 1), &fault).isEmpty());
    EXPECT_EQ(fault, "line 250003: more than 250000 values");
}

// A file larger than a document may be is refused without being read, in one line that names it.
TEST_F(Files, ADocumentFileLargerThanTheBoundIsNotRead) {
    const std::string large = writeFile("large.json", document(true, 3, 1, bounds::kDocumentBytes + 1));
    const std::string list = writeFile("large.plist", document(false, 3, 1, bounds::kDocumentBytes + 1));
    std::string fault;
    // loadJsonValue hands its fault to the caller and logs nothing, while the two read functions
    // log theirs; three refusals therefore leave two errors.
    EXPECT_FALSE(loadJsonValue(large, fault));
    EXPECT_EQ(fault, "more than the 4194304 bytes of a document");
    EXPECT_FALSE(readJsonValue(large));
    EXPECT_TRUE(readPropertyList(list).isEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("large.json: more than"), HasSubstr("large.plist: more than")));
}

TEST_F(Files, AZipTellsDamageAndExcessFromItsEnd) {
    using enum ZipArchive::Result;
    const auto results = [](const std::string& bytes, std::size_t limit = 1 << 20) {
        ZipArchive archive(bytes, limit);
        ZipArchive::Entry entry;
        std::vector<ZipArchive::Result> seen;
        // Each entry is recorded by the result of reading its content, and the first result other
        // than Entry ends the walk.
        do {
            seen.push_back(archive.next(entry));
            if (seen.back() == Entry)
                seen.back() = archive.read([](std::string_view) { return true; });
        } while (seen.back() == Entry);
        return seen;
    };
    std::string zip = makeZip({{"z.txt", std::string(5000, 'z')}, {"a/", ""}, {"a/b.txt", "q7"}});
    EXPECT_THAT(results(zip), ElementsAre(Entry, Entry, Entry, End));
    // The limit covers the archive as a whole: 5000 + 0 + 2 bytes pass 5001 at the third entry,
    // small as it is.
    EXPECT_THAT(results(zip, 5001), ElementsAre(Entry, Entry, TooLarge));
    // A zip keeps its directory at the end, so a cut archive fails before its first entry.
    EXPECT_THAT(results(zip.substr(0, zip.size() / 2)), ElementsAre(Damaged));
    EXPECT_THAT(results(""), ElementsAre(Damaged));
    // One changed content byte no longer matches the stored checksum; the entries before it still
    // read well.
    zip.at(zip.find("q7")) = 'x';
    EXPECT_THAT(results(zip), ElementsAre(Entry, Entry, Damaged));
}

TEST_F(Files, SettingsReachTheDiskAtTheFramesEnd) {
    const std::string path = dataFolder() + "settings.db";
    ASSERT_TRUE(settings().open(path));
    settings().setInt64("credits", INT64_MAX - 1);
    settings().setFloat("volume", 0.1f);
    settings().setString("it's", std::string("a\0b", 3));
    settings().setBool("gone", true);
    settings().flush();
    // The key was already flushed to disk, so its absence later proves that the step saved the
    // removal too.
    settings().erase("gone");
    step();

    // A second store on the same path sees what is on disk, not what the first holds in memory.
    Settings other;
    ASSERT_TRUE(other.open(path));
    EXPECT_EQ(other.getInt64("credits"), INT64_MAX - 1);
    EXPECT_EQ(other.getFloat("volume"), 0.1f);
    EXPECT_EQ(other.getString("it's"), std::string("a\0b", 3));
    EXPECT_EQ(other.getInt("gone", -1), -1);
}

TEST_F(Files, ADamagedSettingsStoreIsSetAsideAndNeverOverwritten) {
    const std::string path = dataFolder() + "settings.db";
    settings().open(path);
    for (int key = 0; key < 500; ++key)
        settings().setInt(fmt::format("key{}", key), key);
    // Closed first, so that the bytes read next are the complete store.
    settings().close();
    const std::string whole = files().read(path).value();

    // Half a store, then bytes that are no store at all. The second copy gets another suffix
    // because the first still occupies .damaged.
    for (const auto& [damaged, keptAs] :
         {std::pair(whole.substr(0, whole.size() / 2), ".damaged"), std::pair(std::string(5000, '?'), ".damaged2")}) {
        writeFile("settings.db", damaged);
        EXPECT_TRUE(settings().open(path));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged")));
        // Comparing inside EXPECT_TRUE keeps a failure from printing the binary contents.
        EXPECT_TRUE(files().read(path + keptAs) == damaged);
        settings().close();
    }
}

TEST_F(Files, SettingsThatCannotBeSavedAreKeptUntilTheyCan) {
    EXPECT_FALSE(settings().open(writeFile("file", "") + "/settings.db"));
    EXPECT_EQ(takeErrors().size(), 1u);

    const std::string path = dataFolder() + "settings.db";
    settings().open(path);
    {
        const FullDisk full;
        for (const char* key : {"a", "b"}) {
            settings().setInt(key, 1);
            step();
        }
    }
    // Two steps failed to save, yet the trouble is told once.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot save")));
    settings().open(path);
    // Each key was set to 1, so a sum of 2 shows that neither was lost.
    EXPECT_EQ(settings().getInt("a") + settings().getInt("b"), 2);
}

} // namespace
} // namespace engine
