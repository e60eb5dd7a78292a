#pragma once

#include "engine/base/Object.h"
#include "engine/base/Value.h"
#include "engine/net/HttpClient.h"

namespace zx {

// Receives the backend's replies. One that comes after its receiver has gone is dropped.
class iParseHandler {
public:
    virtual ~iParseHandler() = default;

    // `data` is the whole reply, always a map.
    virtual void parseDataRetrievedSuccess(const std::string& tag, const engine::Value& data) = 0;
    // `errorText` is the JSON text {"error":"<message>", "tag":"<tag>"}.
    virtual void parseDataRetrievedFailed(const std::string& errorText) = 0;

private:
    friend class ParseHandler;

    // A member rather than a base, so that a node may be a receiver too.
    struct Life : engine::Watchable {
    } m_life;
};

// The one client of the REST backend. Every request gets exactly one reply, on a later step; nothing is retried.
// To configure a module from a class, use RemoteClass.
class ParseHandler {
public:
    static ParseHandler* getInstance();
    // Forgets the address and the keys.
    static void destroyInstance();

    // `baseUrl` ends with a slash.
    static void initialize(const std::string& applicationId, const std::string& restKey, const std::string& baseUrl);

    // The tag is the class's name, and the rows are the reply's "results".
    static void getParseClassData(const std::string& className, iParseHandler* receiver);

    // `path` is appended to the base address as it stands: put outside text through percentEncode.
    static void performGetRequest(const std::string& path, const std::string& tag, iParseHandler* receiver);
    static void performPostRequest(const std::string& path, const std::string& body, const std::string& tag,
                                   iParseHandler* receiver);
    static void performPutRequest(const std::string& path, const std::string& body, const std::string& tag,
                                  iParseHandler* receiver);
    static void performDeleteRequest(const std::string& path, const std::string& tag, iParseHandler* receiver);
    static void performRequest(engine::HttpMethod method, const std::string& path, const std::string& body,
                               const std::string& tag, iParseHandler* receiver);

    static std::string percentEncode(std::string_view text);

private:
    static void requestCompleted(const engine::HttpResponse& response, const std::string& tag, iParseHandler& receiver);

    std::vector<std::string> m_headers;
    std::string m_baseUrl;
};

} // namespace zx
