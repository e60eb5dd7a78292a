/*
 * Sends REST requests to the backend and reports each outcome to a receiver. The public request
 * methods differ in verb and body and meet in performRequest, which adds the base address and
 * headers that initialize stored. The reply goes to requestCompleted, which parses it, checks it
 * for faults and calls one of the receiver's two methods with the request's tag.
 */
#include "core/config/ParseHandler.h"

#include "core/config/ParseModuleUtils.h"
#include "engine/base/Log.h"
#include "engine/files/JsonValue.h"
#include "engine/files/ReadBounds.h"

namespace zx {
namespace {

// Empty when nothing is wrong with the reply.
std::string findFault(const engine::HttpResponse& response, const engine::Value& data) {
    // The order picks the most telling message: a failed transfer or an empty body would also fail
    // the JSON test below.
    if (!response.succeeded())
        return response.error;
    if (response.body.empty())
        return "Empty response";
    if (!data.isMap())
        return "JSON error";
    // The backend can answer with well-formed JSON that holds an "error" entry, which counts as a
    // failure too.
    return data.contains("error") ? "Server error" : "";
}

bool isUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '-' || letter == '_' || letter == '~';
}

} // namespace

ParseHandler* ParseHandler::getInstance() {
    return &engine::immortal<ParseHandler>();
}

// The object itself is never freed; assigning an empty one clears the address and headers, so
// initialize must run again before the next request.
void ParseHandler::destroyInstance() {
    *getInstance() = {};
}

void ParseHandler::initialize(const std::string& applicationId, const std::string& restKey,
                              const std::string& baseUrl) {
    // Joined to paths such as "classes/Settings" with nothing between, so it must end with "/".
    getInstance()->m_baseUrl = baseUrl;
    getInstance()->m_headers = {"Content-Type:application/json", "X-Parse-Application-Id: " + applicationId,
                                "X-Parse-REST-API-Key: " + restKey};
}

void ParseHandler::getParseClassData(const std::string& className, iParseHandler* receiver) {
    performGetRequest("classes/" + className, className, receiver);
}

void ParseHandler::performGetRequest(const std::string& path, const std::string& tag, iParseHandler* receiver) {
    performRequest(engine::HttpMethod::Get, path, {}, tag, receiver);
}

void ParseHandler::performPostRequest(const std::string& path, const std::string& body, const std::string& tag,
                                      iParseHandler* receiver) {
    performRequest(engine::HttpMethod::Post, path, body, tag, receiver);
}

void ParseHandler::performPutRequest(const std::string& path, const std::string& body, const std::string& tag,
                                     iParseHandler* receiver) {
    performRequest(engine::HttpMethod::Put, path, body, tag, receiver);
}

void ParseHandler::performDeleteRequest(const std::string& path, const std::string& tag, iParseHandler* receiver) {
    performRequest(engine::HttpMethod::Delete, path, {}, tag, receiver);
}

// The receiver must not be null, as its m_life is reached before the request goes out.
void ParseHandler::performRequest(engine::HttpMethod method, const std::string& path, const std::string& body,
                                  const std::string& tag, iParseHandler* receiver) {
    const ParseHandler& handler = *getInstance();
    // The callback holds a bare pointer to the receiver, so it is tied to m_life to keep a late
    // reply from reaching a destroyed one.
    engine::http().send({.method = method,
                         .url = handler.m_baseUrl + path,
                         .headers = handler.m_headers,
                         .body = body,
                         .replyBytes = engine::bounds::kServiceReplyBytes},
                        engine::whileAlive(&receiver->m_life, [tag, receiver](const engine::HttpResponse& response) {
                            requestCompleted(response, tag, *receiver);
                        }));
}

// The tag comes back unchanged, which lets one receiver tell several requests apart.
void ParseHandler::requestCompleted(const engine::HttpResponse& response, const std::string& tag,
                                    iParseHandler& receiver) {
    const engine::Value data = ParseModuleUtils::convertDocumentToCObject(response.body);
    const std::string fault = findFault(response, data);
    if (fault.empty()) {
        receiver.parseDataRetrievedSuccess(tag, data);
        return;
    }
    engine::log::info("the backend request {} failed: {}", tag, fault);
    // The failure is passed as JSON text, with toJson quoting both parts: {"error":"Empty
    // response", "tag":"Settings"}.
    receiver.parseDataRetrievedFailed(
        fmt::format(R"({{"error":{}, "tag":{}}})", engine::toJson(fault), engine::toJson(tag)));
}

// Works byte by byte, so "a b/c" becomes "a%20b%2Fc" and a two-byte UTF-8 letter such as "é"
// becomes "%C3%A9". Without the unsigned cast, a byte above 0x7F could be negative and be written
// with a minus sign.
std::string ParseHandler::percentEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text)
        encoded +=
            isUnreserved(letter) ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    return encoded;
}

} // namespace zx
