#pragma once
#include <optional>
#include <string>

#include "core/utilities/threaded_job.h"

namespace kelto {

/// Reads the newest version of the game from its public store page, on a worker.
class GetStoreVersion : public ThreadedJob {
public:
    /// The remote setting that holds the store page's address; none by default, which fails like a download error.
    static constexpr const char* UrlSetting = "StorePageUrl";
    static constexpr int TimeLimitMs = 15'000;
    static constexpr size_t MaxPageBytes = 2 * 1024 * 1024;

    explicit GetStoreVersion(std::string url);
    /// Read once the job is done: the version found, or this build's own when the page names none.
    std::string StoreVersion() const;
    /// Empty on success.
    std::string Error() const;

    /// The version that a store page's text names, or none.
    static std::optional<std::string> VersionOnPage(const std::string& page);

private:
    void ThreadFunction() override;

    std::string _url;
    std::string _storeVersion;
    std::string _error;
};

}  // namespace kelto
