#include "backend/Connection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace backend {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::size_t kReadBytes = 16 << 10;
// How long a refused client may go on sending before the connection is closed under it.
constexpr auto kLingering = 1s;

std::string_view reasonOf(Status status) {
    switch (status) {
    case kUriTooLong: return "URI Too Long";
    case kHeaderFieldsTooLarge: return "Request Header Fields Too Large";
    default: return "Bad Request";
    }
}

void addressOf(int (*query)(int, sockaddr*, socklen_t*), socket_t socket, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (query(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof(text));
        port = ntohs(ipv4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof(text));
        port = ntohs(ipv6.sin6_port);
    }
    ip = text;
}

// The path of "GET /path?query HTTP/1.1".
std::string_view pathOf(std::string_view requestLine) {
    const std::size_t start = std::min(requestLine.find(' '), requestLine.size());
    const std::string_view target = requestLine.substr(start + (start < requestLine.size() ? 1 : 0));
    return target.substr(0, std::min(target.find(' '), target.find('?')));
}

// Nothing while the head may still be whole.
std::optional<Connection::Head> judge(std::string_view bytes) {
    using Head = Connection::Head;
    const std::size_t lineEnd = bytes.find(kLineEnd);
    const std::string_view requestLine = bytes.substr(0, lineEnd);
    if (requestLine.size() > Connection::kMostTargetBytes || pathOf(requestLine).size() > Connection::kMostPathBytes)
        return Head::TargetTooLong;
    if (lineEnd == std::string_view::npos)
        return std::nullopt;

    // From the request line's end, so that the blank line is found when there are no header lines.
    const std::string_view headers = bytes.substr(lineEnd);
    const std::size_t end = headers.find(kHeadEnd);
    if ((end == std::string_view::npos ? headers.size() : end) > Connection::kMostHeaderBytes)
        return Head::HeadersTooLarge;
    std::size_t lines = 0;
    for (std::size_t start = 0; start < std::min(end, headers.size()); ++lines) {
        const std::size_t next = std::min(headers.find(kLineEnd, start + kLineEnd.size()), headers.size());
        if (next - start - kLineEnd.size() > Connection::kMostHeaderLineBytes || lines >= Connection::kMostHeaders)
            return Head::HeadersTooLarge;
        start = next;
    }
    return end == std::string_view::npos ? std::nullopt : std::optional(Head::Whole);
}

} // namespace

Connection::Connection(socket_t socket, std::chrono::milliseconds readTimeout, std::chrono::milliseconds writeTimeout)
    : m_socket(socket), m_readTimeout(readTimeout), m_writeTimeout(writeTimeout) {
    // Small answers go out at once, not after the client's acknowledgement of the last.
    const int yes = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
}

Connection::~Connection() {
    shutdown(m_socket, SHUT_RDWR);
    close(m_socket);
}

Connection::Head Connection::readHead() {
    char bytes[kReadBytes];
    std::optional<Head> head;
    while (!(head = judge(m_buffered))) {
        if (!waitFor(POLLIN, m_readTimeout))
            return Head::Cut;
        ssize_t received = -1;
        do {
            received = recv(m_socket, bytes, sizeof(bytes), 0);
        } while (received < 0 && errno == EINTR);
        if (received <= 0)
            return Head::Cut;
        m_buffered.append(bytes, static_cast<std::size_t>(received));
    }
    return *head;
}

void Connection::refuse(const Reply& reply) {
    const std::string answer = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        static_cast<int>(reply.status), reasonOf(reply.status), reply.contentType, reply.body.size(), reply.body);
    for (std::size_t sent = 0; sent < answer.size();) {
        const ssize_t written = write(answer.data() + sent, answer.size() - sent);
        if (written <= 0)
            return;
        sent += static_cast<std::size_t>(written);
    }
    // Closed while the client still sends, the connection would be reset, and the answer lost with it.
    shutdown(m_socket, SHUT_WR);
    char discarded[kReadBytes];
    const auto until = std::chrono::steady_clock::now() + kLingering;
    while (std::chrono::steady_clock::now() < until && waitFor(POLLIN, kLingering) &&
           recv(m_socket, discarded, sizeof(discarded), 0) > 0) {
    }
}

bool Connection::is_readable() const {
    return m_passedOn < m_buffered.size() || waitFor(POLLIN, m_readTimeout);
}

bool Connection::is_writable() const {
    return waitFor(POLLOUT, m_writeTimeout) && !isClosedByPeer();
}

ssize_t Connection::read(char* bytes, std::size_t size) {
    if (m_passedOn < m_buffered.size()) {
        const std::size_t count = std::min(size, m_buffered.size() - m_passedOn);
        std::memcpy(bytes, m_buffered.data() + m_passedOn, count);
        m_passedOn += count;
        return static_cast<ssize_t>(count);
    }
    if (!waitFor(POLLIN, m_readTimeout))
        return -1;
    ssize_t received = -1;
    do {
        received = recv(m_socket, bytes, size, 0);
    } while (received < 0 && errno == EINTR);
    return received;
}

ssize_t Connection::write(const char* bytes, std::size_t size) {
    if (!is_writable())
        return -1;
    ssize_t sent = -1;
    do {
        // A client that has gone must not end the process with a signal.
        sent = send(m_socket, bytes, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    addressOf(getpeername, m_socket, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    addressOf(getsockname, m_socket, ip, port);
}

bool Connection::waitFor(short events, std::chrono::milliseconds timeout) const {
    pollfd waiting{.fd = m_socket, .events = events, .revents = 0};
    int ready = 0;
    do {
        ready = poll(&waiting, 1, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// A stalled answer writes nothing, so only this tells it that the client has given up.
bool Connection::isClosedByPeer() const {
    pollfd waiting{.fd = m_socket, .events = POLLIN, .revents = 0};
    if (poll(&waiting, 1, 0) <= 0)
        return false;
    if ((waiting.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
        return true;
    char byte = 0;
    const ssize_t peeked = recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

} // namespace backend
