#pragma once
#include <atomic>
#include <cstdint>
#include <thread>

#include "engine/platform/clock.h"

namespace kelto {

/// A network time server on 127.0.0.1 for tests and the driver: it answers each client request (48 bytes, mode 3)
/// with a server reply (mode 4) that carries the time it was given. Other datagrams get no answer.
class SntpResponder {
public:
    /// Listens on a free port, or on `port` if given.
    explicit SntpResponder(DateTicks utc, uint16_t port = 0);
    ~SntpResponder();
    SntpResponder(const SntpResponder&) = delete;
    SntpResponder& operator=(const SntpResponder&) = delete;

    uint16_t Port() const { return _port; }
    /// The time every later reply carries, as receive and transmit time.
    void SetTime(DateTicks utc) {
        _followClock = false;
        _utc = utc;
    }
    /// Every later reply carries the program's clock (`Clock::UtcNow`) at the moment it is sent, so that a
    /// simulated clock's server runs on with it however long the main thread is busy.
    void FollowClock() { _followClock = true; }
    /// A silent server lets a client's timeout be tested.
    void SetSilent(bool silent) { _silent = silent; }
    int Answered() const { return _answered; }

private:
    void Serve();

    int _fd = -1;
    uint16_t _port = 0;
    std::atomic<DateTicks> _utc;
    std::atomic<bool> _silent{false};
    std::atomic<bool> _followClock{false};
    std::atomic<bool> _stop{false};
    std::atomic<int> _answered{0};
    std::thread _thread;
};

/// 64-bit network time: seconds since 1900-01-01 in the top half, fractions of a second below; it wraps in 2036.
uint64_t NtpTimestampFromTicks(DateTicks utc);
DateTicks TicksFromNtpTimestamp(uint64_t timestamp);

}  // namespace kelto
