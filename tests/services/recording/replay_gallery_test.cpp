/*
 * Runs ReplayGalleryRequest against an HTTP server on loopback and checks both directions: the
 * query text that the server receives and the listing built from its answer. A test starts a job,
 * waits for it with a cap of 20 seconds and reads its result. The server's handler plays both the
 * gallery and the thumbnail host, since the JSON it returns points thumbURL back to its own
 * address.
 */
#include "services/recording/replay_gallery.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/remote_settings.h"
#include "support/loopback_http_server.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;
using testing::HttpReply;

// Gets real PNG bytes by writing an image to a temporary folder and reading the file back in
// binary. Bytes 0 and 3 of each four-byte pixel become 255, which the listing test looks for in
// pixels[0] after decoding.
std::string Png(int width, int height) {
    testing::TemporaryFolder folder;
    Image image = Image::Blank(width, height);
    for (size_t i = 0; i < image.pixels.size(); i += 4) image.pixels[i] = image.pixels[i + 3] = 255;
    EXPECT_TRUE(image.WritePng((folder / "thumb.png").string(), false));
    std::ifstream in(folder / "thumb.png", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A job that ends without a result becomes a listing with the error "no result", so callers can
// check the error text instead of an empty optional.
ReplayGalleryListing List(const std::string& url, const ReplayVideoRequest& request) {
    auto job = ReplayGalleryRequest::Start(url, request);
    EXPECT_TRUE(job->WaitFor(20s));
    return job->Result().value_or(ReplayGalleryListing{.error = "no result"});
}

// The query reaches the server with its parameters intact, the extra filters inside the filter as they were
// written; the answer's videos are read up to the limit, with their thumbnails decoded.
TEST(ReplayGallery, ListsTheVideosOfTheQueryWithTheirThumbnails) {
    const std::string thumb = Png(4, 2);
    std::string asked;
    // The handler names the server inside the server's own initialiser. That works because its
    // body runs per request, and the first request is sent after construction.
    testing::LoopbackHttpServer server([&](std::string_view path) -> HttpReply {
        if (path == "/thumb/1.png") return {.body = thumb};
        if (path.starts_with("/thumb/")) return {.status = 404};
        // Reached for paths outside /thumb/, so the thumbnail requests do not overwrite the
        // gallery query kept here.
        asked = path;
        // Four entries against a limit of two: the 7 is skipped without using up the limit, so v2
        // is still listed and v3 is cut off. v2 has a number for a title and a thumbnail that the
        // handler answers with 404.
        return {.body = R"({"videos": [
            {"videoURL": "https://videos.example/1.mp4", "title": "Over the bar", "userName": "Mika", "userId": "u1",
             "videoId": "v1", "thumbURL": ")" + server.Url("/thumb/1.png") + R"("},
            7,
            {"videoURL": "https://videos.example/2.mp4", "title": 12, "videoId": "v2",
             "thumbURL": ")" + server.Url("/thumb/2.png") + R"("},
            {"videoId": "v3"}]})"};
    });
    const ReplayVideoRequest request = ReplayVideoRequest::RequestWithAction([](ReplayVideoRequest& r) {
        r.limit = 2;
        r.filters = R"("metadata.arena":"7"&limit=50)";
    });
    const ReplayGalleryListing listing = List(server.Url("/gallery"), request);
    ASSERT_EQ(listing.error, "");

    // The request's own part of the filter keeps its colons and commas and has its braces and
    // quotes encoded. In the extra filters the colon and the ampersand are encoded as well, as %3A
    // and %26.
    EXPECT_EQ(asked,
              "/gallery?filter=%7B%22metadata.contentType%22:%22normal%22,"
              "%22metadata.arena%22%3A%227%22%26limit%3D50%7D&limit=2&sort=created_at:desc");
    // The server splits on "&" before decoding: three parameters, one limit.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), '&'), 2);

    ASSERT_EQ(listing.videos.size(), 2u) << "the limit holds; an entry that is no object is skipped";
    const ListedReplayVideo& first = listing.videos[0];
    EXPECT_EQ(first.video.videoURL, "https://videos.example/1.mp4");
    EXPECT_EQ(first.video.title, "Over the bar");
    EXPECT_EQ(first.video.userName, "Mika");
    EXPECT_EQ(first.video.userId, "u1");
    EXPECT_EQ(first.video.videoId, "v1");
    EXPECT_EQ(first.thumbnail.width, 4);
    EXPECT_EQ(first.thumbnail.height, 2);
    EXPECT_EQ(first.thumbnail.pixels[0], 255);
    const ListedReplayVideo& second = listing.videos[1];
    EXPECT_EQ(second.video.videoId, "v2");
    EXPECT_EQ(second.video.title, "") << "a member that is no text reads as empty";
    EXPECT_TRUE(second.thumbnail.Empty()) << "a missing thumbnail leaves the video without one";
}

TEST(ReplayGallery, AnAnswerThatIsNoListBringsNoVideos) {
    // 1,100,000 pixels, which the last check expects to be too many to decode while the video
    // itself stays listed.
    const std::string huge = Png(1100, 1000);
    testing::LoopbackHttpServer server([&](std::string_view path) -> HttpReply {
        // The request appends its query to the path, so the handler compares prefixes. "/object"
        // matches none of them and gets the final answer, where videos is an object and not an
        // array.
        if (path.starts_with("/down")) return {.status = 500, .body = "down"};
        if (path.starts_with("/text")) return {.body = "not json"};
        if (path.starts_with("/array")) return {.body = R"([{"videoId": "v1"}])"};
        if (path.starts_with("/huge.png")) return {.body = huge};
        if (path.starts_with("/big-thumb"))
            return {.body = R"({"videos": [{"videoId": "v1", "thumbURL": ")" + server.Url("/huge.png") + R"("}]})"};
        return {.body = R"({"videos": {"videoId": "v1"}})"};
    });
    for (const char* path : {"/down", "/text", "/array", "/object"}) {
        SCOPED_TRACE(path);
        const ReplayGalleryListing listing = List(server.Url(path), {});
        EXPECT_NE(listing.error, "");
        EXPECT_TRUE(listing.videos.empty());
    }
    const ReplayGalleryListing big = List(server.Url("/big-thumb"), {});
    ASSERT_EQ(big.videos.size(), 1u);
    EXPECT_TRUE(big.videos[0].thumbnail.Empty()) << "a thumbnail over its pixel limit is not decoded";
}

TEST(ReplayGallery, NothingIsAskedWithoutAGallery) {
    // With no gallery address set, Start returns null instead of a job, so callers have to check
    // the pointer.
    EXPECT_EQ(ReplayGalleryRequest::Start(ReplayVideoRequest{}), nullptr);
    RemoteSettings::OverrideString(ReplayGalleryRequest::UrlSetting, "http://127.0.0.1:1/gallery?app=kelto");
    auto job = ReplayGalleryRequest::Start(ReplayVideoRequest{});
    ASSERT_NE(job, nullptr);
    ASSERT_TRUE(job->WaitFor(20s));
    EXPECT_NE(job->Result()->error, "") << "no server listens there";
    EXPECT_TRUE(job->TakeVideos().empty());
    RemoteSettings::ClearOverrides();
    // An address that already has a query gets the parameters joined on with "&", where the plain
    // "/gallery" address of the listing test got a "?".
    EXPECT_EQ(ReplayGalleryRequest::Address("http://127.0.0.1/g?app=kelto", ReplayVideoRequest{}),
              "http://127.0.0.1/g?app=kelto&filter=%7B%22metadata.contentType%22:%22normal%22%7D&limit=10"
              "&sort=created_at:desc");
}

}  // namespace
}  // namespace kelto
