#pragma once

#include "core/config/ParseHandler.h"
#include "engine/base/Log.h"

namespace zx {

// A backend class that configures a module: the last reply is cached, and a shipped copy stands in until there is one.
//     RemoteClass m_config{"M_XPlatformShare"};
//     m_config.loadThenFetch(RemoteClass::Fresh::AppliesAtOnce, [this](const engine::ValueList& rows) {
//         m_waitDays = rowForPlatform(rows)["DaysWait"].asInt();
//     });
// A failed fetch changes nothing, and a reply that comes after this object has gone is dropped.
class RemoteClass : private iParseHandler {
public:
    using Apply = std::function<void(const engine::ValueList& rows)>;
    enum class Fresh { AppliesAtOnce, AppliesAtNextStart };

    // `cacheFile` lies under the writable path; by default it is the class's name and ".plist".
    // `shippedFile` is found on the search paths; by default it is the cache file's name without its folder.
    explicit RemoteClass(std::string className, std::string cacheFile = {}, std::string shippedFile = {});

    // Applies the local rows now, and asks the backend for fresh ones.
    void loadThenFetch(Fresh fresh, const Apply& apply);

    // The two halves, for a module with an order of its own.
    // The cached rows; the shipped ones when there is no cache or it is unreadable.
    engine::ValueList load() const;
    // For a module that finds nothing it can use in the cached ones.
    engine::ValueList loadShipped() const;
    // Caches the reply, and then passes its rows to `onFresh`, if there is one.
    void fetch(Apply onFresh = {});

    // From now on a reply without rows counts as a failure, and leaves the cache alone.
    void ignoreEmptyReplies() { m_ignoresEmptyReplies = true; }

private:
    void parseDataRetrievedSuccess(const std::string& tag, const engine::Value& data) override;
    void parseDataRetrievedFailed(const std::string& /*errorText*/) override {}

    std::string cachePath() const;

    std::string m_className;
    std::string m_cacheFile;
    std::string m_shippedFile;
    Apply m_onFresh;
    bool m_ignoresEmptyReplies = false;
};

// What is wrong with some of a class's rows, told in one line with their count and the first few, however many there
// are, when it is reported or goes.
class RowFaults {
public:
    explicit RowFaults(std::string className, engine::log::Level level = engine::log::Level::Error)
        : m_className(std::move(className)), m_level(level) {}
    RowFaults(const RowFaults&) = delete;
    RowFaults& operator=(const RowFaults&) = delete;
    ~RowFaults() { report(); }

    // `why` follows "row N", as in "has no \"level\"".
    void add(std::size_t index, std::string_view why);
    // Once; nothing when no row was at fault.
    void report();

private:
    std::string m_className;
    engine::log::Level m_level;
    std::size_t m_count = 0;
    std::string m_shown;
};

// How a module picks its row by the "Platform" column, whose case never matters.
enum class PlatformRule {
    // The last row for "all", "android" or "amazon".
    LastMatch,
    // These prefer a row for the device, and otherwise take the last row for "all".
    FirstAndroid,
    FirstAndroidOrAmazon,
    LastAndroid,
};

// The empty value, whose every column reads as 0, false or "", when no row fits.
engine::Value rowForPlatform(const engine::ValueList& rows, PlatformRule rule = PlatformRule::LastMatch);

} // namespace zx
