#pragma once
#include <memory>

#include "core/startup/singleton_base.h"
#include "engine/platform/clock.h"

namespace kelto {

struct TimePollState;

/// The trusted time, which timers that give the player something follow so that moving the device's clock fools
/// nothing. A worker asks a network time server; the main thread adds the uptime since its last answer. The pair is
/// kept in the profile too, so that after a restart of the game (not of the device) the time is known at once.
/// All times here are local times of the device's zone, in ticks.
class TimeManager : public SingletonBase<TimeManager> {
public:
    static void Describe(Type<TimeManager>& type);
    ~TimeManager() override;

    /// The remote setting that holds the time server, "host" or "host:port", and its default. An empty one means
    /// there is none to ask.
    static constexpr const char* ServerSetting = "TimeServer";
    static constexpr const char* DefaultServer = "pool.ntp.org";

    /// Its step of the start-up: starts polling the time server, and ends after one frame.
    Routine Init();
    /// The trusted time, or the unset time (0 ticks) when none can be derived. Main thread; it refreshes the
    /// profile's reference and `IsOnline`.
    DateTicks GetServerTime();
    /// The trusted time, or the device's local time when none is known.
    DateTicks GetServerOrDeviceTime();
    bool IsOnline() const { return isOnline; }
    /// Milliseconds since the device started. A full 64-bit count, so it does not wrap after 24.8 days.
    static int64_t GetUptimeInMillis();
    /// Stops the polling; nothing in the game calls it before exit.
    void Destroy();

private:
    std::shared_ptr<TimePollState> _poll;
    bool isOnline = false;
    bool _referenceLossLogged = false;  // the clock is asked every frame, the loss is news once
    float successPollSeconds = 60;  // real seconds between polls after an answer
    float failurePollSeconds = 3;   // and after none
};

}  // namespace kelto
