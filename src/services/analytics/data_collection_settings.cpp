/*
 * Answers yes-or-no questions about the player's data choices from three cached ints backed by the
 * stored settings. Read fills a cache on first use, and Write updates the cache and the store
 * together, so the two agree after a change.
 */
#include "services/analytics/data_collection_settings.h"

#include "core/game/player_settings.h"
#include "engine/platform/stored_settings.h"
#include "services/analytics/analytics_manager.h"

namespace kelto::DataCollectionSettings {

namespace {

// 0: not read yet; above 0 yes, below no.
int s_consentGiven = 0;
int s_dataRemoval = 0;
int s_16orOlder = 0;

// The default for a missing key is cached but not stored: with no consent key, 1 is cached and the
// answer is yes.
bool Read(int& cache, const char* key, int missing) {
    if (cache != 0) return cache > 0;
    StoredSettings& settings = PlayerSettings();
    // A stored 0 leaves the cache unread, so the next read looks again.
    cache = settings.HasKey(key) ? settings.GetInt(key) : missing;
    return cache > 0;
}

void Write(int& cache, const char* key, bool value) {
    cache = value ? 1 : -1;
    StoredSettings& settings = PlayerSettings();
    settings.SetInt(key, cache);
    settings.Save();
}

}  // namespace

bool IsConsentGivenForDataCollection() {
    return Read(s_consentGiven, CONSENT_GIVEN, 1);
}

void SetConsentGivenForDataCollection(bool value) {
    Write(s_consentGiven, CONSENT_GIVEN, value);
}

bool IsDataRemovalRequested() {
    return Read(s_dataRemoval, DATA_REMOVAL_REQUESTED, -1);
}

void SetDataRemovalRequested(bool value) {
    Write(s_dataRemoval, DATA_REMOVAL_REQUESTED, value);
    // The sense is reversed, and the choice is saved first: requesting removal stores 1, then
    // calls CollectData(false).
    AnalyticsManager::CollectData(!value);
}

bool IsUser16OrOlder() {
    return Read(s_16orOlder, USER_16_OR_OLDER, -1);
}

void SetUser16OrOlder(bool value) {
    Write(s_16orOlder, USER_16_OR_OLDER, value);
}

bool IsAllowedToCollectData() {
    // Consent and age play no part here; only a removal request stops collection.
    return !IsDataRemovalRequested();
}

bool IsAllowedToShowTargetedAds() {
    return IsConsentGivenForDataCollection() && !IsDataRemovalRequested();
}

void ClearCache() {
    s_consentGiven = s_dataRemoval = s_16orOlder = 0;
}

}  // namespace kelto::DataCollectionSettings
