#include "core/time/ntp_client.h"

#include <array>
#include <charconv>

#include "engine/platform/udp.h"

namespace kelto::NtpClient {
namespace {

constexpr size_t PacketBytes = 48;
constexpr uint8_t ClientRequest = 0x1B;  // leap 0, version 3, mode 3 (client)
constexpr uint8_t ServerMode = 4;
constexpr size_t TransmitAt = 40;
/// 1900-01-01, where network time counts from, in ticks since year 1.
constexpr DateTicks Year1900 = 599'266'080'000'000'000;
constexpr uint64_t SecondsPerRound = uint64_t{1} << 32;

uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
           uint32_t(bytes[at + 3]);
}

/// Splits "host:port"; a bare host is on the standard port.
bool SplitAddress(const std::string& address, std::string& host, uint16_t& port) {
    const auto colon = address.rfind(':');
    host = address.substr(0, colon);
    port = DefaultPort;
    if (colon == std::string::npos) return !host.empty();
    const char* first = address.data() + colon + 1;
    const char* last = address.data() + address.size();
    const auto [end, error] = std::from_chars(first, last, port);
    return !host.empty() && error == std::errc() && end == last && port != 0;
}

}  // namespace

std::optional<DateTicks> ReadReply(std::span<const uint8_t> reply) {
    if (reply.size() < PacketBytes) return std::nullopt;
    const int mode = reply[0] & 0x07;
    const int stratum = reply[1];
    uint64_t seconds = BigEndian32(reply, TransmitAt);
    const uint64_t fraction = BigEndian32(reply, TransmitAt + 4);
    if (mode != ServerMode || stratum == 0 || (seconds == 0 && fraction == 0)) return std::nullopt;
    // The 32-bit count of seconds runs over on 2036-02-07. A count with its top bit clear would be before 1968,
    // which no server tells: it belongs to the count's next round, up to 2104.
    if (seconds < SecondsPerRound / 2) seconds += SecondsPerRound;
    const uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    return Year1900 + static_cast<DateTicks>(milliseconds) * (TicksPerSecond / 1000);
}

DateTicks GetNetworkTime(const std::string& address) {
    std::string host;
    uint16_t port = 0;
    if (!SplitAddress(address, host, port)) return UnsetTime;
    UdpSocket socket;
    if (!socket.Connect(host, port)) return UnsetTime;
    std::array<uint8_t, PacketBytes> request{};
    request[0] = ClientRequest;
    if (!socket.Send(request)) return UnsetTime;
    const auto reply = socket.Receive(Timeout);
    if (!reply) return UnsetTime;
    const auto utc = ReadReply(*reply);
    if (!utc) return UnsetTime;
    // The game compares trusted times with the device's local clock, so they carry its offset.
    // The two clocks are read a moment apart, so the offset is taken to the nearest minute.
    constexpr DateTicks Minute = 60 * TicksPerSecond;
    const DateTicks apart = Clock::LocalNow() - Clock::UtcNow();
    const DateTicks offset = (apart + (apart >= 0 ? Minute / 2 : -Minute / 2)) / Minute * Minute;
    return *utc + offset;
}

}  // namespace kelto::NtpClient
