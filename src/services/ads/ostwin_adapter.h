#pragma once
#include <functional>
#include <string>

namespace kelto {

/// The bridge to the host that shows the distributor's videos, interstitials and banners. A rewarded video's
/// completion action runs when the host answers "1" (watched), always in a later frame than the request.
class OstwinAdapter {
public:
    /// Asks the host for a rewarded video; `action` replaces any action still waiting and runs at most once.
    static void ShowRewardVideoAd(std::function<void()> action);
    static void ShowInterstitial();
    static void ShowBanner(int pos);
    static void HideBanner();
    static void ShowTopNative();
    static void CloseRewardPanel();
    /// A text the host answers with; empty when it cannot.
    static std::string GetJavaValue(const std::string& name, const std::string& args);

    /// The host's answer to the last rewarded video: "1" runs the waiting action, anything else is ignored.
    static void OnReward(const std::string& ret);
    /// Whether an action waits for the host's answer.
    static bool Waiting();

    /// The name of the class that hosts the game on the device.
    static constexpr const char* JAVA_CLASS_Name = "com.kelto.player.KeltoPlayerActivity";
};

}  // namespace kelto
