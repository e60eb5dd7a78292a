#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zx {

// The headline figures of one run: all that a report of many runs reads.
struct RunFigures {
    std::int64_t spins = 0;
    std::int64_t stars = 0;
    double returnToPlayer = 0.0;
    double winFromSpecialGameModes = 0.0;
    double winFrequency = 0.0;
};

// Plays runs side by side in worker processes, each a copy of this one, since the game's engine keeps its state in
// singletons. Which worker plays a run changes nothing, as long as a run's result depends on its number alone.
class WorkerPool {
public:
    // Plays run `run`, telling `onProgress` how far through it is, from 0 to 1; nothing when it failed, which it logs.
    using PlayRun =
        std::function<std::optional<RunFigures>(std::int64_t run, const std::function<void(double)>& onProgress)>;

    // The cores that this process may use.
    static int countCores();

    // Runs 0 to `runs` - 1, here when there is only one worker. The figures come in the order of the runs; nothing when
    // any run failed. `onProgress` hears the share of all the runs that is played, from 0 to 1.
    static std::optional<std::vector<RunFigures>> play(std::int64_t runs, int workers, const PlayRun& playRun,
                                                       const std::function<void(double)>& onProgress);
};

} // namespace zx
