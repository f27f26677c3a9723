#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/job.h"
#include "engine/render/image.h"
#include "services/recording/replay_video.h"

namespace kelto {

/// One video as the gallery listed it, its thumbnail still in memory.
struct ListedReplayVideo {
    ReplayVideo video;
    std::string thumbURL;
    Image thumbnail;  // empty when it has none or it could not be read
};

/// What a gallery request brought: the videos, or why there are none.
struct ReplayGalleryListing {
    std::vector<ListedReplayVideo> videos;
    std::string error;  // empty when the gallery answered with a list
};

/// Asks the online gallery of shared videos for a list, on a worker: a GET of the gallery's address with the
/// request's query string, answered by a JSON object whose "videos" array holds objects with the string members
/// "videoURL", "title", "userName", "userId", "videoId" and "thumbURL". Each thumbnail is then downloaded and
/// decoded on the same worker. At most the request's limit of videos is kept.
class ReplayGalleryRequest : public ResultJob<ReplayGalleryListing> {
public:
    /// The remote setting that holds the gallery's address; none by default, so that nothing is asked.
    static constexpr const char* UrlSetting = "ReplayGalleryUrl";
    static constexpr const char* DefaultUrl = "";
    // Limits of one list and of one thumbnail.
    static constexpr size_t MaxListBytes = 256 * 1024;
    static constexpr size_t MaxThumbnailBytes = 512 * 1024;
    static constexpr long MaxThumbnailPixels = 1024L * 1024L;
    static constexpr int MaxVideos = 100;

    /// Starts a request at the gallery the remote settings name; none when they name none.
    static std::shared_ptr<ReplayGalleryRequest> Start(const ReplayVideoRequest& request);
    /// Starts a request at this gallery address.
    static std::shared_ptr<ReplayGalleryRequest> Start(std::string galleryUrl, const ReplayVideoRequest& request);

    /// The whole address asked: the gallery's, then the query, with every character that has no place in an
    /// address percent-encoded.
    static std::string Address(const std::string& galleryUrl, const ReplayVideoRequest& request);

    /// Main thread, once done: the listed videos, each thumbnail added to the sprites as "replays/thumb/<n>" and
    /// named by `thumbImage`. Empty when the request failed.
    std::vector<ReplayVideo> TakeVideos();

    ReplayGalleryRequest(std::string url, int limit) : _url(std::move(url)), _limit(limit) {}

private:
    ReplayGalleryListing Compute() override;

    std::string _url;
    int _limit;
};

}  // namespace kelto
