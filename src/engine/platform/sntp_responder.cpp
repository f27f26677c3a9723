/*
 * Converts between the engine's ticks and 64-bit network time, and runs a UDP time server on the
 * loopback address. The constructor binds the socket and starts one thread, which answers requests
 * in Serve until the destructor raises _stop. Callers steer that thread through atomics alone, so
 * a new time or silence takes effect without a lock.
 */
#include "engine/platform/sntp_responder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>

#include "engine/base/log.h"

namespace kelto {
namespace {

constexpr size_t PacketSize = 48;
constexpr uint8_t ClientMode = 3, ServerMode = 4;
constexpr uint8_t Stratum = 1;     // a reference clock of its own
constexpr int8_t Precision = -20;  // about a microsecond, as 2 to this power in seconds
constexpr int PollMs = 20;         // how often the thread looks for a stop

// Offsets of the fields in a packet.
constexpr size_t ReferenceId = 12, ReferenceTime = 16, OriginTime = 24, ReceiveTime = 32, TransmitTime = 40;

constexpr DateTicks NtpEpoch = 693'595 * TicksPerDay;  // 1900-01-01

// Writes eight bytes, the lowest last: 0x0102 leaves 1 in at[6] and 2 in at[7].
void PutBigEndian(uint8_t* at, uint64_t value) {
    for (int i = 7; i >= 0; --i, value >>= 8) at[i] = static_cast<uint8_t>(value);
}

}  // namespace

uint64_t NtpTimestampFromTicks(DateTicks utc) {
    const auto since = static_cast<uint64_t>(utc - NtpEpoch);
    const uint64_t seconds = since / TicksPerSecond;
    // The remainder is less than one second, so the quotient fits in 32 bits: half a second gives
    // 2^31, or 0x80000000.
    const uint64_t fraction = ((since % TicksPerSecond) << 32) / TicksPerSecond;
    return (seconds << 32) | fraction;
}

DateTicks TicksFromNtpTimestamp(uint64_t timestamp) {
    const uint64_t seconds = timestamp >> 32;
    // Rounded, so that a time written and read back is the same tick.
    const uint64_t ticks = ((timestamp & 0xffff'ffffu) * TicksPerSecond + (1ull << 31)) >> 32;
    return NtpEpoch + static_cast<DateTicks>(seconds) * TicksPerSecond + static_cast<DateTicks>(ticks);
}

SntpResponder::SntpResponder(DateTicks utc, uint16_t port) : _utc(utc) {
    _fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The text is taken before close, which may change errno. The socket is closed by hand
        // because a constructor that throws gets no destructor call.
        const std::string why = std::strerror(errno);
        if (_fd >= 0) ::close(_fd);
        throw std::runtime_error("the time server cannot listen on loopback: " + why);
    }
    _port = ntohs(address.sin_port);
    // Started last, since the thread uses _fd at once.
    _thread = std::thread([this] { Serve(); });
}

SntpResponder::~SntpResponder() {
    _stop = true;
    // Joined before the close, so that the loop never polls a closed descriptor. An idle loop
    // notices the stop within about PollMs.
    _thread.join();
    ::close(_fd);
}

void SntpResponder::Serve() {
    while (!_stop) {
        pollfd waiting{_fd, POLLIN, 0};
        if (::poll(&waiting, 1, PollMs) <= 0) continue;
        // Larger than a request, so that a 49-byte datagram reads as 49 and is dropped; a 48-byte
        // buffer would cut it to a size that passes.
        std::array<uint8_t, 512> packet{};
        sockaddr_storage client{};
        socklen_t clientLength = sizeof client;
        const ssize_t got =
            ::recvfrom(_fd, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&client), &clientLength);
        // A silent server has already read the request here, so it is lost and not answered later.
        if (got != static_cast<ssize_t>(PacketSize) || (packet[0] & 7) != ClientMode || _silent) continue;

        std::array<uint8_t, PacketSize> reply{};
        const uint8_t version = (packet[0] >> 3) & 7;
        // A first byte of 0x23 is version 4, mode 3; the reply then starts with 0x24, its top two
        // bits zero.
        reply[0] = static_cast<uint8_t>(version << 3 | ServerMode);
        reply[1] = Stratum;
        reply[2] = packet[2];  // the client's poll interval
        reply[3] = static_cast<uint8_t>(Precision);
        std::memcpy(&reply[ReferenceId], "LOCL", 4);
        // Read once for all three stamps, so receive and transmit time are equal in a reply.
        const uint64_t now = NtpTimestampFromTicks(_followClock ? Clock::UtcNow() : _utc.load());
        PutBigEndian(&reply[ReferenceTime], now);
        // The client matches the reply to its request by its own transmit time, sent back as the origin.
        std::memcpy(&reply[OriginTime], &packet[TransmitTime], 8);
        PutBigEndian(&reply[ReceiveTime], now);
        PutBigEndian(&reply[TransmitTime], now);
        if (::sendto(_fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), clientLength) ==
            static_cast<ssize_t>(reply.size()))
            ++_answered;
        else
            Log::Error(fmt::format("The time server could not answer: {}", std::strerror(errno)));
    }
}

}  // namespace kelto
