#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/platform/job.h"

namespace kelto {

/// How long a download may take and how much it may bring.
struct HttpLimits {
    std::chrono::milliseconds time{15'000};  // from the first byte sent to the last received
    size_t maxBytes = 4 * 1024 * 1024;       // of the body, after any decompression
};

/// What a server answered, or why nothing was.
struct HttpResponse {
    long status = 0;    // the HTTP status; 0 when no answer came
    std::string body;   // text or bytes alike
    std::string error;  // empty unless the download itself failed (no network, a bad certificate, a limit)
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// A GET of an http or https address on a worker. Certificates are always checked, redirects are followed only to
/// http and https, and a download over its limits fails. A failure is logged, without the address's query.
class Download : public ResultJob<HttpResponse> {
public:
    Download(std::string url, HttpLimits limits);

private:
    HttpResponse Compute() override;

    std::string _url;
    HttpLimits _limits;
};

/// Starts a download; poll `IsDone()` and then read `Result()`.
std::shared_ptr<Download> StartDownload(std::string url, HttpLimits limits = {});

}  // namespace kelto
