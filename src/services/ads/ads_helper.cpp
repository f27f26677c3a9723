/*
 * Takes a rewarded video from the request to its payment. ShowRewardedAd() stores the request,
 * reports the start, mutes the sound and hands over to the network, which answers through
 * RewardPlayer(). That method has only the stored request to tell it what to pay, whom to call
 * back and what to log. There is room for one request, and a new one overwrites the last.
 * Initialize() must run first, or IsAdReady() answers false.
 */
#include "services/ads/ads_helper.h"

#include <utility>

#include "core/audio/audio_manager.h"
#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/game/resource_manager.h"
#include "core/scenes/scene_controller.h"
#include "core/utilities/debug.h"
#include "engine/base/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"
#include "services/ads/ad_network.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_v2.h"

namespace kelto {

KELTO_ENUM_AS(AdNetworkIds, AdsHelper::AdNetworkIds, NoNetwork, OrvaneAds, Vungle, Chartboost, AdMob);

KELTO_COMPONENT(AdsHelper);

namespace {

using enum GameMode;

// Any placement other than the interstitial one, an empty name included, counts as a rewarded
// video.
AnalyticsManagerV2::AdType AdTypeOf(const std::string& placementId) {
    return placementId == AdsHelper::InterstitialPlacement ? AnalyticsManagerV2::AdType::Interstitial
                                                           : AnalyticsManagerV2::AdType::RewardedVideo;
}

}  // namespace

// Ends the video inside the call, so RewardPlayer() has already run when Show() returns.
void OrvaneAdNetwork::Show(const std::string&) {
    AdCallback();
}

void OrvaneAdNetwork::AdCallback() {
    Time::SetScale(1);
    // The helper may not exist, in which case nothing is paid.
    if (AdsHelper* helper = AdsHelper::Instance()) helper->RewardPlayer(true);
}

// The helper has a network from construction on, and UseNetwork() ignores null, so the other
// methods use `_network` without testing it.
AdsHelper::AdsHelper() : _network(std::make_unique<OrvaneAdNetwork>()) {}
// Defined here because deleting through a unique_ptr needs the complete network type, which this
// file includes.
AdsHelper::~AdsHelper() = default;

void AdsHelper::Describe(Type<AdsHelper>&) {}

Routine AdsHelper::Initialize() {
    _network->Initialize();
    isInitialized = true;
    co_await NextFrame();
}

// Call it before Initialize(), which initialises just the network held at that moment.
void AdsHelper::UseNetwork(std::unique_ptr<IAdNetwork> network) {
    if (network) _network = std::move(network);
}

bool AdsHelper::IsAdReady() const {
    if (!isInitialized) {
        Debug::Log("Ads helper not initialized");
        return false;
    }
    return _network->IsAdReady();
}

void AdsHelper::StoreContext(const std::string& rewardString, AdRewardType type, const std::string& from,
                             int coinAmount, adDelegate adDel, adDelegate adSkippedDel,
                             const std::string& placementId) {
    _currentAdRewardType = type;
    _coinReward = coinAmount;
    _from = from;
    _currentPlacementId = placementId;
    _currentRewardString = rewardString;
    // The callbacks are moved in, so the caller's own copies must not be used afterwards.
    _del = std::move(adDel);
    _delSkipped = std::move(adSkippedDel);
}

void AdsHelper::ReportStarted() const {
    AnalyticsManager::LogEventAdAnalytics(AnalyticsManager::AdAnalytics::AdStarted, _from);
    AnalyticsManagerV2::AdStarted(AdTypeOf(_currentPlacementId), _from);
}

void AdsHelper::ShowRewardedAd(const std::string& rewardString, AdRewardType type, const std::string& from,
                               int coinAmount, adDelegate adDel, adDelegate adSkippedDel,
                               const std::string& placementId, adDelegate adNotAvailable) {
    GameManager* game = GameManager::Instance();
    // In a debug build with `skipAds` set, the reward is paid at once, without asking the network
    // or muting anything.
    if (Debug::isDebugBuild() && game && game->skipAds) {
        StoreContext(rewardString, type, from, coinAmount, std::move(adDel), std::move(adSkippedDel), placementId);
        ReportStarted();
        RewardPlayer(true);
        return;
    }
    if (IsAdReady()) {
        StoreContext(rewardString, type, from, coinAmount, std::move(adDel), std::move(adSkippedDel), placementId);
        // Reads the stored source and placement, so it must follow StoreContext().
        ReportStarted();
        // Muting has to come before Show(): a network may finish inside that call, and
        // RewardPlayer() would then restore the sound before it was muted, leaving the game
        // silent.
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->MuteFX();
            audio->MuteMusic();
        }
        _network->Show(placementId);
        return;
    }
    // Uses the argument and not `_from`, which still belongs to an earlier request because nothing
    // was stored for this one.
    AnalyticsManager::LogEventAdAnalytics(AnalyticsManager::AdAnalytics::AdUnavailable, from);
    Debug::Log("Ad not available");
    // At most one callback runs: `adNotAvailable` is used only when no skip callback was given.
    // Both are still intact here, since the branches that move from the arguments return.
    if (adSkippedDel)
        adSkippedDel();
    else if (adNotAvailable)
        adNotAvailable();
}

void AdsHelper::PayCoins() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) {
        Log::Error("a watched video's coins found no profile to go to");
        return;
    }
    // Multiplied in place so that the balance and the meter get the same figure: 50 coins at a
    // multiplier of 2 make 100 in both.
    _coinReward *= GameManager::GetRewardMultiplier();
    ResourceManager::AddCoins(_coinReward, "ad");
    // In a match the end panel's meter counts them in (after the delay a drone's video asked for).
    game->PlayCoinMeter(_coinReward);
    // Coins from the store are not a match reward, so neither match event is logged for them.
    if (_from == StoreSource) return;
    AnalyticsManager::LogEventCustom(MatchSettings::Current().gameMode == FootballMission
                                         ? AnalyticsManager::KeltoCustomEventType::MissionModeRewardUpgraded
                                         : AnalyticsManager::KeltoCustomEventType::MatchModeRewardUpgraded);
}

void AdsHelper::RewardPlayer(bool adFinished) {
    SceneController* scenes = SceneController::Instance();
    if (adFinished) {
        // Only coins and tickets are paid here; for the other types the callback below does the
        // paying. It runs after this payment, so it already sees the new balance.
        if (_currentAdRewardType == AdRewardType::Coins) {
            PayCoins();
        } else if (_currentAdRewardType == AdRewardType::Tickets) {
            ResourceManager::AddTickets(1, "Video");  // no upper bound: a video may take the tickets past the limit
        }
        if (_del) _del();
        if (scenes) scenes->SetLastVideoTime(static_cast<float>(Time::Now()));
        AnalyticsManager::LogEventAdAnalytics(AnalyticsManager::AdAnalytics::AdWatched, _from);
        AnalyticsManagerV2::AdViewed(AdTypeOf(_currentPlacementId), _from, _currentRewardString);
    } else {
        Log::Info("AD skipped");
        if (_delSkipped) _delSkipped();
        // A skipped video also resets the time of the last video, just as a watched one does.
        if (scenes) scenes->SetLastVideoTime(static_cast<float>(Time::Now()));
        AnalyticsManager::LogEventAdAnalytics(AnalyticsManager::AdAnalytics::AdSkipped, _from);
    }
    // Runs for watched and skipped videos alike. Each channel comes back only if its setting is 1,
    // so a player who has switched the music off does not hear it after a video.
    if (AudioManager* audio = AudioManager::Instance()) {
        const StoredSettings& settings = PlayerSettings();
        if (settings.GetInt("SoundFXEnabled") == 1) audio->UnMuteFX();
        if (settings.GetInt("MusicEnabled") == 1) audio->UnMuteMusic();
    }
}

void AdsHelper::ShowAd() {
    if (IsAdReady()) _network->Show("");
}

}  // namespace kelto
