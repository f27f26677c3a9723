#pragma once
#include <string>

#include "core/utilities/threaded_job.h"

namespace kelto {

/// Looks up the player's two-letter country code at a country-lookup web service, on a worker. A reply that names
/// no country, or names it in anything but two letters, is a failure, so that the caller asks the other service.
class GetGeoLocation : public ThreadedJob {
public:
    // Limits of one lookup: a short JSON answer, soon.
    static constexpr int TimeLimitMs = 10'000;
    static constexpr size_t MaxReplyBytes = 16 * 1024;

    /// Read only once the job is done.
    bool Successful() const;
    std::string GetResult() const;
    std::string GetError() const;

    /// The code a service's JSON reply gives, or the reason there is none.
    struct Reading {
        std::string code;
        std::string error;
    };

protected:
    explicit GetGeoLocation(std::string url) : _url(std::move(url)) {}
    /// Reads the code out of the service's reply.
    virtual Reading Read(const std::string& reply) const = 0;

private:
    void ThreadFunction() override;
    Reading Fetch() const;

    std::string _url;
    bool _successful = false;
    std::string _countryCode;
    std::string _error;
};

/// The first service: the code is "code" of the object "country".
class GetGeoLocationNekudo : public GetGeoLocation {
public:
    /// The remote setting that holds its address; none by default, which fails like a download error.
    static constexpr const char* UrlSetting = "CountryLookupNekudoUrl";
    explicit GetGeoLocationNekudo(std::string url) : GetGeoLocation(std::move(url)) {}
    Reading Read(const std::string& reply) const override;
};

/// The second service: the code is "country_code" at the top.
class GetGeoLocationPetabyet : public GetGeoLocation {
public:
    static constexpr const char* UrlSetting = "CountryLookupPetabyetUrl";
    explicit GetGeoLocationPetabyet(std::string url) : GetGeoLocation(std::move(url)) {}
    Reading Read(const std::string& reply) const override;
};

}  // namespace kelto
