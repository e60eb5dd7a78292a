#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Raw lines: "Name: value".
    std::vector<std::string> headers;
    std::string body;
};

struct HttpResponse {
    // 0 when no answer came.
    int status = 0;
    std::string body;
    // Why it failed; empty on success.
    std::string error;

    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

// Speaks http and https, in parallel, with time-outs and a bound on the size of a reply.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    // Exactly one reply, on a later step on the main thread, whatever is wrong with the request.
    void send(HttpRequest request, Callback onReply);

    // Calls back for the requests that have ended. The stage calls it every step.
    void deliverReplies();

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};

HttpClient& http();

} // namespace engine
