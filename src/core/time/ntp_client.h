#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/clock.h"

namespace kelto {

/// The minimal network time client: one request, one reply. Blocking, so it runs on a worker.
namespace NtpClient {

/// The unset time: what every failure gives.
inline constexpr DateTicks UnsetTime = 0;
inline constexpr uint16_t DefaultPort = 123;
/// For sending and for the reply each.
inline constexpr std::chrono::milliseconds Timeout{1000};

/// The current local time from the server at `address` ("host" or "host:port"), or the unset time when anything
/// fails: no such host, no reply, or a reply that is no server's answer.
DateTicks GetNetworkTime(const std::string& address);

/// The UTC time a reply carries, or none for one that cannot be trusted: it must be 48 bytes or more, in server
/// mode, with a stratum and a transmit time (whole milliseconds).
std::optional<DateTicks> ReadReply(std::span<const uint8_t> reply);

}  // namespace NtpClient
}  // namespace kelto
