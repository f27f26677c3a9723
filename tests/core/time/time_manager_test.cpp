#include "core/time/time_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/time/ntp_client.h"
#include "engine/platform/clock.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/sntp_responder.h"
#include "engine/scene/world.h"
#include "support/test_profile.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;

const DateTicks June = *ParseDateTime("2026-06-01T12:00:00");

std::vector<uint8_t> Reply(uint8_t mode, uint8_t stratum, uint32_t seconds, uint32_t fraction, size_t size = 48) {
    std::vector<uint8_t> reply(size, 0);
    if (size < 48) return reply;
    reply[0] = 0x18 | mode;
    reply[1] = stratum;
    for (int i = 0; i < 4; ++i) {
        reply[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
        reply[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
    }
    return reply;
}

TEST(NtpClient, TrustsOnlyAServersReplyWithAStratumAndATime) {
    constexpr uint32_t Seconds2020 = 3'786'825'600u;  // 2020-01-01 00:00 UTC, counted from 1900
    const DateTicks expected = *ParseDateTime("2020-01-01T00:00:00") + TicksPerSecond / 2;
    EXPECT_EQ(NtpClient::ReadReply(Reply(4, 2, Seconds2020, 1u << 31)), expected);
    // The count of seconds runs over in February 2036; after that it starts from 0 again.
    for (const char* date :
         {"1970-01-01T00:00:00", "2036-02-07T06:28:15", "2036-02-07T06:28:17", "2100-03-01T00:00:00"}) {
        const DateTicks utc = *ParseDateTime(date);
        const auto seconds = static_cast<uint32_t>((utc - *ParseDateTime("1900-01-01T00:00:00")) / TicksPerSecond);
        EXPECT_EQ(NtpClient::ReadReply(Reply(4, 2, seconds, 0)), utc) << date;
    }
    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
    };
    for (const Case& bad :
         {Case{"short", Reply(4, 2, Seconds2020, 0, 47)}, Case{"a client's request", Reply(3, 2, Seconds2020, 0)},
          Case{"a kiss of death", Reply(4, 0, Seconds2020, 0)}, Case{"no time", Reply(4, 2, 0, 0)}})
        EXPECT_FALSE(NtpClient::ReadReply(bad.reply)) << bad.what;
}

TEST(NtpClient, AsksALoopbackServerAndGivesTheUnsetTimeWithoutOne) {
    SntpResponder server(June);
    // The clock of the test is the machine's, so the answer carries the machine's zone offset.
    const DateTicks offset = Clock::LocalNow() - Clock::UtcNow();
    const DateTicks answer = NtpClient::GetNetworkTime(fmt::format("127.0.0.1:{}", server.Port()));
    EXPECT_LT(std::abs(answer - (June + offset)), 60 * TicksPerSecond);
    server.SetSilent(true);
    EXPECT_EQ(NtpClient::GetNetworkTime(fmt::format("127.0.0.1:{}", server.Port())), NtpClient::UnsetTime);
    EXPECT_EQ(NtpClient::GetNetworkTime("127.0.0.1:notaport"), NtpClient::UnsetTime);
}

struct TimeTest : ::testing::Test {
    SimulatedClock* clock = nullptr;
    testing::TestProfile profile;
    TimeTest() {
        auto simulated = std::make_unique<SimulatedClock>(June, 5'000'000);
        clock = simulated.get();
        Clock::Use(std::move(simulated));
    }
    TimeManager& Make() {
        auto& time = SceneObject::Create("Time").Add<TimeManager>();
        time.Start(time.Init());
        return time;
    }
};

TEST_F(TimeTest, WithoutANetworkItGoesOnFromTheSavedReferenceUnlessTheDeviceRestarted) {
    SntpResponder silent(June);
    silent.SetSilent(true);
    RemoteSettings::OverrideString(TimeManager::ServerSetting, fmt::format("127.0.0.1:{}", silent.Port()));
    TimeManager& time = Make();

    // A new profile: nothing to go on.
    EXPECT_EQ(time.GetServerTime(), NtpClient::UnsetTime);
    EXPECT_FALSE(time.IsOnline());
    EXPECT_EQ(time.GetServerOrDeviceTime(), Clock::LocalNow());

    // Saved an hour of uptime ago; the device's clock has since been moved on by a day.
    const DateTicks saved = *ParseDateTime("2026-05-01T08:00:00");
    profile.SetTimeReference(saved, 5'000'000 - 3'600'000);
    clock->Advance(24h);
    const DateTicks now = saved + 3600 * TicksPerSecond + 24 * 3600 * TicksPerSecond;
    EXPECT_EQ(time.GetServerTime(), now);
    EXPECT_TRUE(time.IsOnline());
    EXPECT_EQ(profile.NetworkDateTimeReference(), now);
    EXPECT_EQ(profile.saves, 0);

    // An uptime below the reference means the device restarted: the reference is lost, and the profile kept.
    profile.SetTimeReference(saved, 500'000'000);
    EXPECT_EQ(time.GetServerTime(), NtpClient::UnsetTime);
    EXPECT_FALSE(time.IsOnline());
    EXPECT_EQ(profile.NetworkDateTimeReference(), saved);
    RemoteSettings::ClearOverrides();
}

TEST_F(TimeTest, AnAnswerOfTheServerIsFollowedByTheUptimeAndPollsComeAtTheirIntervals) {
    SntpResponder server(June);
    RemoteSettings::OverrideString(TimeManager::ServerSetting, fmt::format("127.0.0.1:{}", server.Port()));
    TimeManager& time = Make();
    for (int i = 0; i < 400 && time.GetServerTime() == NtpClient::UnsetTime; ++i) std::this_thread::sleep_for(5ms);
    const DateTicks first = time.GetServerTime();
    EXPECT_EQ(first, June);  // the simulated clock has no zone offset
    clock->Advance(90s);
    EXPECT_EQ(time.GetServerTime(), June + 90 * TicksPerSecond);
    // After an answer the next poll is a minute later.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(server.Answered(), 1);
    RemoteSettings::ClearOverrides();
}

/// A device clock the player sets by hand.
struct SettableClock : ClockSource {
    DateTicks now = June;
    int64_t UptimeMs() const override { return 5'000'000; }
    DateTicks UtcNow() const override { return now; }
    DateTicks LocalNow() const override { return now; }
};

TEST_F(TimeTest, WithNoServerSetTheDeviceClockIsTrustedAndNeverRunsBackwards) {
    RemoteSettings::OverrideString(TimeManager::ServerSetting, "");
    auto settable = std::make_unique<SettableClock>();
    SettableClock* device = settable.get();
    Clock::Use(std::move(settable));
    struct SetNow {
        SettableClock* device;
        void operator()(DateTicks when) const { device->now = when; }
    } setNow{device};
    TimeManager& time = Make();
    EXPECT_EQ(time.GetServerTime(), June);
    EXPECT_TRUE(time.IsOnline());
    EXPECT_EQ(profile.NetworkDateTimeReference(), June);
    setNow(June + 2 * 3600 * TicksPerSecond);
    EXPECT_EQ(time.GetServerTime(), June + 2 * 3600 * TicksPerSecond);

    // The clock set back a day gives the latest time seen until it passes it.
    setNow(June - 24 * 3600 * TicksPerSecond);
    EXPECT_EQ(time.GetServerTime(), June + 2 * 3600 * TicksPerSecond);
    setNow(June + 3 * 3600 * TicksPerSecond);
    EXPECT_EQ(time.GetServerTime(), June + 3 * 3600 * TicksPerSecond);

    // The latest time seen comes from the profile in a later run too.
    World::Clear();
    setNow(June);
    TimeManager& later = Make();
    EXPECT_EQ(later.GetServerTime(), June + 3 * 3600 * TicksPerSecond);
    EXPECT_EQ(later.GetServerOrDeviceTime(), June + 3 * 3600 * TicksPerSecond);
    RemoteSettings::ClearOverrides();
}

}  // namespace
}  // namespace kelto
