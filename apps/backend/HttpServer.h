#pragma once

#include "backend/Message.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace backend {

// Serves HTTP on a free loopback port, for as long as it lives.
class HttpServer {
public:
    // Called on the server's threads, several at once.
    using Handler = std::function<Reply(const Request&)>;

    explicit HttpServer(Handler handler);
    ~HttpServer();

    // 0, after a logged error, when there was none to be had.
    int port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::jthread m_thread;
};

} // namespace backend
