#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/job.h"

namespace kelto {

/// A UDP socket aimed at one peer. Once aimed, the system drops datagrams from anyone else, so a reply is known to
/// come from the host that was asked. Blocking: use it on a worker, or through `StartUdpExchange`.
class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;

    /// Resolves `host` (a name or an address) and aims at its first address that takes a socket.
    bool Connect(const std::string& host, uint16_t port);
    bool Send(std::span<const uint8_t> datagram);
    /// The next datagram from the peer, or none once `timeout` has passed or the peer refused it.
    std::optional<std::vector<uint8_t>> Receive(std::chrono::milliseconds timeout);
    /// Why the last call failed, for the caller to tell or keep to itself: an offline player's time requests fail
    /// every few seconds, and nobody needs a line for each.
    const std::string& LastError() const { return _lastError; }

private:
    int _fd = -1;
    std::string _peer;  // for messages: "host:port"
    std::string _lastError;
};

/// A request sent and one reply received, or why not.
struct UdpReply {
    std::vector<uint8_t> bytes;
    std::string error;  // empty when a reply came
};

/// Sends one datagram on a worker and waits up to `timeout` for the answer.
class UdpExchange : public ResultJob<UdpReply> {
public:
    UdpExchange(std::string host, uint16_t port, std::vector<uint8_t> request, std::chrono::milliseconds timeout);

private:
    UdpReply Compute() override;

    std::string _host;
    uint16_t _port;
    std::vector<uint8_t> _request;
    std::chrono::milliseconds _timeout;
};

std::shared_ptr<UdpExchange> StartUdpExchange(std::string host, uint16_t port, std::vector<uint8_t> request,
                                              std::chrono::milliseconds timeout);

}  // namespace kelto
