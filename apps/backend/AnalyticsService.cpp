#include "backend/AnalyticsService.h"

#include "engine/base/Clock.h"
#include "engine/files/JsonValue.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace backend {
namespace {

using engine::Value;

constexpr std::size_t kEventsKept = 10'000;
constexpr std::array kRequiredMembers{"category",   "user_id",     "session_num", "client_ts",
                                      "os_version", "sdk_version", "session_id",  "platform",
                                      "v",          "device",      "manufacturer"};

std::string signatureOf(const std::string& key, const std::string& body) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(body.data()),
         body.size(), digest.data(), &length);
    // Four characters for every three bytes begun, and the zero that ends them.
    constexpr std::size_t kEncodedSize = (std::size_t{EVP_MAX_MD_SIZE} + 2) / 3 * 4 + 1;
    std::array<unsigned char, kEncodedSize> base64{};
    return {base64.begin(), base64.begin() + EVP_EncodeBlock(base64.data(), digest.data(), static_cast<int>(length))};
}

bool isEvent(const Value& event) {
    return std::ranges::all_of(kRequiredMembers, [&](const char* name) { return event.contains(name); });
}

} // namespace

Reply AnalyticsService::handle(const Request& request, std::string_view resource) {
    const bool isInit = resource == m_gameKey + "/init";
    if (request.method != "POST" || (!isInit && resource != m_gameKey + "/events"))
        return Reply::json(kNotFound, {{"error", "unknown game or endpoint"}});
    if (request.header("authorization") != signatureOf(m_secretKey, request.body))
        return Reply::json(kUnauthorized, {{"error", "bad signature"}});

    const Value body = engine::parseJsonValue(request.body).value_or(Value());
    if (!isInit)
        return accept(body);
    if (!body.isMap())
        return Reply::json(kBadRequest, {{"error", "expected an object"}});
    return Reply::json(kOk, {{"enabled", m_enabled}, {"server_ts", engine::epochSeconds() - m_secondsBehind}});
}

Reply AnalyticsService::accept(const Value& events) {
    if (!events.isList() || !std::ranges::all_of(events.asList(), isEvent))
        return Reply::json(kBadRequest, {{"error", "expected a list of events"}});
    m_events.insert(m_events.end(), events.asList().begin(), events.asList().end());
    while (m_events.size() > kEventsKept)
        m_events.pop_front();
    return Reply::json(kOk, {});
}

void AnalyticsService::configure(bool enabled, int secondsBehind) {
    m_enabled = enabled;
    m_secondsBehind = secondsBehind;
}

} // namespace backend
