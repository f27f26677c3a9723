#include "engine/platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/base/log.h"

namespace kelto {
namespace {

constexpr long MaxRedirects = 5;
constexpr auto ConnectTimeLimit = std::chrono::milliseconds(5'000);

/// The download library, opened with the first download rather than with the program: with the libraries it
/// brings along (TLS, Kerberos, LDAP, SSH) it costs some 5 MiB of memory, and most runs download nothing.
struct Curl {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
};

std::unique_ptr<Curl> OpenCurlLibrary() {
    // Its name has stayed the same through every version that has the calls below.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::Warning(fmt::format("Nothing can be downloaded: {}", dlerror()));
        return nullptr;
    }
    auto curl = std::make_unique<Curl>();
    bool complete = true;
    auto find = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        complete = complete && function;
    };
    find(curl->global_init, "curl_global_init");
    find(curl->easy_init, "curl_easy_init");
    find(curl->easy_cleanup, "curl_easy_cleanup");
    find(curl->easy_setopt, "curl_easy_setopt");
    find(curl->easy_perform, "curl_easy_perform");
    find(curl->easy_getinfo, "curl_easy_getinfo");
    find(curl->easy_strerror, "curl_easy_strerror");
    if (!complete) {
        Log::Warning("Nothing can be downloaded: the download library is incomplete");
        return nullptr;
    }
    // Once a run, and never undone: a worker may still be downloading while the program exits.
    curl->global_init(CURL_GLOBAL_DEFAULT);
    return curl;
}

/// None when the library is not installed, which is logged once.
const Curl* OpenCurl() {
    static const std::unique_ptr<Curl> curl = OpenCurlLibrary();
    return curl.get();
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
    explicit CurlHandle(const Curl& library) : curl(library), handle(library.easy_init()) {}
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;
    ~CurlHandle() { curl.easy_cleanup(handle); }
    const Curl& curl;
    CURL* handle;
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

    const Curl* library = OpenCurl();
    if (!library) return fail("the download library is not installed");
    const Curl& lib = *library;
    CurlHandle curl(lib);
    if (!curl.handle) return fail("the download library could not start");
    Receiver receiver{.maxBytes = _limits.maxBytes};
    char curlError[CURL_ERROR_SIZE] = {};
    CURL* c = curl.handle;
    lib.easy_setopt(c, CURLOPT_URL, _url.c_str());
    lib.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easy_setopt(c, CURLOPT_MAXREDIRS, MaxRedirects);
    lib.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(_limits.time.count()));
    lib.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(_limits.time, ConnectTimeLimit).count()));
    // Signals would reach the game's other threads; name lookups then run on a thread of curl's own.
    lib.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limits.maxBytes));
    lib.easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    lib.easy_setopt(c, CURLOPT_USERAGENT, "Kelto");
    lib.easy_setopt(c, CURLOPT_WRITEFUNCTION, Receive);
    lib.easy_setopt(c, CURLOPT_WRITEDATA, &receiver);
    lib.easy_setopt(c, CURLOPT_ERRORBUFFER, curlError);

    const CURLcode code = lib.easy_perform(c);
    lib.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (receiver.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return fail(fmt::format("the answer is larger than {} bytes", _limits.maxBytes));
    if (code == CURLE_OPERATION_TIMEDOUT)
        return fail(fmt::format("no whole answer within {} ms", _limits.time.count()));
    if (code != CURLE_OK) return fail(*curlError ? curlError : lib.easy_strerror(code));

    response.body = std::move(receiver.body);
    if (!response.Ok()) Log::Error(fmt::format("{} answered {}", Loggable(_url), response.status));
    return response;
}

std::shared_ptr<Download> StartDownload(std::string url, HttpLimits limits) {
    auto download = std::make_shared<Download>(std::move(url), limits);
    download->Start();
    return download;
}

}  // namespace kelto
