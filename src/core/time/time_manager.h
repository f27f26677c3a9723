#pragma once
#include <memory>

#include "core/utilities/singleton_base.h"
#include "engine/platform/clock.h"

namespace kelto {

struct TimePollState;

/// The trusted time, which timers that give the player something follow. With a time server set, a worker asks it
/// and the main thread adds the uptime since its last answer; the pair is kept in the profile too, so that after a
/// restart of the game (not of the device) the time is known at once. With none set, the device's clock is trusted
/// but never runs backwards: a clock set back gives the latest time seen, which the profile keeps, until it passes
/// it. All times here are local times of the device's zone, in ticks.
class TimeManager : public SingletonBase<TimeManager> {
public:
    static void Describe(Type<TimeManager>& type);
    ~TimeManager() override;

    /// The remote setting that holds the time server, "host" or "host:port", and its default: none, so that the
    /// device's clock serves.
    static constexpr const char* ServerSetting = "TimeServer";
    static constexpr const char* DefaultServer = "";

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
    /// The device's clock, held to the latest time seen.
    DateTicks DeviceTime(int64_t uptime);

    bool isOnline = false;
    bool _deviceClockTrusted = false;  // no time server is set
    DateTicks _latestDeviceTime = 0;
    bool _referenceLossLogged = false;  // the clock is asked every frame, the loss is news once
    float successPollSeconds = 60;  // real seconds between polls after an answer
    float failurePollSeconds = 3;   // and after none
};

}  // namespace kelto
