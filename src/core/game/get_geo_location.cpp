#include "core/game/get_geo_location.h"

#include <nlohmann/json.hpp>

#include "engine/platform/http.h"

namespace kelto {

namespace {

bool IsCountryCode(const std::string& code) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return code.size() == 2 && letter(code[0]) && letter(code[1]);
}

// The text under the path in a JSON reply, or why there is none.
GetGeoLocation::Reading ReadPath(const std::string& reply, std::initializer_list<const char*> path) {
    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    if (parsed.is_discarded()) return {"", "The reply could not be parsed as JSON"};
    const nlohmann::json* at = &parsed;
    for (const char* key : path) {
        if (!at->is_object() || !at->contains(key)) return {"", "Value not found in JSON"};
        at = &(*at)[key];
    }
    if (!at->is_string() || !IsCountryCode(at->get<std::string>())) return {"", "The reply names no country code"};
    return {at->get<std::string>(), ""};
}

}  // namespace

void GetGeoLocation::ThreadFunction() {
    auto guard = Guard();
    _successful = false;
    guard.unlock();
    Reading reading;
    if (_url.empty()) {
        // No service is set: the same failure as a download that found nothing.
        reading.error = "Error downloading the resource: no address is set";
    } else {
        reading = Fetch();
    }
    guard.lock();
    _countryCode = reading.code;
    _error = reading.error;
    _successful = reading.error.empty();
}

GetGeoLocation::Reading GetGeoLocation::Fetch() const {
    Reading reading;
    const auto download = StartDownload(_url, {std::chrono::milliseconds(TimeLimitMs), MaxReplyBytes});
    // The download has its own time limit; this wait only outlasts it.
    download->WaitFor(std::chrono::milliseconds(TimeLimitMs + 1000));
    const auto response = download->Result();
    if (!response || !response->Ok()) {
        // The address may carry a key of the service in its query: it stays out of the error.
        reading.error = "Error downloading the resource: " + _url.substr(0, _url.find('?'));
    } else {
        reading = Read(response->body);
    }
    return reading;
}

bool GetGeoLocation::Successful() const {
    auto guard = Guard();
    return _successful;
}

std::string GetGeoLocation::GetResult() const {
    auto guard = Guard();
    return _countryCode;
}

std::string GetGeoLocation::GetError() const {
    auto guard = Guard();
    return _error;
}

GetGeoLocation::Reading GetGeoLocationNekudo::Read(const std::string& reply) const {
    return ReadPath(reply, {"country", "code"});
}

GetGeoLocation::Reading GetGeoLocationPetabyet::Read(const std::string& reply) const {
    return ReadPath(reply, {"country_code"});
}

}  // namespace kelto
