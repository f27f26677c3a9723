/*
 * Asks a gallery for a list of videos and brings it to the main thread in two stages. Starting
 * builds the full address and launches a job, whose worker part downloads the list, reads its
 * entries and fetches their thumbnails one after another. The results wait in a listing until
 * TakeVideos, on the main thread, turns the decoded images into named sprites. A failure of the
 * list ends the request with an error text, while a failed thumbnail costs just that picture.
 */
#include "services/recording/replay_gallery.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/platform/http.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace kelto {

namespace {

constexpr std::chrono::milliseconds TimeLimit{15'000};

// The characters a query may hold as they are: the unreserved ones and the delimiters our own parts use. Text from
// elsewhere was percent-encoded already, so what is left are the request's quotes and braces.
bool KeptInQuery(unsigned char c) {
    // '%' has to stay as it is: encoding it again would turn "%20" into "%2520", which the server
    // would read back as "%20" and not as a space.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~%&=:,/?@!$'()*+;").find(static_cast<char>(c)) != std::string_view::npos;
}

// Waits for a download started on this worker; none when it failed or was not done in time.
std::optional<HttpResponse> Fetch(const std::string& url, size_t maxBytes, std::string& error) {
    auto download = StartDownload(url, HttpLimits{TimeLimit, maxBytes});
    // Waits five seconds beyond the download's own limit, 20 in all, so that the download can end
    // by itself and give its own reason first.
    if (!download->WaitFor(TimeLimit + std::chrono::seconds(5))) {
        error = "no answer in time";
        return std::nullopt;
    }
    std::optional<HttpResponse> response = download->Result();
    if (!response) {
        error = download->Failure().value_or("the download failed");
        return std::nullopt;
    }
    // A response can be present and still carry an error, so that is looked at before the status.
    if (!response->error.empty()) {
        error = response->error;
        return std::nullopt;
    }
    if (!response->Ok()) {
        error = fmt::format("the gallery answered {}", response->status);
        return std::nullopt;
    }
    return response;
}

// A missing member, or one that is not a string, reads as empty; `get` on a number would throw.
std::string Member(const nlohmann::json& entry, const char* name) {
    const auto found = entry.find(name);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<ReplayGalleryRequest> ReplayGalleryRequest::Start(const ReplayVideoRequest& request) {
    std::string url = NobrechtRemoteSettingsManager::GetString(UrlSetting, DefaultUrl);
    // Callers must expect null here, which is what the default setting leads to.
    if (url.empty()) return nullptr;
    return Start(std::move(url), request);
}

std::shared_ptr<ReplayGalleryRequest> ReplayGalleryRequest::Start(std::string galleryUrl,
                                                                  const ReplayVideoRequest& request) {
    auto job = std::make_shared<ReplayGalleryRequest>(Address(galleryUrl, request), request.limit);
    // Named with its class because the static Start functions here hide the one inherited from
    // Job.
    job->Job::Start();
    return job;
}

std::string ReplayGalleryRequest::Address(const std::string& galleryUrl, const ReplayVideoRequest& request) {
    std::string address = galleryUrl;
    // An address that already has a query is continued: "?a=1" is followed by '&', not by a second
    // '?'.
    address += galleryUrl.find('?') == std::string::npos ? '?' : '&';
    // A filter such as {"a":"1"} goes out as %7B%22a%22:%221%22%7D, its colon kept.
    for (const char c : request.QueryString()) {
        if (KeptInQuery(static_cast<unsigned char>(c)))
            address += c;
        else
            address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return address;
}

ReplayGalleryListing ReplayGalleryRequest::Compute() {
    ReplayGalleryListing listing;
    std::optional<HttpResponse> list = Fetch(_url, MaxListBytes, listing.error);
    if (!list) return listing;
    // With exceptions turned off, unreadable text gives a discarded value, which is no object and
    // so ends in the error below.
    const nlohmann::json parsed = nlohmann::json::parse(list->body, nullptr, false);
    const auto videos = parsed.is_object() ? parsed.find("videos") : parsed.end();
    if (!parsed.is_object() || videos == parsed.end() || !videos->is_array()) {
        listing.error = "the gallery's answer holds no list of videos";
        return listing;
    }
    // A limit of 500 keeps 100 videos, a negative one keeps none.
    const int keep = std::clamp(_limit, 0, MaxVideos);
    for (const nlohmann::json& entry : *videos) {
        // Tested before an entry is read, so no thumbnail is downloaded for a video that would be
        // dropped. Skipped entries do not count towards the limit.
        if (static_cast<int>(listing.videos.size()) >= keep) break;
        if (!entry.is_object()) continue;
        ListedReplayVideo listed;
        listed.video.videoURL = Member(entry, "videoURL");
        listed.video.title = Member(entry, "title");
        listed.video.userName = Member(entry, "userName");
        listed.video.userId = Member(entry, "userId");
        listed.video.videoId = Member(entry, "videoId");
        listed.thumbURL = Member(entry, "thumbURL");
        if (!listed.thumbURL.empty()) {
            // Kept apart from `listing.error`, which would mark the whole list as failed.
            std::string why;
            if (auto thumb = Fetch(listed.thumbURL, MaxThumbnailBytes, why))
                listed.thumbnail = Image::Decode(thumb->body, why, MaxThumbnailPixels);
            if (listed.thumbnail.Empty())
                Log::Warning(fmt::format("A gallery video's thumbnail is left out: {}", why));
        }
        listing.videos.push_back(std::move(listed));
    }
    return listing;
}

std::vector<ReplayVideo> ReplayGalleryRequest::TakeVideos() {
    std::optional<ReplayGalleryListing> listing = Result();
    if (!listing) return {};
    // Counts on across requests, so a new list's sprites do not take the names of earlier ones. It
    // is a plain int, hence the main thread only.
    static int thumbnails = 0;
    Application* app = Application::Current();
    std::vector<ReplayVideo> videos;
    for (ListedReplayVideo& listed : listing->videos) {
        // Without a renderer, or without a picture, the video is still returned, its `thumbImage`
        // left empty.
        if (!listed.thumbnail.Empty() && app && app->GetRenderer()) {
            listed.thumbnail.Premultiply();
            Sprite sprite = Sprite::FromImage(listed.thumbnail, 1);
            sprite.name = fmt::format("replays/thumb/{}", thumbnails++);
            app->Sprites().Add(sprite.name, sprite);
            listed.video.thumbImage = sprite.name;
        }
        videos.push_back(std::move(listed.video));
    }
    return videos;
}

}  // namespace kelto
