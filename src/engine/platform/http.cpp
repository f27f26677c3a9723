#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/base/log.h"

namespace kelto {
namespace {

constexpr long MaxRedirects = 5;
constexpr auto ConnectTimeLimit = std::chrono::milliseconds(5'000);

/// Once a run, and never undone: a worker may still be downloading while the program exits.
void StartCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

/// The address as it may be logged: queries carry keys and player ids.
std::string Loggable(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

struct Receiver {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& receiver = *static_cast<Receiver*>(user);
    const size_t bytes = size * count;
    if (receiver.body.size() + bytes > receiver.maxBytes) {
        receiver.tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    receiver.body.append(data, bytes);
    return bytes;
}

/// Frees the handle however the download ends.
struct CurlHandle {
    CURL* handle = curl_easy_init();
    CurlHandle() = default;
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;
    ~CurlHandle() { curl_easy_cleanup(handle); }
};

}  // namespace

Download::Download(std::string url, HttpLimits limits) : _url(std::move(url)), _limits(limits) {}

HttpResponse Download::Compute() {
    HttpResponse response;
    auto fail = [&](std::string why) {
        Log::Error(fmt::format("Download of {} failed: {}", Loggable(_url), why));
        response.error = std::move(why);
        return response;
    };
    if (!StartsWithNoCase(_url, "http://") && !StartsWithNoCase(_url, "https://"))
        return fail("only http and https addresses are downloaded");

    CurlHandle curl;
    if (!curl.handle) return fail("the download library could not start");
    Receiver receiver{.maxBytes = _limits.maxBytes};
    char curlError[CURL_ERROR_SIZE] = {};
    CURL* c = curl.handle;
    curl_easy_setopt(c, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(_limits.time.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(_limits.time, ConnectTimeLimit).count()));
    // Signals would reach the game's other threads; name lookups then run on a thread of curl's own.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Kelto");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, curlError);

    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (receiver.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return fail(fmt::format("the answer is larger than {} bytes", _limits.maxBytes));
    if (code == CURLE_OPERATION_TIMEDOUT)
        return fail(fmt::format("no whole answer within {} ms", _limits.time.count()));
    if (code != CURLE_OK) return fail(*curlError ? curlError : curl_easy_strerror(code));

    response.body = std::move(receiver.body);
    if (!response.Ok()) Log::Error(fmt::format("{} answered {}", Loggable(_url), response.status));
    return response;
}

std::shared_ptr<Download> StartDownload(std::string url, HttpLimits limits) {
    StartCurl();
    auto download = std::make_shared<Download>(std::move(url), limits);
    download->Start();
    return download;
}

}  // namespace kelto
