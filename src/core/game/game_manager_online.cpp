// The game manager's checks that reach outside the device: the store's newest version and the player's country,
// and the tests built on the country.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/current_bundle_version.h"
#include "core/game/game_manager.h"
#include "core/game/get_geo_location.h"
#include "core/game/get_store_version.h"
#include "core/game/player_settings.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/base/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/time.h"
#include "save/player_data_object.h"
#include "save/save_versions.h"

namespace kelto {

namespace {

// CheckGeoLocation writes this key and IsUserEUCitizen reads it, so both must keep using the same
// one.
constexpr const char* CountryCodeKey = "countryCode";

// Where data-protection rules of the European kind apply; compared exactly, as the lookups answer.
constexpr std::array<std::string_view, 49> ConsentRegion = {
    "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "EL", "ES", "FR", "HR", "IT", "CY", "LV", "LT", "LU", "HU",
    "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "UK", "IS", "LI", "NO", "CH", "GB", "IM",
    "GR", "AD", "ME", "BA", "AL", "MC", "JE", "MK", "MD", "RS", "AX", "FO", "GL", "GG", "XK"};

std::shared_ptr<GetGeoLocation> MakeLookup(bool first) {
    if (first)
        return std::make_shared<GetGeoLocationNekudo>(
            NobrechtRemoteSettingsManager::GetString(GetGeoLocationNekudo::UrlSetting, ""));
    return std::make_shared<GetGeoLocationPetabyet>(
        NobrechtRemoteSettingsManager::GetString(GetGeoLocationPetabyet::UrlSetting, ""));
}

}  // namespace

Routine GameManager::CheckStoreForUpdates() {
    auto job =
        std::make_shared<GetStoreVersion>(NobrechtRemoteSettingsManager::GetString(GetStoreVersion::UrlSetting, ""));
    job->Start();
    co_await job->WaitFor();
    // A failed check stays silent: no dialog.
    if (!job->Error().empty()) co_return;
    // Stored before it is checked, so it may hold text that is no valid version. Rely on
    // updateAvailable, which is raised only for a well-formed version newer than this build and is
    // never lowered here.
    vkStoreInfo.currentStoreVersion = job->StoreVersion();
    if (SaveVersions::IsVersionStringValid(vkStoreInfo.currentStoreVersion) &&
        SaveVersions::VersionIsOlderThan(CurrentBundleVersion::version, vkStoreInfo.currentStoreVersion))
        vkStoreInfo.updateAvailable = true;
}

// A stored code settles the matter without a request. Otherwise both services may be tried in
// turn, so a timeout of 5 can take about 10 real seconds. If neither answers, countryCode stays
// empty and nothing is stored, so a later call asks again.
Routine GameManager::CheckGeoLocation(float timeout) {
    StoredSettings& settings = PlayerSettings();
    const std::string stored = settings.GetString(CountryCodeKey);
    if (!stored.empty()) {
        Log::Info("Geolocation already exists, not checking again");
        countryCode = stored;
        co_return;
    }
    countryCode.clear();
    const bool firstService = Random::Chance(0.5f);
    // The random pick decides only the order, which spreads requests over both services. If it is
    // false, the list is false, true: the second service is asked first and the other is the
    // fallback.
    for (const bool service : {firstService, !firstService}) {
        auto job = MakeLookup(service);
        job->Start();
        // Unscaled seconds, so a paused game still gives up in time. An abandoned job finishes unread.
        for (float left = timeout; left > 0; left -= Time::UnscaledDelta()) {
            if (job->JobDone()) break;
            co_await NextFrame();
        }
        // Asked again because the loop also ends when the time runs out. An unfinished job is
        // passed over without reading its result or error.
        if (!job->JobDone()) continue;
        if (job->Successful()) {
            countryCode = job->GetResult();
            // Saved at once so that the next check finds the code and returns early.
            settings.SetString(CountryCodeKey, countryCode);
            settings.Save();
            Log::Info("Geolocation job done, result: " + countryCode);
            co_return;
        }
        Log::Info("Geolocation job failed, error: " + job->GetError());
    }
}

// Reads the stored setting rather than the countryCode member, so it needs no game manager and
// works before CheckGeoLocation has run.
bool GameManager::IsUserEUCitizen() {
    const std::string code = PlayerSettings().GetString(CountryCodeKey);
    // Unknown: the stricter rules apply.
    if (code.empty()) return true;
    return std::find(ConsentRegion.begin(), ConsentRegion.end(), code) != ConsentRegion.end();
}

bool GameManager::ShouldShowCampaign(const std::string& campaignName) const {
    auto found = activeCampaigns.find(campaignName);
    if (found == activeCampaigns.end()) {
        Log::Info("Playfab campaign not active: " + campaignName);
        return false;
    }
    Log::Info("Playfab campaign active: " + campaignName);
    // Tested before the country, so a campaign open to all also shows for a player whose country
    // is unknown.
    if (found->second.contains("ALL")) {
        Log::Info("Playfab campaign active for all, showing ");
        return true;
    }
    // This is the profile's country, not the countryCode member that CheckGeoLocation fills, so
    // the profile must be present by now. An unset and an empty code both count as unknown and
    // keep the campaign hidden.
    const String& code = PlayerData().countryCode;
    if (code && !code->empty()) {
        if (found->second.contains(*code)) {
            Log::Info(fmt::format("Playfab campaign : {} : Found Country : {}", campaignName, *code));
            return true;
        }
        Log::Info("Playfab campaign active, not showing ");
        return false;
    }
    Log::Info(fmt::format("Playfab campaign : {} : No country Code", campaignName));
    return false;
}

}  // namespace kelto
