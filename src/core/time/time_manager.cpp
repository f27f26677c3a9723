/*
 * Derives the current time from the last known time plus the device uptime that has passed since.
 * Init starts a detached thread that asks the time server and leaves each answer, with the uptime
 * at which it came, in a TimePollState. GetServerTime copies that pair under the lock and adds the
 * elapsed uptime; before the first answer it uses the pair saved in the profile instead. Without a
 * server address no thread runs, and DeviceTime answers from the local clock.
 */
#include "core/time/time_manager.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "core/game/game_services.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "core/time/ntp_client.h"
#include "engine/base/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

/// Shared by the manager and its polling thread, which may outlive it: the thread is never joined, so that a
/// silent server never holds up the exit.
struct TimePollState {
    // Guards the fields below, which the polling thread and the main thread share.
    std::mutex lock;
    std::condition_variable wake;
    bool stop = false;
    DateTicks lastServerTime = NtpClient::UnsetTime;
    // Belongs with lastServerTime: both are written under one lock, since a time paired with
    // another poll's uptime would give a wrong result.
    int64_t lastSuccessfulNetworkTimePoll = 0;  // uptime ms
};

namespace {

// The arguments are copies because the detached thread may still use them after the manager is
// gone.
void PollTimeServer(std::shared_ptr<TimePollState> state, std::string address, std::chrono::milliseconds success,
                    std::chrono::milliseconds failure) {
    std::unique_lock guard(state->lock);
    while (!state->stop) {
        // The request blocks, so the lock is released meanwhile; otherwise GetServerTime would
        // stall the main thread.
        guard.unlock();
        const DateTicks now = NtpClient::GetNetworkTime(address);
        guard.lock();
        if (now != NtpClient::UnsetTime) {
            state->lastSuccessfulNetworkTimePoll = TimeManager::GetUptimeInMillis();
            state->lastServerTime = now;
        }
        // The condition is tested before sleeping, so a stop set during the request ends the loop
        // without a wait.
        state->wake.wait_for(guard, now != NtpClient::UnsetTime ? success : failure, [&] { return state->stop; });
    }
}

std::chrono::milliseconds Milliseconds(float seconds) {
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
}

}  // namespace

KELTO_COMPONENT(TimeManager);

void TimeManager::Describe(Type<TimeManager>& type) {
    type.Field("successPollSeconds", &TimeManager::successPollSeconds)
        .Field("failurePollSeconds", &TimeManager::failurePollSeconds);
}

TimeManager::~TimeManager() {
    Destroy();
}

Routine TimeManager::Init() {
    // A second Init finds the state and starts no second thread.
    if (!_poll) {
        _poll = std::make_shared<TimePollState>();
        const std::string address = NobrechtRemoteSettingsManager::GetString(ServerSetting, DefaultServer);
        _deviceClockTrusted = address.empty();
        if (!address.empty())
            std::thread(PollTimeServer, _poll, address, Milliseconds(successPollSeconds),
                        Milliseconds(failurePollSeconds))
                .detach();
    }
    co_await NextFrame();
}

// The state is kept, so the last answer still serves after the polling stops, and the destructor
// may repeat an earlier call.
void TimeManager::Destroy() {
    if (!_poll) return;
    {
        std::lock_guard guard(_poll->lock);
        _poll->stop = true;
    }
    _poll->wake.notify_all();
}

int64_t TimeManager::GetUptimeInMillis() {
    return Clock::UptimeMs();
}

DateTicks TimeManager::GetServerTime() {
    const int64_t uptime = GetUptimeInMillis();
    DateTicks lastServerTime = NtpClient::UnsetTime;
    int64_t lastPoll = 0;
    if (_poll) {
        std::lock_guard guard(_poll->lock);
        lastServerTime = _poll->lastServerTime;
        lastPoll = _poll->lastSuccessfulNetworkTimePoll;
    }
    if (_deviceClockTrusted) return DeviceTime(uptime);
    constexpr DateTicks TicksPerMs = TicksPerSecond / 1000;
    DateTicks now;
    GameServices* profile = GameServices::Current();
    if (lastServerTime == NtpClient::UnsetTime) {
        // No answer yet in this run: go on from the profile's reference, unless the device restarted since.
        const DateTicks reference = profile ? profile->NetworkDateTimeReference() : NtpClient::UnsetTime;
        const int64_t referenceUptime = profile ? profile->ProcessorTimeReference() : 0;
        // Uptime starts again with the device: a saved 500000 ms against 20000 ms now means a
        // restart, and the time between is unknown.
        if (reference == NtpClient::UnsetTime || uptime < referenceUptime) {
            if (!_referenceLossLogged) Log::Info("NTP manager: Device restarted, time reference lost");
            _referenceLossLogged = true;
            isOnline = false;
            return NtpClient::UnsetTime;
        }
        now = reference + (uptime - referenceUptime) * TicksPerMs;
    } else {
        // An answer that came at uptime 90000 ms, read at 95000 ms, is moved on by 5000 ms.
        now = lastServerTime + (uptime - lastPoll) * TicksPerMs;
    }
    // Written with the profile's next save; no save is asked for here.
    if (profile) profile->SetTimeReference(now, uptime);
    isOnline = true;
    return now;
}

DateTicks TimeManager::DeviceTime(int64_t uptime) {
    DateTicks now = Clock::LocalNow();
    GameServices* profile = GameServices::Current();
    const DateTicks saved = profile ? profile->NetworkDateTimeReference() : NtpClient::UnsetTime;
    // The profile's time brings in what earlier runs saw, as _latestDeviceTime starts at 0 in each
    // run.
    if (saved != NtpClient::UnsetTime && saved > _latestDeviceTime) _latestDeviceTime = saved;
    if (now < _latestDeviceTime) now = _latestDeviceTime;
    _latestDeviceTime = now;
    if (profile) profile->SetTimeReference(now, uptime);
    isOnline = true;
    return now;
}

DateTicks TimeManager::GetServerOrDeviceTime() {
    const DateTicks server = GetServerTime();
    // The fallback is the plain local clock; isOnline stays false from the failed call.
    return server != NtpClient::UnsetTime ? server : Clock::LocalNow();
}

}  // namespace kelto
