#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace kelto {

/// The interstitial scene between a match and the menus: after a second it plays a video, then goes on to the
/// menus and, when the video was watched, offers a reward there.
class CommercialBreak : public Component {
public:
    static void Describe(Type<CommercialBreak>& type);

    /// The label of the match just played, for the reports: "Versus1P", "SuperSoccer2P", "Missions"...
    static std::string SourceLabel();
    void EndCommercialBreak();
    void EndCommercialBreakSkipped();

    static constexpr int RewardCoins = 10;
    static constexpr int RewardEnergy = 10;
    /// Offers the reward of a watched break over the menus: the coins and the energy. The start-up plugs in the
    /// game's reward dialog; unplugged, nothing is offered.
    static std::function<void(int coins, int energy)> offerReward;
    static constexpr float PictureSeconds = 1;  // game seconds the break shows itself uncovered before its video

private:
    void OnStart() override;
    Routine Run();
    void LoadMenus();

    std::string _source = "undefined";
    bool _ended = false;  // one way out only, however the video answers
};

}  // namespace kelto
