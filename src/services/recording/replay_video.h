#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"

namespace kelto {

/// One shared gameplay video of the online gallery.
struct ReplayVideo {
    std::string videoURL, title, userName, userId, videoId;
    /// The sprite that shows its thumbnail (a raw image's `texture`); empty while it has none.
    std::string thumbImage;
};

/// Which gallery videos to list, and the query string that asks for them. Whatever text the request carries from
/// elsewhere (the extra filters, a custom sort key) is percent-encoded, so that it can never add or change a
/// parameter of the query; the server reads it back as it was written.
struct ReplayVideoRequest {
    enum class SortElement { None = 0, CreatedAt = 1, Views = 2, Likes = 3, Custom = 4 };
    enum class RangeElement { None = 0, Day = 1, Week = 2 };
    enum class SinceDateType { None = 0, Day = 1, Week = 2, Month = 3, Custom = 4 };
    enum class SpecialContentType { None = 0, Normal = 1, BestReplays = 2, DeveloperWeekly = 3, Other = 4 };

    int missionId = -1;  // below 0: any mission
    SortElement sortElement = SortElement::CreatedAt;
    RangeElement rangeElement = RangeElement::None;
    SinceDateType sinceDateType = SinceDateType::None;
    std::optional<std::string> customSortElement;
    DateTicks customSinceDate = 0;
    bool sortAscending = false;
    int limit = 10;
    int offset = 0;
    SpecialContentType specialContentType = SpecialContentType::Normal;
    /// Extra filter members, such as `"metadata.arena":"7"`.
    std::optional<std::string> filters;

    /// A request with the defaults, set up by `setup`.
    static ReplayVideoRequest RequestWithAction(const std::function<void(ReplayVideoRequest&)>& setup);

    std::string QueryString() const;
    /// The same text as `QueryString`.
    std::string QueryStringKoth() const;
    /// "filter={...}", none without a member. `isKoth` changes nothing.
    std::optional<std::string> FilterString(bool isKoth) const;
    /// "key:asc" or "key:desc", none for no sorting.
    std::optional<std::string> SortString() const;
    /// "range=day" or "range=week", none otherwise.
    std::optional<std::string> RangeString() const;

    /// Percent-encodes every byte but the unreserved letters, digits and "-._~".
    static std::string Encode(std::string_view text);

private:
    /// The date the since-date filter counts back from: the game's time when it keeps one, else the device's.
    static DateTicks Today();
};

}  // namespace kelto
