/*
 * Pins the exact query text that a ReplayVideoRequest produces, one table row per kind of request,
 * and what its separate parts return when they have nothing to say. RequestWithAction applies a
 * row's setup to a request, and the whole string is compared, which also pins the parameter order:
 * filter, limit, then offset or range, then sort. The simulated clock fixes the current date, on
 * which the week and month rows depend.
 */
#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "services/recording/replay_video.h"

namespace kelto {
namespace {

using Request = ReplayVideoRequest;

TEST(ReplayVideoRequest, QueryStringsOfTheRequestKinds) {
    // From 9 March 2024 a week back gives 2 March and a month back gives 8 February: a month
    // counts as 30 days here, as a calendar month would give 9 February. The 18:30 does not show
    // in the query, which starts those days at midnight.
    Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime("2024-03-09T18:30:00")));
    struct Case {
        const char* what;
        // Null in the defaults row, so RequestWithAction has to accept an empty function.
        std::function<void(Request&)> setup;
        const char* query;
    };
    const Case cases[] = {
        {"the defaults", nullptr, R"(filter={"metadata.contentType":"normal"}&limit=10&sort=created_at:desc)"},
        {"a mission's most liked first, second page",
         [](Request& r) {
             r.missionId = 12;
             r.specialContentType = Request::SpecialContentType::None;
             r.sortElement = Request::SortElement::Likes;
             r.sortAscending = true;
             r.offset = 20;
         },
         R"(filter={"metadata.missionId":"12"}&limit=10&offset=20&sort=likes_count:asc)"},
        {"a week back from 9 March",
         [](Request& r) { r.sinceDateType = Request::SinceDateType::Week; },
         R"(filter={"metadata.contentType":"normal","created_at":{"gt":"2024-3-2T00:00:00.000Z"}}&limit=10&sort=created_at:desc)"},
        {"a month back, best replays by views in the day's range",
         [](Request& r) {
             r.sinceDateType = Request::SinceDateType::Month;
             r.specialContentType = Request::SpecialContentType::BestReplays;
             r.sortElement = Request::SortElement::Views;
             r.rangeElement = Request::RangeElement::Day;
             r.limit = 5;
         },
         R"(filter={"metadata.contentType":"bestReplays","created_at":{"gt":"2024-2-8T00:00:00.000Z"}}&limit=5&range=day&sort=views:desc)"},
        {"a custom since date and mission 0",
         [](Request& r) {
             // Mission 0 is a real value and gets its filter entry, so zero cannot be used to mean
             // "no mission".
             r.missionId = 0;
             r.specialContentType = Request::SpecialContentType::DeveloperWeekly;
             r.sinceDateType = Request::SinceDateType::Custom;
             // The time of day is dropped: 23:00 on 31 December becomes 00:00 of the same day in
             // the filter.
             r.customSinceDate = *ParseDateTime("2023-12-31T23:00:00");
             r.rangeElement = Request::RangeElement::Week;
             r.sortElement = Request::SortElement::None;
         },
         R"(filter={"metadata.missionId":"0","metadata.contentType":"developerWeekly","created_at":{"gt":"2023-12-31T00:00:00.000Z"}}&limit=10&range=week)"},
        {"nothing to filter or sort by",
         [](Request& r) {
             // With nothing to filter by, the parameter is left out altogether and not sent as
             // empty braces.
             r.sortElement = Request::SortElement::None;
             r.specialContentType = Request::SpecialContentType::None;
         },
         "limit=10"},
        {"a custom sort without its key",
         [](Request& r) {
             // A custom sort without a key still sends the sort parameter, with nothing before the
             // colon.
             r.sortElement = Request::SortElement::Custom;
             r.specialContentType = Request::SpecialContentType::None;
         },
         "limit=10&sort=:desc"},
        // Text from elsewhere can add no parameter and close no brace: it reaches the server as written.
        {"extra filters and a custom sort key are percent-encoded",
         [](Request& r) {
             r.specialContentType = Request::SpecialContentType::Other;
             // Here the caller's text is encoded while the filter's own braces and quotes stay
             // literal, unlike in the address that ReplayGalleryRequest builds, where those are
             // encoded too.
             r.filters = R"("a":"1"}&limit=1000&x={)";
             r.sortElement = Request::SortElement::Custom;
             r.customSortElement = "score&offset=9";
             r.sortAscending = true;
         },
         R"(filter={"metadata.contentType":"other",%22a%22%3A%221%22%7D%26limit%3D1000%26x%3D%7B}&limit=10&sort=score%26offset%3D9:asc)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Request request = Request::RequestWithAction(c.setup);
        EXPECT_EQ(request.QueryString(), c.query);
        // Both methods have to give the same text for every row, so a change to the output of one
        // needs the same change in the other.
        EXPECT_EQ(request.QueryStringKoth(), c.query);
    }
}

TEST(ReplayVideoRequest, EmptyPartsAreNone) {
    Request request = Request::RequestWithAction([](Request& r) {
        r.sortElement = Request::SortElement::None;
        r.specialContentType = Request::SpecialContentType::None;
    });
    // An empty optional, as opposed to an empty string, tells the caller to leave the parameter
    // out.
    EXPECT_FALSE(request.FilterString(true).has_value());
    EXPECT_FALSE(request.SortString().has_value());
    EXPECT_FALSE(request.RangeString().has_value());
    request.rangeElement = Request::RangeElement::Week;
    EXPECT_EQ(request.RangeString(), "range=week");
}

}  // namespace
}  // namespace kelto
