#include "engine/platform/sntp_responder.h"

#include <gtest/gtest.h>

#include "engine/platform/udp.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;

uint64_t ReadBigEndian(const std::vector<uint8_t>& packet, size_t at) {
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i) value = value << 8 | packet[at + i];
    return value;
}

/// A version-4 client request whose transmit time is a marker the reply must echo.
std::vector<uint8_t> Request(uint8_t firstByte = 0x23) {
    std::vector<uint8_t> request(48, 0);
    request[0] = firstByte;
    for (size_t i = 40; i < 48; ++i) request[i] = static_cast<uint8_t>(0xA0 + i);
    return request;
}

TEST(NtpTimestamp, CountsFrom1900InFixedPoint) {
    // The Unix epoch is this many seconds into network time.
    EXPECT_EQ(NtpTimestampFromTicks(*TicksFromCalendar({1970, 1, 1})), 2'208'988'800ull << 32);
    EXPECT_EQ(NtpTimestampFromTicks(*TicksFromCalendar({1900, 1, 1, 0, 0, 1, 500})), (1ull << 32) | (1ull << 31));
    for (const char* date : {"2026-06-01T12:00:00", "2035-12-31T23:59:59", "1999-12-31T23:59:59"}) {
        const DateTicks ticks = *ParseDateTime(date) + 1234567;  // and a fraction of a second
        EXPECT_EQ(TicksFromNtpTimestamp(NtpTimestampFromTicks(ticks)), ticks) << date;
    }
}

TEST(SntpResponder, AnswersAClientWithTheTimeItWasGiven) {
    const DateTicks given = *ParseDateTime("2026-06-01T12:00:00");
    SntpResponder server(given);
    for (const DateTicks time : {given, given + 90 * TicksPerDay + 5'000'000}) {
        server.SetTime(time);
        auto exchange = StartUdpExchange("127.0.0.1", server.Port(), Request(), 2s);
        ASSERT_TRUE(exchange->WaitFor(5s));
        const std::vector<uint8_t> reply = exchange->Result()->bytes;
        ASSERT_EQ(reply.size(), 48u) << exchange->Result()->error;
        EXPECT_EQ(reply[0] & 7, 4);       // a server's reply
        EXPECT_EQ(reply[0] >> 3 & 7, 4);  // in the client's version
        EXPECT_EQ(reply[1], 1);           // stratum
        EXPECT_EQ(ReadBigEndian(reply, 24), ReadBigEndian(Request(), 40));
        EXPECT_EQ(TicksFromNtpTimestamp(ReadBigEndian(reply, 32)), time);
        EXPECT_EQ(TicksFromNtpTimestamp(ReadBigEndian(reply, 40)), time);
    }
    EXPECT_EQ(server.Answered(), 2);
}

// Following the program's clock, each reply carries the clock's time when it is sent, however far a simulated
// clock has run since the server was last told anything.
TEST(SntpResponder, FollowingTheClockAnswersWithItsTimeOfTheReply) {
    const DateTicks start = *ParseDateTime("2026-06-01T12:00:00");
    auto clock = std::make_unique<SimulatedClock>(start);
    SimulatedClock& simulated = *clock;
    Clock::Use(std::move(clock));
    SntpResponder server(start);
    server.FollowClock();
    for (const auto advance : {0min, 30min, 600min}) {
        simulated.Advance(advance);
        auto exchange = StartUdpExchange("127.0.0.1", server.Port(), Request(), 2s);
        ASSERT_TRUE(exchange->WaitFor(5s));
        const std::vector<uint8_t> reply = exchange->Result()->bytes;
        ASSERT_EQ(reply.size(), 48u) << exchange->Result()->error;
        EXPECT_EQ(TicksFromNtpTimestamp(ReadBigEndian(reply, 40)), Clock::UtcNow());
    }
    EXPECT_EQ(Clock::UtcNow(), start + 630 * 60 * TicksPerSecond);
    server.SetTime(start);  // a time given stands still again
    simulated.Advance(1min);
    auto exchange = StartUdpExchange("127.0.0.1", server.Port(), Request(), 2s);
    ASSERT_TRUE(exchange->WaitFor(5s));
    EXPECT_EQ(TicksFromNtpTimestamp(ReadBigEndian(exchange->Result()->bytes, 40)), start);
    Clock::Use(std::make_unique<SystemClock>());
}

TEST(SntpResponder, AnswersNothingButClientRequests) {
    SntpResponder server(*ParseDateTime("2026-06-01T12:00:00"));
    std::vector<uint8_t> shortRequest = Request();
    shortRequest.pop_back();
    for (const std::vector<uint8_t>& request :
         {Request(0x24) /* mode 4 */, Request(0x25) /* broadcast */, shortRequest}) {
        auto exchange = StartUdpExchange("127.0.0.1", server.Port(), request, 150ms);
        ASSERT_TRUE(exchange->WaitFor(5s));
        EXPECT_TRUE(exchange->Result()->bytes.empty());
    }
    EXPECT_EQ(server.Answered(), 0);
}

}  // namespace
}  // namespace kelto
