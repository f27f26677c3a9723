/*
 * Wraps a UDP socket tied to one peer, and builds a one-shot request and reply on top of it.
 * Connect must succeed before Send or Receive can work, and both report failure through their
 * result, with the reason in _lastError. UdpExchange runs the three steps in order in Compute and
 * turns the outcome into a UdpReply, so its caller needs no socket.
 */
#include "engine/platform/udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/log.h"

namespace kelto {
namespace {

/// The largest UDP payload there is.
constexpr size_t MaxDatagram = 65'507;

}  // namespace

UdpSocket::~UdpSocket() {
    if (_fd >= 0) ::close(_fd);
}

// The source is left with -1, so that only one of the two objects closes the descriptor.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : _fd(std::exchange(other._fd, -1)), _peer(std::move(other._peer)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    // Without this test, a move onto itself would close the socket and keep its dead number.
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = std::exchange(other._fd, -1);
        _peer = std::move(other._peer);
    }
    return *this;
}

// Can be called again: the old socket is closed first, and stays closed if the new aim fails.
// Connecting a UDP socket sends nothing, so true does not mean that the peer is there.
bool UdpSocket::Connect(const std::string& host, uint16_t port) {
    if (_fd >= 0) ::close(std::exchange(_fd, -1));
    _peer = fmt::format("{}:{}", host, port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int error = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); error != 0) {
        _lastError = fmt::format("cannot find {}: {}", _peer, gai_strerror(error));
        return false;
    }
    int lastError = 0;
    // Stops at the first address that yields a connected socket. After a failure _fd is -1 again,
    // which keeps the loop going to the next address.
    for (const addrinfo* address = found; address && _fd < 0; address = address->ai_next) {
        _fd = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (_fd < 0) {
            lastError = errno;
            continue;
        }
        if (::connect(_fd, address->ai_addr, address->ai_addrlen) != 0) {
            // Kept before close, which may change errno.
            lastError = errno;
            ::close(std::exchange(_fd, -1));
        }
    }
    freeaddrinfo(found);
    if (_fd < 0) _lastError = fmt::format("cannot reach {}: {}", _peer, std::strerror(lastError));
    return _fd >= 0;
}

bool UdpSocket::Send(std::span<const uint8_t> datagram) {
    if (_fd < 0) {
        Log::Fault("A UDP datagram was sent before the socket was aimed");
        return false;
    }
    ssize_t sent;
    // A signal can interrupt the call before anything is sent, so it is simply repeated.
    do sent = ::send(_fd, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent == static_cast<ssize_t>(datagram.size())) return true;
    _lastError = fmt::format("cannot send to {}: {}", _peer, sent < 0 ? std::strerror(errno) : "cut short");
    return false;
}

std::optional<std::vector<uint8_t>> UdpSocket::Receive(std::chrono::milliseconds timeout) {
    if (_fd < 0) return std::nullopt;
    // A fixed end, so that interrupted or early waits do not add up to more than the timeout.
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Rounded up, so that the whole timeout is waited and never a millisecond less.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd waiting{_fd, POLLIN, 0};
        // With 0.4 ms left this waits 1 ms. Past the end it passes 0, because a negative number
        // would make poll wait without limit.
        const int ready = ::poll(&waiting, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0 && std::chrono::steady_clock::now() < end) continue;
        if (ready <= 0) {
            _lastError = fmt::format("no answer from {} within {} ms", _peer, timeout.count());
            return std::nullopt;
        }
        // Room for the largest payload, so that no datagram is cut, then shrunk to what came. An
        // empty datagram is a valid reply: an empty vector, not none.
        std::vector<uint8_t> datagram(MaxDatagram);
        const ssize_t got = ::recv(_fd, datagram.data(), datagram.size(), 0);
        if (got >= 0) {
            datagram.resize(static_cast<size_t>(got));
            return datagram;
        }
        if (errno == EINTR || errno == EAGAIN) continue;
        // A refusal is the peer's port being closed, told by the system of the other end.
        _lastError = fmt::format("no answer from {}: {}", _peer, std::strerror(errno));
        return std::nullopt;
    }
}

UdpExchange::UdpExchange(std::string host, uint16_t port, std::vector<uint8_t> request,
                         std::chrono::milliseconds timeout)
    : _host(std::move(host)), _port(port), _request(std::move(request)), _timeout(timeout) {}

// The socket lives only for this call and is closed on every return, so its error text goes into
// the reply first. A caller should test `error`, since `bytes` may also be empty after a success.
UdpReply UdpExchange::Compute() {
    UdpSocket socket;
    if (!socket.Connect(_host, _port)) return {.error = socket.LastError()};
    if (!socket.Send(_request)) return {.error = socket.LastError()};
    auto reply = socket.Receive(_timeout);
    if (!reply) return {.error = socket.LastError()};
    return {.bytes = std::move(*reply)};
}

// The exchange holds its own host and request, so the caller's need not outlive this call.
std::shared_ptr<UdpExchange> StartUdpExchange(std::string host, uint16_t port, std::vector<uint8_t> request,
                                              std::chrono::milliseconds timeout) {
    auto exchange = std::make_shared<UdpExchange>(std::move(host), port, std::move(request), timeout);
    exchange->Start();
    return exchange;
}

}  // namespace kelto
