#pragma once

#include "backend/AnalyticsService.h"
#include "backend/Fault.h"
#include "backend/HttpServer.h"
#include "backend/ObjectStore.h"

#include <mutex>

namespace backend {

// The server that the shipped configuration names, embedded: classes, the leaderboard, downloads and analytics.
// For as long as it lives, the engine's HTTP client reaches it under that name. See docs/backend.md.
class Backend {
public:
    static constexpr const char* kHost = "backend.zunovexa.test";

    // The address at which a file of the downloads folder is served.
    static std::string downloadUrl(std::string_view name);

    // `assetsFolder` holds the built "remote/", "downloads/" and "resources/"; the leaderboard is kept in `dataFolder`.
    // Throws std::runtime_error, naming the file and the key, when the shipped keys cannot be read.
    Backend(const std::string& assetsFolder, const std::string& dataFolder);
    ~Backend();

    // Changing what it serves, for this run
    engine::ValueList rows(const std::string& className);
    void setRows(const std::string& className, engine::ValueList rows);
    // In every row, or in the one of that index. False when there is no such row.
    bool setField(const std::string& className, const std::string& column, const engine::Value& value,
                  std::optional<std::size_t> row = std::nullopt);
    void setDownload(const std::string& name, std::string bytes);
    void configureAnalytics(bool enabled, int secondsBehind = 0);

    // Faults hit the requests whose target contains `targetPart` ("" is all), and those change nothing. The latest
    // wins.
    void setFault(Fault fault, std::string targetPart = {});
    void clearFaults();

    // What it has received, oldest first: of each its method, its target and the start of its body. Only the latest
    // are kept. Those whose line, as in "GET /parse/classes/Settings", contains the text.
    std::vector<Request> requests(std::string_view linePart = {}) const;
    engine::ValueList analyticsEvents() const;

private:
    Reply handle(const Request& request);
    void remember(const Request& request);
    Reply serveClasses(const Request& request, std::string_view resource);
    Reply serveDownload(const std::string& name) const;

    mutable std::mutex m_mutex;
    std::string m_downloadsFolder;
    engine::Value m_configuration;
    ObjectStore m_store;
    AnalyticsService m_analytics;
    std::map<std::string, std::string> m_downloads;
    std::vector<std::pair<std::string, Fault>> m_faults;
    std::deque<Request> m_requests;
    std::size_t m_lineBytes = 0;
    std::size_t m_bodyBytes = 0;
    // Last, so that it is the first to stop.
    HttpServer m_server;
};

} // namespace backend
