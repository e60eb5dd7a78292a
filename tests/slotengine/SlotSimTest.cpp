/*
 * Starts the simulator program as a child process and judges it by its exit status, its two output
 * streams and the file that it writes. run() sends the streams to the files out and err in the
 * test's data folder, and read() fetches them; the next run() overwrites both, so what must be
 * compared later is saved first. Status 0 means a finished report, 1 a definition or simulation
 * that failed, and 2 arguments that were refused.
 */
#include "MachineTest.h"

#include "engine/files/FileSystem.h"

#include <cstdlib>
#include <filesystem>

#ifndef EMULATOR
// A build can define a command to put in front of the program; by default the program is started
// directly.
#define EMULATOR ""
#endif

namespace zx {
namespace {

using namespace testing;

// Runs the real program, which is built beside the tests.
class SlotSimTest : public testing_support::EngineTest {
protected:
    SlotSimTest() { writeBonusGame(); }

    int run(const std::string& arguments) {
        // The link leads to the running test binary on Linux, so the program is found wherever the
        // build folder is.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("slot-sim");
        // Changing the folder first lets relative names such as first.txt resolve there. The
        // arguments are left unquoted so that the shell splits them.
        const int status = std::system(
            fmt::format("cd '{}' && {} '{}' {} >out 2>err", dataFolder(), EMULATOR, program.string(), arguments)
                .c_str());
        return WEXITSTATUS(status);
    }

    std::string read(const std::string& name) const { return engine::files().read(dataFolder() + name).value_or(""); }
};

TEST_F(SlotSimTest, RepeatsASeededReportOnStandardOutputAndInAFile) {
    ASSERT_EQ(run("--level 4 --spins 1000 --seed 7 --output first.txt"), 0);
    ASSERT_EQ(run("--level 4 --spins 1000 --seed 7"), 0);
    // The second run has replaced the first one's out, so this single comparison shows both that
    // the seed repeats the report and that the file holds the same text as standard output.
    EXPECT_THAT(read("out"), AllOf(Eq(read("first.txt")), HasSubstr("special game mode (ForgeSpins)")));

    ASSERT_EQ(run("--level 1 --to-zero --runs 3 --bet 500000 --seed 7"), 0);
    EXPECT_THAT(read("out"), HasSubstr("No of Simulations: 3"));
}

TEST_F(SlotSimTest, PlaysRunsSideBySideToTheReportOfOneAfterAnother) {
    ASSERT_EQ(run("--level 2 --runs 5 --spins 3000 --seed 7 -j 1"), 0);
    const std::string oneWorker = read("out");
    ASSERT_EQ(run("--level 2 --runs 5 --spins 3000 --seed 7 --jobs 3"), 0);
    // The report must not depend on which worker finishes first.
    EXPECT_EQ(read("out"), oneWorker);
    // Each run is a player of its own, not a copy of the first.
    EXPECT_THAT(oneWorker, AllOf(HasSubstr("No of Simulations: 5"), Not(HasSubstr("Standard Dev RTP: 0.00%"))));

    writeFile("Endless.json", Definition{.triggers = {trigger('.', "Free", "Scatter", kThreeOrMore)}}.text());
    EXPECT_EQ(run("--definition Endless.json --runs 4 --spins 10 --jobs 2"), 1);
    EXPECT_THAT(read("err"), HasSubstr("\"Free\" has not ended"));
    // One failed run spoils the whole batch: no partial report may reach standard output.
    EXPECT_EQ(read("out"), "");
}

TEST_F(SlotSimTest, TellsABrokenDefinitionFromBadArguments) {
    writeFile("Broken.json", Definition{.lines = "[1, 1, 1, 1, 3]"}.text());
    EXPECT_EQ(run("--definition Broken.json"), 1);
    EXPECT_THAT(read("err"), HasSubstr("Broken.json: Winlines.Default[0][4]"));
    writeFile("Negative.json", withPiece(Definition().text(), "'FreeSpinCount': 3", "'FreeSpinCount': -5"));
    EXPECT_EQ(run("--definition Negative.json"), 1);
    EXPECT_THAT(read("err"), HasSubstr("Negative.json: GameModes[1].Properties.FreeSpinCount: must be from 0"));

    // In turn: no machine chosen, two chosen at once, no spins, and no workers. Each must be
    // refused with a single line of error text.
    for (const char* arguments :
         {"", "--level 0 --definition Broken.json", "--level 0 --spins 0", "--level 0 --runs 2 --jobs 0"}) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        EXPECT_EQ(std::ranges::count(read("err"), '\n'), 1);
    }
}

// However many machines the catalogue ships, the help names them all, each plays, and the number after the last is
// refused. The spins are shared out, so that the test costs the same for any number of machines.
TEST_F(SlotSimTest, NamesTheGamesMachinesAndRefusesANumberBeyondThem) {
    constexpr int kSpinsForAll = 6000;
    std::vector<std::string> machines;
    for (const auto& [id, name] : shippedMachines())
        machines.push_back(fmt::format("{} {}", id, name));
    ASSERT_THAT(machines, Contains("0 Fruit Parade"));
    ASSERT_EQ(run("--help"), 0);
    EXPECT_THAT(read("out"), HasSubstr(fmt::format("One of the game's machines: {}\n", fmt::join(machines, ", "))));

    const auto count = static_cast<int>(machines.size());
    // The loop uses positions as level numbers, so the ids must run from 0 without gaps. With 5
    // machines each plays 1200 spins, and level 5 is refused as outside 0 to 4.
    for (int level = 0; level < count; ++level) {
        ASSERT_EQ(run(fmt::format("--level {} --spins {} --seed 7", level, kSpinsForAll / count)), 0) << read("err");
        EXPECT_THAT(read("out"), HasSubstr("Return to Player")) << machines[level];
    }
    EXPECT_EQ(run(fmt::format("--level {} --spins 1", count)), 2);
    EXPECT_THAT(read("err"), HasSubstr(fmt::format("--level: Value {} not in range 0 to {}", count, count - 1)));
}

} // namespace
} // namespace zx
