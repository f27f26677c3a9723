#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/utilities/singleton_base.h"
#include "services/ads/ad_reward_type.h"

namespace kelto {

class IAdNetwork;

/// Rewarded videos of the game's own flow: a caller asks for a video with what it pays and where it was offered;
/// the helper plays it through its network, pays coins and tickets itself, runs the caller's actions, reports the
/// ad and notes when the last video ended (the commercial break waits for that).
class AdsHelper : public SingletonBase<AdsHelper> {
public:
    using adDelegate = std::function<void()>;
    /// The networks a profile may have been given (`adNetworkId`); the helper itself does not ask which.
    enum class AdNetworkIds { NoNetwork = 0, OrvaneAds = 1, Vungle = 2, Chartboost = 3, AdMob = 4 };

    AdsHelper();
    ~AdsHelper() override;
    static void Describe(Type<AdsHelper>& type);
    /// Its step of the start-up: the network is set up; ends after one frame.
    Routine Initialize();

    /// False before the start-up step ran.
    bool IsAdReady() const;
    /// Plays a video when one is ready, else runs `adSkippedDel`, or failing that `adNotAvailable`, at once. The
    /// game's network finishes the video before this returns, so `adDel` may already have run.
    void ShowRewardedAd(const std::string& rewardString, AdRewardType type, const std::string& from, int coinAmount,
                        adDelegate adDel = nullptr, adDelegate adSkippedDel = nullptr,
                        const std::string& placementId = "", adDelegate adNotAvailable = nullptr);
    /// The network's report of the video's end: pays, runs the caller's action and reports.
    void RewardPlayer(bool adFinished);
    /// A video of the empty placement, with no reward context.
    void ShowAd();
    void UpdateNetworkOrder() {}

    /// Replaces the network; for a platform with a service of its own.
    void UseNetwork(std::unique_ptr<IAdNetwork> network);
    bool IsInitialized() const { return isInitialized; }

    /// The placement that counts as an interstitial rather than a rewarded video in the reports.
    static constexpr const char* InterstitialPlacement = "video";
    /// The source of the store's video button; it reports no match event.
    static constexpr const char* StoreSource = "IAP Menu";

private:
    void StoreContext(const std::string& rewardString, AdRewardType type, const std::string& from, int coinAmount,
                      adDelegate adDel, adDelegate adSkippedDel, const std::string& placementId);
    void ReportStarted() const;
    void PayCoins();

    std::unique_ptr<IAdNetwork> _network;
    AdRewardType _currentAdRewardType = AdRewardType::None;
    int _coinReward = 0;
    std::string _from;
    std::string _currentPlacementId;
    std::string _currentRewardString;
    adDelegate _del;
    adDelegate _delSkipped;
    bool isInitialized = false;
};

}  // namespace kelto
