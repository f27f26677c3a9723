/*
 * Checks the event log by recording into a temporary folder and reading the files back as JSON.
 * The tests cover what a line holds, when an event is refused, and how the log rolls over into an
 * older file once it reaches its size limit.
 */
#include "engine/platform/analytics_sink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/clock.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

using testing::TemporaryFolder;

std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(testing::ReadText(file));
    // Every line must parse by itself; a torn or broken one makes the parser throw and fails the
    // test.
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsSink, AppendsOneJsonLineAnEvent) {
    // A simulated clock makes the time in the first line known in advance.
    Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime("2026-06-01T12:00:00")));
    TemporaryFolder data;
    AnalyticsSink sink(data.Path());
    EXPECT_TRUE(sink.Record("match_end", {{"arena", 51.0}, {"mode", "Football"}, {"seconds", 84.5}}));
    // Three awkward values: a line break that would split the record if not escaped, a byte that
    // is not valid UTF-8, and NaN, which JSON cannot express.
    EXPECT_TRUE(sink.Record("odd", {{"name", "line\nbreak \"quoted\" \xff"}, {"broken", std::nan("")}}));
    EXPECT_TRUE(sink.Record("bare"));

    const auto lines = Lines(data / "analytics.log");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"event": "match_end", "time": "2026-06-01T12:00:00",
                                                  "parameters": {"arena": 51, "mode": "Football", "seconds": 84.5}})"));
    // The invalid byte comes back as the UTF-8 replacement character, with the text around it
    // unharmed.
    EXPECT_EQ(lines[1]["parameters"]["name"], "line\nbreak \"quoted\" \xef\xbf\xbd");
    EXPECT_TRUE(lines[1]["parameters"]["broken"].is_null());
    // An event without parameters still carries an empty object, so readers need not test for the
    // key.
    EXPECT_EQ(lines[2]["parameters"], nlohmann::json::object());
}

TEST(AnalyticsSink, DropsEventsWhileTrackingIsLimited) {
    TemporaryFolder data;
    AnalyticsSink sink(data.Path());
    sink.SetTrackingLimited(true);
    EXPECT_FALSE(sink.Record("hidden"));
    sink.SetTrackingLimited(false);
    EXPECT_TRUE(sink.Record("seen"));
    const auto lines = Lines(data / "analytics.log");
    // Only the later event is there: the refused one was dropped, not held back until tracking was
    // allowed.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "seen");
    EXPECT_FALSE(AnalyticsSink(std::nullopt).Record("nowhere"));
}

TEST(AnalyticsSink, KeepsTheLogWithinItsSize) {
    TemporaryFolder data;
    constexpr size_t Limit = 4096;
    AnalyticsSink sink(data.Path(), Limit);
    // Far more than two files of 4096 bytes can hold, so the log must roll over repeatedly while
    // each call still reports success.
    for (int i = 0; i < 500; ++i) EXPECT_TRUE(sink.Record("tick", {{"i", static_cast<double>(i)}}));
    EXPECT_LE(std::filesystem::file_size(data / "analytics.log"), Limit);
    EXPECT_LE(std::filesystem::file_size(data / "analytics.log.old"), Limit);
    // The newest events are kept, whole and in order.
    const auto lines = Lines(data / "analytics.log");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["parameters"]["i"], 499);
    const auto older = Lines(data / "analytics.log.old");
    // The old file's last number comes right before the new file's first, so no event is lost at
    // the rollover.
    EXPECT_EQ(older.back()["parameters"]["i"].get<int>() + 1, lines.front()["parameters"]["i"].get<int>());

    // The text alone fills the limit, so the whole line can never fit and is refused.
    EXPECT_FALSE(sink.Record("huge", {{"text", std::string(Limit, 'x')}}));
}

}  // namespace
}  // namespace kelto
