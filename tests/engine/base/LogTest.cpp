#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

class LogFile : public testing_support::EngineTest {
protected:
    ~LogFile() override { log::setFile({}, 0); }

    std::string read(const std::string& name) const { return files().read(dataFolder() + name).value_or(""); }
};

TEST_F(LogFile, KeepsTheNewestLinesWithinTwiceItsBound) {
    constexpr std::size_t kBound = 10'000;
    log::setFile(dataFolder() + "game.log", kBound);
    for (int line = 0; line < 2'000; ++line)
        log::warning("line {} {}", line, std::string(50, 'x'));
    EXPECT_LE(read("game.log").size(), kBound);
    EXPECT_LE(read("game.1.log").size(), kBound);
    EXPECT_THAT(read("game.log"), HasSubstr(" warning: line 1999 x"));

    log::setFile({}, 0);
    log::warning("after the end");
    EXPECT_THAT(read("game.log"), Not(HasSubstr("after the end")));
}

TEST_F(LogFile, OneThatCannotBeOpenedIsAWarningAndTheLogGoesOn) {
    writeFile("plain", "a file, not a folder");
    log::setFile(dataFolder() + "plain/game.log", 1'000);
    log::error("still told");
    EXPECT_THAT(takeErrors(), testing::ElementsAre("still told"));
}

} // namespace
} // namespace engine
