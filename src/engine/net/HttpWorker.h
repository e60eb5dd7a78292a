#pragma once

#include "engine/net/HttpClient.h"

#include <future>
#include <mutex>
#include <thread>

namespace engine {

struct HttpJob {
    HttpRequest request;
    HttpLimits limits;
    // Host names that are served from a loopback port.
    std::map<std::string, int> loopbackPorts;
    // Where the bodies in memory are counted; it outlives the worker.
    HttpBudget* budget = nullptr;
};

// The thread on which HttpClient's transfers run. Destroying it fails those that have not ended.
class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();

    std::future<HttpResponse> start(HttpJob job);

private:
    class Transfer;
    struct Pool;

    void run(const std::stop_token& stop);

    std::unique_ptr<Pool> m_pool;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Transfer>> m_incoming;
    std::jthread m_thread;
};

} // namespace engine
