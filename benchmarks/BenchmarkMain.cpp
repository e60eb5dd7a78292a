// The benchmarks' start. A benchmark during which an error is logged lacked a file or met bad data, so it measured
// something other than what it says: its figures are reported as that error instead, and the program fails, as it
// does when a benchmark gives up by itself.

#include "engine/base/Log.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <mutex>

namespace {

// The first error logged since it was last asked, from whatever thread logged it.
class LoggedErrors {
public:
    LoggedErrors() {
        engine::log::setErrorObserver([this](std::string_view message) {
            const std::scoped_lock lock(m_mutex);
            if (m_first.empty())
                m_first = message;
        });
    }
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;
    ~LoggedErrors() { engine::log::setErrorObserver({}); }

    std::string take() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_first, {});
    }

private:
    std::mutex m_mutex;
    std::string m_first;
};

// Shows the runs as the chosen format would, each benchmark's runs after that benchmark has run.
class FailingReporter final : public benchmark::BenchmarkReporter {
public:
    explicit FailingReporter(benchmark::BenchmarkReporter& shown) : m_shown(shown) {}

    bool ReportContext(const Context& context) override {
        m_shown.SetOutputStream(&GetOutputStream());
        m_shown.SetErrorStream(&GetErrorStream());
        return m_shown.ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> checked = runs;
        const std::string error = m_errors.take();
        for (Run& run : checked) {
            if (!error.empty() && !run.error_occurred) {
                run.error_occurred = true;
                run.error_message = "it logged an error: " + error;
            }
            m_hasFailed = m_hasFailed || run.error_occurred;
        }
        m_shown.ReportRuns(checked);
    }

    void Finalize() override { m_shown.Finalize(); }

    bool hasFailed() const { return m_hasFailed; }

private:
    benchmark::BenchmarkReporter& m_shown;
    LoggedErrors m_errors;
    bool m_hasFailed = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    // The library keeps the reporter of the format that the command line chose.
    FailingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
