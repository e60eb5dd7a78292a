/*
 * Queues requests on the main thread, passes them to a worker and calls back from
 * deliverReplies(). The future in each Pending tells its state: without one the request is held,
 * and a ready one means that it has ended. Failures found here become ready futures too, so they
 * take the same road as real replies and never call back from within send().
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Object.h"
#include "engine/base/Timers.h"
#include "engine/net/HttpWorker.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kTimedOut = "Timeout was reached";

std::future<HttpResponse> failure(std::string reason) {
    std::promise<HttpResponse> result;
    result.set_value({.error = std::move(reason)});
    return result.get_future();
}

bool isWellFormed(const HttpRequest& request) {
    const auto isOneLine = [](const std::string& text) {
        // The length 3 is spelled out because a plain literal would end at its NUL. A line break
        // would split a header line in two, and a NUL would cut the text short as a C string.
        return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
    };
    return (request.url.starts_with("http://") || request.url.starts_with("https://")) && isOneLine(request.url) &&
           std::ranges::all_of(request.headers, isOneLine);
}

} // namespace

struct HttpClient::Pending {
    bool isHeld() const { return !response.valid(); }
    bool hasEnded() const {
        return !isHeld() && response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    HttpRequest request;
    Callback onReply;
    std::future<HttpResponse> response;
    double heldSeconds = 0;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback onReply) {
    const bool held = std::ranges::any_of(
        m_holds, [&](const std::string& part) { return request.url.find(part) != std::string::npos; });
    m_pending.push_back({std::move(request), std::move(onReply)});
    if (!held)
        start(m_pending.back());
}

void HttpClient::start(Pending& pending) {
    if (!isWellFormed(pending.request)) {
        pending.response = failure("Not a valid http or https request");
    } else if (m_offline) {
        pending.response = failure("The device is offline");
    } else {
        // Made on first need, and again after drain() has dropped it.
        if (!m_worker)
            m_worker = std::make_unique<HttpWorker>();
        pending.response = m_worker->start({std::move(pending.request), m_limits, m_loopbackPorts, &m_budget});
        if (m_lockstep)
            pending.response.wait();
    }
}

void HttpClient::advance(Pending& pending) {
    if (!pending.isHeld())
        return;
    // Counts steps, not the clock, so the wait stands still while the stage is paused and does not
    // call.
    pending.heldSeconds += kStepSeconds;
    if (pending.heldSeconds >= m_limits.silenceSeconds)
        pending.response = failure(kTimedOut);
}

void HttpClient::deliverReplies() {
    // Sorted out first, because the callbacks may send.
    std::vector<Pending> ended;
    for (Pending& pending : std::exchange(m_pending, {})) {
        advance(pending);
        (pending.hasEnded() ? ended : m_pending).push_back(std::move(pending));
    }
    for (Pending& pending : ended) {
        const HttpResponse response = pending.response.get();
        invokeOnce(pending.onReply, response);
        // The worker left exactly this many bytes counted. A failed transfer or a saved file has
        // an empty body and gives back 0.
        m_budget.giveBack(response.body.size());
    }
}

void HttpClient::connectTo(const std::string& host, int loopbackPort) {
    if (loopbackPort == 0)
        m_loopbackPorts.erase(host);
    else
        m_loopbackPorts[host] = loopbackPort;
}

void HttpClient::drain(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // A reply may send the next request of an exchange, which gets what is left of the time.
    do {
        for (Pending& pending : m_pending) {
            if (pending.isHeld())
                pending.response = failure(kTimedOut);
            // The deadline is shared: three requests and 2 seconds wait 2 seconds in all, not 6.
            // Once it has passed, the wait returns at once.
            pending.response.wait_until(deadline);
        }
        // Destroying the worker fails what is still under way, which makes those futures ready for
        // the delivery below.
        m_worker.reset();
        deliverReplies();
    } while (!m_pending.empty() && std::chrono::steady_clock::now() < deadline);

    // Cuts off transfers that the last round's callbacks started. Being offline keeps the
    // callbacks of this delivery from starting a new worker.
    const bool wasOffline = std::exchange(m_offline, true);
    m_worker.reset();
    deliverReplies();
    m_offline = wasOffline;
}

void HttpClient::release() {
    m_holds.clear();
    for (Pending& pending : m_pending) {
        // Requests that were never held have a future already, and must not start twice.
        if (pending.isHeld())
            start(pending);
    }
}

std::size_t HttpClient::pendingCount() const {
    return m_pending.size();
}

HttpClient& http() {
    return immortal<HttpClient>();
}

} // namespace engine
