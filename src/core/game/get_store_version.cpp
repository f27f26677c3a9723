/*
 * Downloads a store page on the job's worker, searches its text for a version and publishes the
 * outcome under the job's lock. The stored version starts as this build's own and is replaced only
 * by a non-empty find, so a failed download or a page without a version leaves it standing.
 */
#include "core/game/get_store_version.h"

#include <regex>

#include "core/current_bundle_version.h"
#include "engine/platform/http.h"

namespace kelto {

GetStoreVersion::GetStoreVersion(std::string url)
    : _url(std::move(url)), _storeVersion(CurrentBundleVersion::version) {}

std::optional<std::string> GetStoreVersion::VersionOnPage(const std::string& page) {
    static const std::regex pattern("\"softwareVersion\">(.*?)<");
    std::smatch match;
    if (!std::regex_search(page, match, pattern)) return std::nullopt;
    std::string version = match[1].str();
    const auto first = version.find_first_not_of(" \t\r\n");
    // A blank match gives an empty string, which ThreadFunction treats as nothing found; " 1.4.2 "
    // gives "1.4.2".
    if (first == std::string::npos) return std::string();
    version = version.substr(first, version.find_last_not_of(" \t\r\n") - first + 1);
    return version;
}

void GetStoreVersion::ThreadFunction() {
    std::string error, found;
    if (_url.empty()) {
        error = "Error downloading the resource: no address is set";
    } else {
        const auto download = StartDownload(_url, {std::chrono::milliseconds(TimeLimitMs), MaxPageBytes});
        download->WaitFor(std::chrono::milliseconds(TimeLimitMs + 1000));
        const auto response = download->Result();
        if (!response || !response->Ok()) {
            error = "Error downloading the resource: " + _url.substr(0, _url.find('?'));
        } else if (auto version = VersionOnPage(response->body)) {
            found = *version;
        }
    }
    // Locked only now, so that readers never wait for the download.
    auto guard = Guard();
    _error = error;
    if (!found.empty()) _storeVersion = found;
}

std::string GetStoreVersion::StoreVersion() const {
    auto guard = Guard();
    return _storeVersion;
}

std::string GetStoreVersion::Error() const {
    auto guard = Guard();
    return _error;
}

}  // namespace kelto
