/*
 * Plays a script as a chain of child processes. The parent forks, and the child builds a
 * Playthrough and runs lines until the script or its own life ends. To go on, it writes the index
 * of the next line and its saved state as JSON to a pipe, which the parent reads and passes to the
 * next child. A child that hands over nothing ends the chain, and its success or failure is the
 * result.
 */
#include "Runner.h"

#include "Values.h"
#include "engine/files/JsonValue.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

using engine::Value;
using engine::ValueMap;

class TemporaryFolder {
public:
    TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "zunovexa-playtest-XXXXXX") {
        // mkdtemp() writes the final name over the X's, so m_path holds the real folder from here
        // on.
        if (!mkdtemp(m_path.data()))
            throw Failure("cannot create {}: {}", m_path, std::strerror(errno));
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void handOver(int pipe, const Playthrough& play, std::size_t nextLine) {
    const std::string json = engine::toJson(ValueMap{{"line", static_cast<int>(nextLine)}, {"saved", play.save()}});
    // Text still in the buffer would be lost when SIGKILL follows.
    std::fflush(stdout);
    if (write(pipe, json.data(), json.size()) != std::ssize(json))
        throw Failure("cannot hand over to the next process");
}

std::string readToEnd(int pipe) {
    // The end comes only when no process holds the write end open, so the caller must close its
    // own first.
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(pipe, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(count));
    return text;
}

bool isSkipped(Playthrough& play, const Script::Line& line) {
    return std::ranges::any_of(line.skippedOnceSet, [&](const std::string& name) {
        const auto found = play.remembered().find(name);
        // A name that is not remembered, or whose text is no number, does not skip the line.
        return found != play.remembered().end() && toNumber(found->second.asString()).value_or(0) > 0;
    });
}

// Plays from the inherited line to the script's end, or to the end of this life.
int live(const Script& script, const Options& options, const Value& inherited, int pipe) {
    auto next = static_cast<std::size_t>(inherited["line"].asInt());
    std::string_view place = "at the start";
    // Declared outside the try block, so that a game still running at a failure is there for
    // describeTree() to print.
    std::optional<Playthrough> play;
    try {
        play.emplace(options, inherited["saved"]);
        while (next < script.lines.size() && play->ending() == Playthrough::Ending::None) {
            const Script::Line& line = script.lines[next++];
            if (isSkipped(*play, line))
                continue;
            place = line.source;
            play->run(line.call);
            std::fflush(stdout);
        }
        // A killed game gets no quit(), so its state is handed over while it is still running. A
        // restart closes the game first and saves afterwards.
        if (play->ending() == Playthrough::Ending::Kill) {
            handOver(pipe, *play, next);
            std::raise(SIGKILL);
        }
        place = "at the end";
        play->quit();
        play->errors().checkNoneUnannounced();
        if (play->ending() == Playthrough::Ending::Restart)
            handOver(pipe, *play, next);
        else
            play->errors().checkExpectedCame();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "{}playtest failed (seed {}): {}\n  {}\n", describeTree(), options.seed, place,
                   failure.what());
        return EXIT_FAILURE;
    }
}

struct LifeResult {
    bool succeeded = false;
    // Nothing when the script is over.
    std::optional<Value> handedOver;
};

LifeResult liveInNewProcess(const Script& script, const Options& options, const Value& inherited) {
    std::array<int, 2> ends{};
    const pid_t child = pipe2(ends.data(), O_CLOEXEC) == 0 ? fork() : -1;
    if (child < 0)
        throw Failure("cannot start a process: {}", std::strerror(errno));
    const auto [readEnd, writeEnd] = ends;
    if (child == 0) {
        // The child dies with its parent, and is not left playing alone.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // exit() does not unwind the stack copied from the parent, so the child leaves the
        // temporary folder in place for later lives.
        std::exit(live(script, options, inherited, writeEnd));
    }

    close(writeEnd);
    // Read before waiting: a child whose text overfills the pipe blocks until someone reads, and
    // would never exit.
    std::optional<Value> handedOver = engine::parseJsonValue(readToEnd(readEnd));
    close(readEnd);
    int status = 0;
    waitpid(child, &status, 0);
    // SIGKILL counts as planned only if the state arrived first.
    const bool wasKilledOnPurpose = handedOver && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (WIFSIGNALED(status) && !wasKilledOnPurpose)
        fmt::print(stderr, "playtest failed (seed {}): {}\n", options.seed, strsignal(WTERMSIG(status)));
    return {status == 0 || wasKilledOnPurpose, std::move(handedOver)};
}

} // namespace

int runScript(const Script& script, Options options) {
    // Lives in this frame, so the processes of one run share the folder, and it goes after the
    // last of them.
    std::optional<TemporaryFolder> temporary;
    if (options.host.dataFolder.empty())
        options.host.dataFolder = temporary.emplace().path();

    // A made-up success with an empty value gets the loop to start the first process.
    LifeResult last{true, Value()};
    while (last.succeeded && last.handedOver)
        last = liveInNewProcess(script, options, *last.handedOver);
    return last.succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace playtest
