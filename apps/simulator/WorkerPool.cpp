/*
 * Plays numbered runs in forked processes and collects their figures in the order of the runs.
 * Workers take run numbers from a counter in shared memory and report progress and results through
 * a pipe each, while the pool polls the pipes and passes on the overall progress. The end of a
 * pipe tells the pool to reap that worker, and one failure stops them all and gives no result. The
 * counter must exist before the fork, and without workers the runs are played in the calling
 * process.
 */
#include "WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <memory>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zx {
namespace {

constexpr int kFailure = 1;

// What a worker tells the pool. Each is one write, which a pipe keeps whole.
struct Message {
    std::int64_t run = 0;
    double progress = 0.0; // through that run
    bool isFinished = false;
    RunFigures figures;
};
// The struct travels as raw bytes, so its members must be plain values: a pointer would mean
// nothing in the other process.
static_assert(sizeof(Message) <= PIPE_BUF);

// A signal may interrupt the write before anything is sent, so it is tried again.
bool writeMessage(int fd, const Message& message) {
    ssize_t written = -1;
    do
        written = write(fd, &message, sizeof message);
    while (written < 0 && errno == EINTR);
    return written == sizeof message;
}

// False at the end of the pipe.
bool readMessage(int fd, Message& message) {
    auto* bytes = reinterpret_cast<char*>(&message);
    std::size_t got = 0;
    // A read may return less than asked for, so the parts are gathered until the message is whole.
    // An error, or an end in the middle of a message, gives false too.
    while (got < sizeof message) {
        const ssize_t read = ::read(fd, bytes + got, sizeof message - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        got += static_cast<std::size_t>(read);
    }
    return true;
}

// The number of the next run to be played, in memory that all the workers share.
class RunCounter {
public:
    // The mapping is shared, so after a fork the workers count in the same memory; ordinary memory
    // would give each its own copy and every run would be played several times.
    RunCounter() : m_memory(mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (isValid())
            std::construct_at(static_cast<Counter*>(m_memory), 0);
    }
    RunCounter(const RunCounter&) = delete;
    RunCounter& operator=(const RunCounter&) = delete;
    ~RunCounter() {
        if (isValid())
            munmap(m_memory, sizeof(Counter));
    }

    bool isValid() const { return m_memory != MAP_FAILED; }
    // The atomic step gives each number to one worker. With 10 runs and 4 workers, 0 to 9 are
    // played, and each worker then draws a number from 10 up and leaves.
    std::int64_t takeNext() { return static_cast<Counter*>(m_memory)->fetch_add(1); }

private:
    using Counter = std::atomic<std::int64_t>;
    static_assert(Counter::is_always_lock_free, "the workers share the counter without a lock");

    void* m_memory;
};

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    double progress = 0.0; // through its current run
};

// Leaves without the destructors and exit handlers of the pool's process, whose objects the worker only copied.
[[noreturn]] void work(int fd, RunCounter& next, std::int64_t runs, const WorkerPool::PlayRun& playRun) {
    int status = 0;
    for (std::int64_t run = next.takeNext(); run < runs && status == 0; run = next.takeNext()) {
        const auto figures =
            playRun(run, [&](double progress) { writeMessage(fd, {.run = run, .progress = progress}); });
        if (!figures || !writeMessage(fd, {.run = run, .progress = 1.0, .isFinished = true, .figures = *figures}))
            status = kFailure;
    }
    // _exit() does not flush the standard streams, so it is done by hand.
    std::fflush(nullptr);
    _exit(status);
}

std::optional<std::vector<RunFigures>> playHere(std::int64_t runs, const WorkerPool::PlayRun& playRun,
                                                const std::function<void(double)>& onProgress) {
    std::vector<RunFigures> figures;
    for (std::int64_t run = 0; run < runs; ++run) {
        // With 4 runs, half way through run 1 is (1 + 0.5) / 4 = 0.375.
        const auto played = playRun(run, [&](double progress) { onProgress((run + progress) / runs); });
        if (!played)
            return std::nullopt;
        figures.push_back(*played);
    }
    return figures;
}

std::vector<Worker> startWorkers(int count, RunCounter& next, std::int64_t runs, const WorkerPool::PlayRun& playRun) {
    // Text still in the buffers would be copied into each worker and printed again when it
    // flushes.
    std::fflush(nullptr);
    std::vector<Worker> workers;
    for (int started = 0; started < count; ++started) {
        int ends[2];
        // If a pipe or a fork fails, the workers already started are enough, since they share all
        // the runs through the counter.
        if (pipe(ends) != 0)
            break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            // The worker inherits the read ends of those started before it and has no use for
            // them.
            for (const Worker& other : workers)
                close(other.fd);
            work(ends[1], next, runs, playRun);
        }
        // The pool must give up its write end, or it would never see the pipe end when the worker
        // exits.
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            break;
        }
        workers.push_back({.pid = pid, .fd = ends[0]});
    }
    return workers;
}

// Reaps a worker whose pipe has ended; false when it failed.
bool finish(Worker& worker) {
    close(worker.fd);
    // A descriptor of -1 marks the worker as done, and play() no longer polls it.
    worker.fd = -1;
    worker.progress = 0.0;
    int status = 0;
    while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A worker killed by a signal has not exited normally and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// After a failure there is nothing left to wait for.
void stop(std::vector<Worker>& workers) {
    for (Worker& worker : workers) {
        if (worker.fd >= 0) {
            kill(worker.pid, SIGTERM);
            finish(worker);
        }
    }
}

} // namespace

int WorkerPool::countCores() {
    // Counts the cores this process may run on, which can be fewer than the machine has, and gives
    // 1 if that cannot be learned.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? std::max(1, CPU_COUNT(&cores)) : 1;
}

std::optional<std::vector<RunFigures>> WorkerPool::play(std::int64_t runs, int workers, const PlayRun& playRun,
                                                        const std::function<void(double)>& onProgress) {
    RunCounter next;
    std::vector<Worker> pool;
    // No more workers than runs: 8 workers for 3 runs become 3.
    if (workers > 1 && runs > 1 && next.isValid())
        pool = startWorkers(static_cast<int>(std::min<std::int64_t>(workers, runs)), next, runs, playRun);
    if (pool.empty())
        return playHere(runs, playRun, onProgress);

    // Indexed by run, because runs finish in any order.
    std::vector<std::optional<RunFigures>> figures(runs);
    std::int64_t finishedRuns = 0;
    std::vector<pollfd> waiting;
    while (true) {
        waiting.clear();
        for (const Worker& worker : pool) {
            if (worker.fd >= 0)
                waiting.push_back({.fd = worker.fd, .events = POLLIN});
        }
        if (waiting.empty())
            break;
        // After an interrupted poll no entry has events, so nothing is read and the loop polls
        // again.
        if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR) {
            stop(pool);
            return std::nullopt;
        }

        bool hasFailed = false;
        for (Worker& worker : pool) {
            const auto ready = std::ranges::find(waiting, worker.fd, &pollfd::fd);
            if (worker.fd < 0 || ready == waiting.end() || ready->revents == 0)
                continue;
            Message message;
            // One message per worker and pass. If more are waiting in the pipe, the next poll
            // returns at once.
            if (!readMessage(worker.fd, message)) {
                hasFailed |= !finish(worker);
            } else if (message.run < 0 || message.run >= runs) {
                hasFailed = true;
            } else if (message.isFinished) {
                figures[message.run] = message.figures;
                ++finishedRuns;
                // The run now counts as a whole one in finishedRuns, so its share must go or it
                // would count twice.
                worker.progress = 0.0;
            } else {
                worker.progress = message.progress;
            }
        }
        if (hasFailed) {
            stop(pool);
            return std::nullopt;
        }

        // With 3 of 10 runs finished and two workers at 0.5 and 0.25, this gives 3.75 / 10 =
        // 0.375.
        double played = static_cast<double>(finishedRuns);
        for (const Worker& worker : pool)
            played += worker.progress;
        onProgress(played / static_cast<double>(runs));
    }

    // All the figures must have arrived before they are dereferenced below.
    if (finishedRuns != runs)
        return std::nullopt;
    std::vector<RunFigures> inOrder;
    for (const auto& run : figures)
        inOrder.push_back(*run);
    return inOrder;
}

} // namespace zx
