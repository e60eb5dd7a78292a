#pragma once

#include "backend/Message.h"

#include <chrono>
#include <httplib.h>
#include <string>

namespace backend {

// One client's connection, read within bounds. The HTTP library reads every header line of a request, of up to 8 KiB
// each and any number of them, before any handler sees one; so the head is read here first, and the library is then
// given a stream that starts with the bytes already read.
class Connection final : public httplib::Stream {
public:
    // Far above what the game sends: a dozen short lines, and paths of a hundred bytes at most. The library matches the
    // path, and the values of some header lines, with regular expressions that take stack in proportion to the text,
    // and a thread's stack keeps what it once took.
    static constexpr std::size_t kMostTargetBytes = 8 << 10;
    static constexpr std::size_t kMostPathBytes = 512;
    static constexpr std::size_t kMostHeaders = 100;
    static constexpr std::size_t kMostHeaderLineBytes = 1 << 10;
    static constexpr std::size_t kMostHeaderBytes = 32 << 10;

    enum class Head { Whole, TargetTooLong, HeadersTooLarge, Cut };

    // Owns the socket, and closes it.
    Connection(socket_t socket, std::chrono::milliseconds readTimeout, std::chrono::milliseconds writeTimeout);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Up to the blank line after the header lines. Cut when the client stops sending or goes.
    Head readHead();
    // Answers at once and lets the client read the answer, while what it still sends is thrown away for a moment.
    void refuse(const Reply& reply);

    // httplib::Stream
    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return m_socket; }

private:
    bool waitFor(short events, std::chrono::milliseconds timeout) const;
    bool isClosedByPeer() const;

    socket_t m_socket;
    std::chrono::milliseconds m_readTimeout;
    std::chrono::milliseconds m_writeTimeout;
    // Read, and not yet passed on.
    std::string m_buffered;
    std::size_t m_passedOn = 0;
};

} // namespace backend
