#pragma once

namespace kelto {

/// The player's choices about their data, kept in the stored settings (not the profile, so a reset of the profile
/// keeps them) and read once a run. Main thread only.
namespace DataCollectionSettings {

// The stored keys; each holds 1 for yes and -1 for no.
inline constexpr const char* CONSENT_GIVEN = "isConsentGiven";
inline constexpr const char* DATA_REMOVAL_REQUESTED = "isDataRemovalRequested";
inline constexpr const char* USER_16_OR_OLDER = "isUser16orOlder";

/// Consent to data collection for targeted ads; yes until the player says otherwise.
bool IsConsentGivenForDataCollection();
void SetConsentGivenForDataCollection(bool value);
/// A request to remove what was collected; setting it also stops or resumes the collection at once.
bool IsDataRemovalRequested();
void SetDataRemovalRequested(bool value);
bool IsUser16OrOlder();
void SetUser16OrOlder(bool value);

bool IsAllowedToCollectData();
bool IsAllowedToShowTargetedAds();

/// Forgets what was read, so the next read goes to the stored settings; for tests.
void ClearCache();

}  // namespace DataCollectionSettings
}  // namespace kelto
