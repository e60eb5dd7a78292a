#include "backend/HttpServer.h"

#include "backend/Connection.h"
#include "engine/base/Log.h"

#include <httplib.h>
#include <optional>

namespace backend {
namespace {

constexpr std::size_t kLargestRequestBytes = std::size_t{16} << 20;
constexpr std::size_t kEndlessChunkBytes = std::size_t{64} << 10;
constexpr std::chrono::milliseconds kStallNap{10};

Request toRequest(const httplib::Request& received) {
    Request request{.method = received.method, .target = received.target, .path = received.path, .body = received.body};
    for (const auto& [name, value] : received.params)
        request.query.map()[name] = value;
    for (const auto& [name, value] : received.headers) {
        std::string lowerCase = name;
        for (char& letter : lowerCase)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        request.headers.map()[lowerCase] = value;
    }
    return request;
}

// The limit counts the bytes that arrive, and only when their number is given beforehand: a compressed body would be
// inflated past it, and one sent in chunks or until the connection closes would be read without end. The game sends
// none of those.
std::optional<Status> refusalOf(const httplib::Request& request) {
    const std::string encoding = request.get_header_value("Content-Encoding");
    if (!encoding.empty() && encoding != "identity")
        return kUnsupportedMediaType;
    const bool hasBody = request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
    if (request.has_header("Transfer-Encoding") || (hasBody && !request.has_header("Content-Length")))
        return kLengthRequired;
    return std::nullopt;
}

// The server calls a provider again and again, until it returns false or the client or the server has gone.
void deliver(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    switch (reply.delivery) {
    case Reply::Delivery::Whole: response.set_content(reply.body, reply.contentType); break;
    case Reply::Delivery::Stalled:
        response.set_chunked_content_provider(reply.contentType, [](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(kStallNap);
            return sink.is_writable();
        });
        break;
    case Reply::Delivery::CutOff:
        response.set_chunked_content_provider(reply.contentType, [](std::size_t, httplib::DataSink&) { return false; });
        break;
    case Reply::Delivery::Endless:
        response.set_chunked_content_provider(reply.contentType, [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(kEndlessChunkBytes, ' ');
            return sink.write(chunk.data(), chunk.size());
        });
        break;
    }
}

// Reads each request's head itself, within bounds, before the library does.
class BoundedServer final : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override {
        using std::chrono::seconds;
        Connection connection(socket, seconds(read_timeout_sec_), seconds(write_timeout_sec_));
        switch (connection.readHead()) {
        case Connection::Head::Whole: {
            // The connection's one request: one kept open would hold up the server's end.
            bool closed = false;
            return process_request(connection, true, closed, nullptr);
        }
        case Connection::Head::TargetTooLong:
            connection.refuse(Reply::json(kUriTooLong, {{"error", "the request's target is too long"}}));
            return false;
        case Connection::Head::HeadersTooLarge:
            connection.refuse(Reply::json(kHeaderFieldsTooLarge, {{"error", "too many or too long header lines"}}));
            return false;
        case Connection::Head::Cut: return false;
        }
        return false;
    }
};

} // namespace

HttpServer::HttpServer(Handler handler) : m_server(std::make_unique<BoundedServer>()) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        deliver(handler(toRequest(request)), response);
    };
    m_server->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // Before a byte of the body is read.
    m_server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const std::optional<Status> refusal = refusalOf(request);
        if (!refusal)
            return httplib::Server::HandlerResponse::Unhandled;
        deliver(Reply::json(*refusal, {{"error", "only plain bodies of a stated length are accepted"}}), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    m_server->set_payload_max_length(kLargestRequestBytes);
    m_server->set_tcp_nodelay(true);
    // The library's own socket options would let two processes share one port.
    m_server->set_socket_options([](socket_t) {});

    m_port = std::max(0, m_server->bind_to_any_port("127.0.0.1"));
    if (m_port == 0) {
        engine::log::error("the embedded backend cannot listen on the loopback interface");
        return;
    }
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    // Until it runs, it would not hear a stop.
    while (!m_server->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    m_server->stop();
}

} // namespace backend
