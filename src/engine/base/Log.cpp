#include "engine/base/Log.h"

#include "engine/base/Object.h"

#include <cstdlib>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

spdlog::level::level_enum toSpdlog(Level level) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels.at(static_cast<std::size_t>(level));
}

struct Log {
    Log() {
        const char* wanted = std::getenv("ZUNOVEXA_LOG");
        logger.set_level(wanted ? spdlog::level::from_str(wanted) : spdlog::level::warn);
        logger.set_pattern("%^%l%$: %v");
    }

    spdlog::logger logger{"zunovexa", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex observerMutex;
    std::function<void(std::string_view)> errorObserver;
};

} // namespace

void write(Level level, fmt::string_view format, fmt::format_args arguments) {
    Log& log = immortal<Log>();
    if (level != Level::Error && !log.logger.should_log(toSpdlog(level)))
        return;
    const std::string message = fmt::vformat(format, arguments);
    log.logger.log(toSpdlog(level), spdlog::string_view_t(message));
    if (level == Level::Error) {
        const std::scoped_lock lock(log.observerMutex);
        invokeCopy(log.errorObserver, message);
    }
}

void setThreshold(Level level) {
    immortal<Log>().logger.set_level(toSpdlog(level));
}

void setErrorObserver(std::function<void(std::string_view)> observer) {
    Log& log = immortal<Log>();
    const std::scoped_lock lock(log.observerMutex);
    log.errorObserver = std::move(observer);
}

} // namespace engine::log
