/*
 * Writes more to the log than its file may hold and checks what is kept, how long texts are cut
 * and what happens if the file cannot be opened. The log goes to game.log with an older part in
 * game.1.log, each within the bound given to setFile. Errors are also collected for takeErrors,
 * while warnings are not.
 */
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

class LogFile : public testing_support::EngineTest {
protected:
    // The log file is a global setting, so it is switched off before the base class takes down the
    // rest of the test.
    ~LogFile() override { log::setFile({}, 0); }

    // A file that does not exist reads as empty.
    std::string read(const std::string& name) const { return files().read(dataFolder() + name).value_or(""); }
};

TEST_F(LogFile, KeepsTheNewestLinesWithinTwiceItsBound) {
    constexpr std::size_t kBound = 10'000;
    log::setFile(dataFolder() + "game.log", kBound);
    // At least 57 characters a line make over 114,000 bytes, far more than the 20,000 that both
    // files may hold together.
    for (int line = 0; line < 2'000; ++line)
        log::warning("line {} {}", line, std::string(50, 'x'));
    EXPECT_LE(read("game.log").size(), kBound);
    EXPECT_LE(read("game.1.log").size(), kBound);
    EXPECT_THAT(read("game.log"), HasSubstr(" warning: line 1999 x"));

    log::setFile({}, 0);
    log::warning("after the end");
    EXPECT_THAT(read("game.log"), Not(HasSubstr("after the end")));
}

// A grid that names a picture of megabytes is refused at every opening; each line quoting it must not fill the file.
TEST_F(LogFile, KeepsItsBoundWhateverOneLineHolds) {
    constexpr std::size_t kBound = 100'000;
    // A single line of full length has to fit, or the bound could not be kept.
    static_assert(kBound > log::kLineBytes);
    log::setFile(dataFolder() + "game.log", kBound);
    const std::string picture(std::size_t{3} << 20, 'p');
    for (int refusal = 0; refusal < 20; ++refusal)
        log::warning("{}: no such picture", picture);
    log::error("the last {}", picture);
    EXPECT_LE(read("game.log").size(), kBound);
    EXPECT_LE(read("game.1.log").size(), kBound);
    EXPECT_THAT(read("game.log"), HasSubstr("ppp\u2026"));
    const std::vector<std::string> errors = takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The mark that shows the cut counts towards the length of the line.
    EXPECT_EQ(errors[0].size(), log::kLineBytes);
}

TEST(LogExcerpt, KeepsAShortTextAndCutsALongOneBetweenCharacters) {
    const std::size_t most = log::kQuotedBytes;
    std::string accented;
    for (std::size_t count = 0; count < most; ++count)
        accented += "\u00e9";
    // The ellipsis takes three bytes. If most were 100, a text of 101 letters would keep 97 of
    // them and the mark; with two-byte letters, byte 97 would be half a character, so 96 are kept.
    const std::pair<std::string, std::string> cases[] = {
        {"coral_win1.json", "coral_win1.json"},
        {"", ""},
        {std::string(most, 'a'), std::string(most, 'a')},
        {std::string(most + 1, 'a'), std::string(most - 3, 'a') + "\u2026"},
        // Two bytes a character: the cut falls between two.
        {accented, accented.substr(0, most - 4) + "\u2026"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(log::excerpt(text), shown) << text.size();
}

TEST_F(LogFile, OneThatCannotBeOpenedIsAWarningAndTheLogGoesOn) {
    writeFile("plain", "a file, not a folder");
    // A plain file stands where the path needs a folder, so opening fails. Only the later message
    // is found among the errors.
    log::setFile(dataFolder() + "plain/game.log", 1'000);
    log::error("still told");
    EXPECT_THAT(takeErrors(), testing::ElementsAre("still told"));
}

} // namespace
} // namespace engine
