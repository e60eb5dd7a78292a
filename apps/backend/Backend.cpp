#include "backend/Backend.h"

#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/net/HttpClient.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace backend {
namespace {

// The keys that it accepts are the shipped ones.
constexpr const char* kConfigurationFile = "resources/ModuleConfigurationStorageResources/android/Configurations.plist";
constexpr std::string_view kClassesPath = "/parse/classes/";
constexpr std::string_view kAnalyticsPath = "/analytics/v2/";
constexpr std::string_view kDownloadsPath = "/downloads/";
// The request log is for the playthroughs, which count lines and read small bodies; in the shipped game it must not
// grow with what a peer sends. Each body is cut at the first bound, and the oldest bodies go past the second; the
// oldest requests go past the third, which counts each one's line and bookkeeping.
constexpr std::size_t kRequestsKept = 2'000;
constexpr std::size_t kBodyBytesKept = std::size_t{1} << 20;
constexpr std::size_t kAllBodyBytesKept = std::size_t{8} << 20;
constexpr std::size_t kAllLineBytesKept = std::size_t{2} << 20;

std::size_t lineBytesOf(const Request& request) {
    return sizeof(Request) + request.method.size() + request.target.size();
}

// Without them it would check nothing: a request without keys, or signed with an empty secret, would be served.
constexpr std::array kRequiredKeys{"PARSE_APP_ID_RELEASE", "PARSE_REST_API_KEY_RELEASE", "GA_KEY", "GA_SECRET_KEY"};

engine::Value readKeys(const std::string& file) {
    engine::Value configuration = engine::readPropertyList(file);
    if (configuration.asMap().empty())
        throw std::runtime_error(fmt::format("the embedded backend cannot read {}, so it does not start", file));
    for (const char* key : kRequiredKeys)
        if (configuration[key].asString().empty())
            throw std::runtime_error(
                fmt::format("the embedded backend has no {} in {}, so it does not start", key, file));
    return configuration;
}

} // namespace

std::string Backend::downloadUrl(std::string_view name) {
    return fmt::format("http://{}{}{}", kHost, kDownloadsPath, name);
}

Backend::Backend(const std::string& assetsFolder, const std::string& dataFolder)
    : m_downloadsFolder(assetsFolder + "downloads/"),
      m_configuration(readKeys(assetsFolder + kConfigurationFile)),
      m_store(assetsFolder + "remote/", dataFolder + "backend.db"),
      m_analytics(m_configuration["GA_KEY"].asString(), m_configuration["GA_SECRET_KEY"].asString()),
      m_server([this](const Request& request) { return handle(request); }) {
    engine::http().connectTo(kHost, m_server.port());
}

Backend::~Backend() {
    engine::http().connectTo(kHost, 0);
}

Reply Backend::handle(const Request& request) {
    const std::scoped_lock lock(m_mutex);
    remember(request);

    for (const auto& [targetPart, fault] : m_faults) {
        if (request.target.find(targetPart) != std::string::npos)
            return faultyReply(fault);
    }
    if (request.path.starts_with(kClassesPath))
        return serveClasses(request, request.path.substr(kClassesPath.size()));
    if (request.path.starts_with(kAnalyticsPath))
        return m_analytics.handle(request, request.path.substr(kAnalyticsPath.size()));
    if (request.path.starts_with(kDownloadsPath) && request.method == "GET")
        return serveDownload(request.path.substr(kDownloadsPath.size()));
    return faultyReply(Fault::Missing);
}

void Backend::remember(const Request& request) {
    const Request& kept = m_requests.emplace_back(
        Request{.method = request.method, .target = request.target, .body = request.body.substr(0, kBodyBytesKept)});
    m_lineBytes += lineBytesOf(kept);
    m_bodyBytes += kept.body.size();
    while (m_requests.size() > kRequestsKept || m_lineBytes > kAllLineBytesKept) {
        m_lineBytes -= lineBytesOf(m_requests.front());
        m_bodyBytes -= m_requests.front().body.size();
        m_requests.pop_front();
    }
    for (auto old = m_requests.begin(); m_bodyBytes > kAllBodyBytesKept; ++old) {
        m_bodyBytes -= old->body.size();
        std::string().swap(old->body);
    }
}

Reply Backend::serveClasses(const Request& request, std::string_view resource) {
    if (request.header("x-parse-application-id") != m_configuration["PARSE_APP_ID_RELEASE"].asString() ||
        request.header("x-parse-rest-api-key") != m_configuration["PARSE_REST_API_KEY_RELEASE"].asString())
        return Reply::json(kForbidden, {{"error", "unauthorized"}});
    return m_store.handle(request, resource);
}

Reply Backend::serveDownload(const std::string& name) const {
    std::optional<std::string> bytes;
    if (m_downloads.contains(name))
        bytes = m_downloads.at(name);
    else if (engine::isSafeRelativePath(name))
        bytes = engine::files().read(m_downloadsFolder + name);
    return bytes ? Reply{kOk, std::move(*bytes), "application/octet-stream"} : faultyReply(Fault::Missing);
}

engine::ValueList Backend::rows(const std::string& className) {
    const std::scoped_lock lock(m_mutex);
    return m_store.rows(className);
}

void Backend::setRows(const std::string& className, engine::ValueList rows) {
    const std::scoped_lock lock(m_mutex);
    m_store.setRows(className, std::move(rows));
}

bool Backend::setField(const std::string& className, const std::string& column, const engine::Value& value,
                       std::optional<std::size_t> row) {
    const std::scoped_lock lock(m_mutex);
    engine::ValueList changed = m_store.rows(className);
    if (row.value_or(0) >= changed.size())
        return false;
    for (std::size_t index = 0; index < changed.size(); ++index) {
        if (index == row.value_or(index))
            changed[index].map()[column] = value;
    }
    m_store.setRows(className, std::move(changed));
    return true;
}

void Backend::setDownload(const std::string& name, std::string bytes) {
    const std::scoped_lock lock(m_mutex);
    m_downloads[name] = std::move(bytes);
}

void Backend::configureAnalytics(bool enabled, int secondsBehind) {
    const std::scoped_lock lock(m_mutex);
    m_analytics.configure(enabled, secondsBehind);
}

void Backend::setFault(Fault fault, std::string targetPart) {
    const std::scoped_lock lock(m_mutex);
    m_faults.emplace(m_faults.begin(), std::move(targetPart), fault);
}

void Backend::clearFaults() {
    const std::scoped_lock lock(m_mutex);
    m_faults.clear();
}

std::vector<Request> Backend::requests(std::string_view linePart) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<Request> found;
    std::ranges::copy_if(m_requests, std::back_inserter(found), [linePart](const Request& request) {
        return (request.method + " " + request.target).find(linePart) != std::string::npos;
    });
    return found;
}

engine::ValueList Backend::analyticsEvents() const {
    const std::scoped_lock lock(m_mutex);
    return m_analytics.events();
}

} // namespace backend
