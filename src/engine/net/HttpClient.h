#pragma once

#include "engine/files/ReadBounds.h"
#include "engine/net/HttpBudget.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpWorker;

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Raw lines: "Name: value".
    std::vector<std::string> headers;
    std::string body;
    // The most that the reply's body may hold; 0 is the client's bound. Set it from what the request fetches.
    std::uint64_t replyBytes = 0;
    // When set, the reply's body goes to this file as it comes, not into memory, and the reply's own body stays empty.
    // The file is there after a reply that succeeded, and removed after any other.
    std::string saveTo;
};

// Why the client stopped taking a reply that was coming.
enum class HttpRefusal {
    None,
    // Past the request's bound.
    TooLarge,
    // Past what the replies in memory may hold together.
    OverBudget,
    // Its file could not be written.
    CannotWrite,
    // Its file could not be written for want of room on the disk.
    NoRoom,
};

struct HttpResponse {
    // 0 when no answer came.
    int status = 0;
    std::string body;
    // Why it failed; empty on success.
    std::string error;
    HttpRefusal refusal = HttpRefusal::None;

    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpLimits {
    // The longest wait for a connection, or for the next byte.
    double silenceSeconds = 30;
    double totalSeconds = 600;
    // For a request that names no bound of its own.
    std::uint64_t replyBytes = bounds::kFileReplyBytes;
    // What the bodies in memory may hold together; a reply that would pass it fails.
    std::uint64_t inMemoryBytes = bounds::kRepliesInMemoryBytes;
};

// Speaks http and https, in parallel, with time-outs, a bound on the size of each reply and one on the memory that
// all of them hold together. A reply that passes either fails, with a warning.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    // Exactly one reply, on a later step on the main thread, whatever is wrong with the request.
    void send(HttpRequest request, Callback onReply);

    // Calls back for the requests that have ended. The stage calls it every step.
    void deliverReplies();

    // For the host
    // Sends what is meant for `host` to that loopback port instead, past any proxy. Port 0 ends the detour.
    void connectTo(const std::string& host, int loopbackPort);
    // While offline, every new request fails without leaving.
    void setOffline(bool offline) { m_offline = offline; }
    bool isOffline() const { return m_offline; }
    void setLimits(const HttpLimits& limits) { m_limits = limits; }
    // At quit: gives the requests in flight that long to end, fails the rest, and calls back for all of them.
    void drain(double seconds);

    // For playthroughs and tests
    // In lockstep send() waits for the transfer: requests arrive in order, and each reply lands on the next step.
    void setLockstep(bool lockstep) { m_lockstep = lockstep; }
    // New requests whose address contains the text do not leave, and time out on game time, as if the peer stalled.
    void hold(std::string addressPart) { m_holds.push_back(std::move(addressPart)); }
    // Ends every hold, and lets the held requests go.
    void release();
    std::size_t pendingCount() const;
    // What the bodies of replies hold in memory now.
    std::uint64_t bytesInMemory() const { return m_budget.held(); }

private:
    struct Pending;

    void start(Pending& pending);
    void advance(Pending& pending);

    std::unique_ptr<HttpWorker> m_worker;
    // In the order of sending.
    std::vector<Pending> m_pending;
    std::map<std::string, int> m_loopbackPorts;
    std::vector<std::string> m_holds;
    HttpLimits m_limits;
    HttpBudget m_budget;
    bool m_offline = false;
    bool m_lockstep = false;
};

HttpClient& http();

} // namespace engine
