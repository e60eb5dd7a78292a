#include "engine/base/Log.h"

#include "engine/base/Object.h"

#include <cstdlib>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

spdlog::level::level_enum toSpdlog(Level level) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels.at(static_cast<std::size_t>(level));
}

constexpr const char* kFilePattern = "%Y-%m-%d %H:%M:%S %l: %v";
constexpr std::string_view kEllipsis = "\u2026";

// At most `most` bytes of the text, and an ellipsis when that is not all of it.
std::string shortened(std::string_view text, std::size_t most) {
    if (text.size() <= most)
        return std::string(text);
    std::size_t kept = most - kEllipsis.size();
    // A UTF-8 character's continuation bytes are 10xxxxxx.
    while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80)
        --kept;
    return fmt::format("{}{}", text.substr(0, kept), kEllipsis);
}

struct Log {
    Log() {
        const char* wanted = std::getenv("ZUNOVEXA_LOG");
        logger.set_level(wanted ? spdlog::level::from_str(wanted) : spdlog::level::warn);
        sinks->add_sink(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%^%l%$: %v");
        // What a crash leaves in the file is what it is for.
        logger.flush_on(spdlog::level::trace);
    }

    // Its list of sinks may change while other threads log.
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    spdlog::logger logger{"zunovexa", sinks};
    std::shared_ptr<spdlog::sinks::sink> file;
    std::mutex observerMutex;
    std::function<void(std::string_view)> errorObserver;
};

} // namespace

void write(Level level, fmt::string_view format, fmt::format_args arguments) {
    Log& log = immortal<Log>();
    if (level != Level::Error && !log.logger.should_log(toSpdlog(level)))
        return;
    // The last guard of the file's bound, against a line that quotes too much.
    const std::string message = shortened(fmt::vformat(format, arguments), kLineBytes);
    log.logger.log(toSpdlog(level), spdlog::string_view_t(message));
    if (level == Level::Error) {
        const std::scoped_lock lock(log.observerMutex);
        invokeCopy(log.errorObserver, message);
    }
}

std::string excerpt(std::string_view text) {
    return shortened(text, kQuotedBytes);
}

void setThreshold(Level level) {
    immortal<Log>().logger.set_level(toSpdlog(level));
}

void setFile(const std::string& path, std::size_t largestBytes) {
    Log& log = immortal<Log>();
    if (log.file)
        log.sinks->remove_sink(std::exchange(log.file, nullptr));
    if (path.empty())
        return;
    try {
        log.file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, largestBytes, 1);
    } catch (const spdlog::spdlog_ex& failure) {
        warning("the log cannot be kept in {}: {}", path, failure.what());
        return;
    }
    log.file->set_pattern(kFilePattern);
    log.sinks->add_sink(log.file);
}

void setErrorObserver(std::function<void(std::string_view)> observer) {
    Log& log = immortal<Log>();
    const std::scoped_lock lock(log.observerMutex);
    log.errorObserver = std::move(observer);
}

} // namespace engine::log
