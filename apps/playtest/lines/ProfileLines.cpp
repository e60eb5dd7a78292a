// Measuring the running game, for the benchmarks. The figures mean something only in the release build.

#include "Playthrough.h"
#include "engine/graph/Stage.h"
#include "engine/render/Window.h"

#include <chrono>
#include <fstream>
#include <unistd.h>

namespace playtest {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long residentMegabytes() {
    long pages = 0;
    // The first figure in statm is the total size and the second the resident pages; reading twice
    // into one variable keeps the second.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // The product is taken before the shift, which turns bytes into megabytes: 25600 pages of 4096
    // bytes give 100. If the file cannot be read, the result is 0.
    return pages * sysconf(_SC_PAGESIZE) >> 20;
}

// One instance, reached through immortal, is shared by the lines below: "profile" resets it,
// profileFrame fills it and the reports read it.
struct Profile {
    std::vector<double> milliseconds;
    int mostDrawCalls = 0;
    Clock::time_point start;
};

// Our own share of a frame is its step and the building of its batches. What the driver does with them is kept small
// by a tiny picture.
void profileFrame(Playthrough& play, const std::function<void()>& step) {
    Profile& profile = immortal<Profile>();
    Renderer& renderer = play.window().renderer();
    const Clock::time_point start = Clock::now();
    // The wrapper stands in for the plain step, so it must call it exactly once, or the game would
    // stand still or run double.
    step();
    renderer.paintBitmap({16, 9}, stage().visibleSize(), [&] { stage().render(renderer); });
    profile.milliseconds.push_back(millisecondsSince(start));
    profile.mostDrawCalls = std::max(profile.mostDrawCalls, renderer.drawCalls());
}

void beginProfile(Playthrough& play, const Arguments&) {
    // Called for its effect alone, and before the start is taken, so that its cost does not count
    // in "report time".
    play.window();
    textures().setDecodesAhead(true);
    // Replaces the whole profile, so samples from an earlier "profile" do not mix with the new
    // ones.
    immortal<Profile>() = {.start = Clock::now()};
    play.wrapSteps([&play](const auto& step) { profileFrame(play, step); });
}

void reportFrames(Playthrough& play, const Arguments& args) {
    // Unwrapped first, so later frames are not measured even when the check below fails the line.
    play.wrapSteps({});
    Profile& profile = immortal<Profile>();
    std::vector<double>& times = profile.milliseconds;
    if (times.empty())
        throw Failure("no frame was profiled");
    std::ranges::sort(times);
    // Sorting makes the indices percentiles: of 200 frames, the median is entry 100 and the 99th
    // percentile entry 198. The division rounds down, so the index stays below the size even for a
    // single frame.
    fmt::print("{:<28} median {:.2f} ms, 99th percentile {:.2f} ms, at most {} draw calls, {} MB ({} frames)\n",
               args[0], times[times.size() / 2], times[times.size() * 99 / 100], profile.mostDrawCalls,
               residentMegabytes(), times.size());
}

void reportTime(Playthrough& play, const Arguments& args) {
    play.wrapSteps({});
    // Counts all the time since "profile", not only that spent in frames, so it works even if no
    // frame was taken.
    fmt::print("{:<28} {:.0f} ms\n", args[0], millisecondsSince(immortal<Profile>().start));
}

// Uses nothing from the profile, so it can stand anywhere in a script and leaves a running
// measurement alone.
void reportMemory(Playthrough&, const Arguments& args) {
    fmt::print("{:<28} {} nodes, {} MB\n", args[0], Node::liveCount(), residentMegabytes());
}

const Commands commands{
    {"profile", beginProfile},
    {"report frames TITLE", reportFrames},
    {"report time TITLE", reportTime},
    {"report memory TITLE", reportMemory},
};

} // namespace
} // namespace playtest
