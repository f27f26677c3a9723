/*
 * Turns the choices in a request into the query string the gallery is asked with. Each part has
 * its own method, and those for filter, range and sorting return nothing when they do not apply,
 * so QueryString can leave them out along with their separators. Text from elsewhere is
 * percent-encoded here, while the quotes and braces of the filter stay raw until the address is
 * built.
 */
#include "services/recording/replay_video.h"

#include <fmt/format.h>

#include <vector>

#include "core/game/game_manager.h"

namespace kelto {

ReplayVideoRequest ReplayVideoRequest::RequestWithAction(const std::function<void(ReplayVideoRequest&)>& setup) {
    ReplayVideoRequest request;
    // An empty function is allowed and leaves the defaults.
    if (setup) setup(request);
    return request;
}

// "a&b c" becomes "a%26b%20c".
std::string ReplayVideoRequest::Encode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as C3 would be negative; as unsigned it is
        // written "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved)
            out += c;
        else
            out += fmt::format("%{:02X}", byte);
    }
    return out;
}

DateTicks ReplayVideoRequest::Today() {
    GameManager* game = GameManager::Instance();
    const DateTicks now = game && game->TimeManagerAvailable() ? game->GetServerOrDeviceTime() : Clock::LocalNow();
    // Drops the time of day: 10 days and 7 hours of ticks become 10 days, so the filter's date
    // does not shift within a day.
    return now - now % TicksPerDay;
}

std::optional<std::string> ReplayVideoRequest::SortString() const {
    std::string key;
    switch (sortElement) {
        case SortElement::None: return std::nullopt;
        case SortElement::Likes: key = "likes_count"; break;
        case SortElement::Views: key = "views"; break;
        case SortElement::CreatedAt: key = "created_at"; break;
        case SortElement::Custom:
            if (customSortElement) key = Encode(*customSortElement);
            break;
    }
    // The defaults give "created_at:desc", the newest first.
    return key + ":" + (sortAscending ? "asc" : "desc");
}

std::optional<std::string> ReplayVideoRequest::RangeString() const {
    switch (rangeElement) {
        case RangeElement::Day: return "range=day";
        case RangeElement::Week: return "range=week";
        case RangeElement::None: break;
    }
    return std::nullopt;
}

std::optional<std::string> ReplayVideoRequest::FilterString(bool /*isKoth*/) const {
    std::vector<std::string> members;
    // Mission 0 is a mission like the others; only negative numbers leave this member out.
    if (missionId >= 0) members.push_back(fmt::format(R"("metadata.missionId":"{}")", missionId));
    const char* contentType = nullptr;
    switch (specialContentType) {
        case SpecialContentType::None: break;
        case SpecialContentType::Normal: contentType = "normal"; break;
        case SpecialContentType::BestReplays: contentType = "bestReplays"; break;
        case SpecialContentType::DeveloperWeekly: contentType = "developerWeekly"; break;
        case SpecialContentType::Other: contentType = "other"; break;
    }
    if (contentType) members.push_back(fmt::format(R"("metadata.contentType":"{}")", contentType));
    if (sinceDateType != SinceDateType::None) {
        // The custom date is the starting value, so the Custom case below just keeps it.
        DateTicks since = customSinceDate;
        switch (sinceDateType) {
            // Asked at any hour of the 10th, this gives the 9th, and the filter then takes videos
            // created after that day's first moment.
            case SinceDateType::Day: since = Today() - TicksPerDay; break;
            case SinceDateType::Week: since = Today() - 7 * TicksPerDay; break;
            case SinceDateType::Month: since = Today() - 30 * TicksPerDay; break;
            case SinceDateType::Custom:
            case SinceDateType::None: break;
        }
        const CalendarTime date = CalendarFromTicks(since);
        members.push_back(
            fmt::format(R"("created_at":{{"gt":"{}-{}-{}T00:00:00.000Z"}})", date.year, date.month, date.day));
    }
    // Encoded whole, its own quotes included: "metadata.arena":"7" becomes
    // %22metadata.arena%22%3A%227%22. A '&' or '}' inside it therefore stays part of the filter.
    if (filters) members.push_back(Encode(*filters));
    if (members.empty()) return std::nullopt;
    return "filter={" + fmt::format("{}", fmt::join(members, ",")) + "}";
}

// A default request gives filter={"metadata.contentType":"normal"}&limit=10&sort=created_at:desc.
std::string ReplayVideoRequest::QueryString() const {
    std::string query;
    // The filter brings its '&' behind it. The limit is present in every query, so the parts after
    // it can begin with theirs.
    if (const auto filter = FilterString(false)) query = *filter + "&";
    query += fmt::format("limit={}", limit);
    if (const auto range = RangeString()) query += "&" + *range;
    if (offset > 0) query += fmt::format("&offset={}", offset);
    if (const auto sort = SortString()) query += "&sort=" + *sort;
    return query;
}

std::string ReplayVideoRequest::QueryStringKoth() const {
    return QueryString();
}

}  // namespace kelto
