/*
 * Runs real downloads against a server on the loopback interface and checks what comes back. Route
 * decides the reply for each path, and Fetch starts a download, waits for it and hands over the
 * response. Whatever goes wrong with a transfer is expected in the response's error text, not as a
 * failure of the job. The tests cover ordinary replies, size and time limits, refused schemes and
 * names that do not resolve.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>

#include "support/loopback_http_server.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;
using testing::HttpReply;
using testing::LoopbackHttpServer;

// 1 << 20 is 1048576 bytes, sixteen times the 65536 byte limit used below.
const std::string Megabyte(1 << 20, 'k');

HttpReply Route(std::string_view path) {
    if (path == "/hello?player=7") return {.body = "hello, player"};
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end: three bytes and eleven characters make 14.
    if (path == "/bytes") return {.body = std::string("\0\x01\xff zero first", 14)};
    if (path == "/moved") return {.status = 302, .headers = "Location: /hello?player=7\r\n"};
    if (path == "/to-file") return {.status = 302, .headers = "Location: file:///etc/passwd\r\n"};
    if (path == "/big") return {.body = Megabyte};
    // Without an announced length the client learns the size only by counting what arrives, so
    // this path tests the limit in a different way from "/big".
    if (path == "/big-unannounced") return {.body = Megabyte, .sendLength = false};
    if (path == "/slow") return {.body = "late", .delay = 3s};
    return {.status = 404, .body = "no such page"};
}

HttpResponse Fetch(const std::string& url, HttpLimits limits = {}) {
    auto download = StartDownload(url, limits);
    EXPECT_TRUE(download->WaitFor(10s)) << url;
    EXPECT_FALSE(download->Failure());
    // An empty result becomes a response with an error, so the caller's checks fail with a message
    // instead of reading a missing value.
    return download->Result().value_or(HttpResponse{.error = "no result"});
}

TEST(Download, BringsTextAndBytesFromALoopbackServer) {
    LoopbackHttpServer server(Route);
    struct Case {
        const char* path;
        long status;
        std::string body;
        bool ok;
    };
    const Case cases[] = {
        {"/hello?player=7", 200, "hello, player", true},
        {"/bytes", 200, std::string("\0\x01\xff zero first", 14), true},
        {"/moved", 200, "hello, player", true},
        {"/missing", 404, "no such page", false},
    };
    for (const auto& [path, status, body, ok] : cases) {
        const HttpResponse response = Fetch(server.Url(path));
        EXPECT_EQ(response.status, status) << path;
        EXPECT_EQ(response.body, body) << path;
        EXPECT_EQ(response.Ok(), ok) << path;
        // A 404 is still a complete exchange: its status and body arrive and the error stays
        // empty, though Ok() is false.
        EXPECT_EQ(response.error, "") << path;
    }
}

TEST(Download, StopsAtItsSizeAndTimeLimits) {
    LoopbackHttpServer server(Route);
    const HttpLimits small{.maxBytes = 64 * 1024};
    for (const char* path : {"/big", "/big-unannounced"}) {
        const HttpResponse response = Fetch(server.Url(path), small);
        EXPECT_FALSE(response.Ok()) << path;
        EXPECT_EQ(response.body, "") << path;
        EXPECT_NE(response.error.find("larger than 65536 bytes"), std::string::npos) << response.error;
    }
    // The same page passes under the default limits, which shows that the small limit caused the
    // errors above.
    EXPECT_EQ(Fetch(server.Url("/big")).body, Megabyte);

    const auto start = std::chrono::steady_clock::now();
    // The server holds this reply for 3 s, so finishing in under 2 s proves that the download gave
    // up by itself.
    const HttpResponse late = Fetch(server.Url("/slow"), {.time = 300ms});
    EXPECT_NE(late.error.find("within 300 ms"), std::string::npos) << late.error;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(Download, FetchesOnlyWebAddresses) {
    LoopbackHttpServer server(Route);
    // Dropping the four letters "http" keeps "://", host and port, so the https address reaches
    // the same plain server.
    const std::string https = "https" + server.Url("/hello?player=7").substr(4);
    // The "/to-file" address starts as http and redirects to a file, so the scheme rule has to
    // hold after a redirect too.
    for (const std::string& url : {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x"),
                                   std::string("gopher://127.0.0.1"), std::string(""), server.Url("/to-file"),
                                   // A server that speaks no TLS on an https address is a failure, never plain text.
                                   https}) {
        const HttpResponse response = Fetch(url);
        EXPECT_FALSE(response.Ok()) << url;
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
    // Upper-case schemes are the same schemes.
    EXPECT_TRUE(Fetch("HTTP" + server.Url("/hello?player=7").substr(4)).Ok());
}

TEST(Download, ANameThatDoesNotResolveFails) {
    // The .invalid domain is reserved and never resolves. Status 0 means that no reply came.
    const HttpResponse response = Fetch("http://no-such-host.invalid/", {.time = 3s});
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error, "");
}

}  // namespace
}  // namespace kelto
