/*
 * Handles the rewards at the end of a match, and the special offer and replay drones. Amounts are
 * worked out from the current match each time they are needed, so the texts and the claims start
 * from the same rule. Buttons are connected in OnStart; a claim pays coins or requests a video,
 * then calls the match HUD to move on. Repeated taps are stopped in two ways: a flag that holds
 * until the next game starts for the plain coins, and a countdown for the video.
 */
#include "match/drones/drone_reward.h"

#include <string>

#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "match/scene/base_scene.h"
#include "match/scene/match_hud_call.h"
#include "match/scene/match_state.h"
#include "save/player_data_object.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_manager.h"

namespace kelto {

KELTO_COMPONENT(DroneReward);
KELTO_COMPONENT(DroneSpecialOffer);
KELTO_COMPONENT(DroneReplay);

namespace {

using enum GameMode;

/// Player 1 reached the match length against the computer.
bool BeatTheComputer() {
    const MatchSettings& match = MatchSettings::Current();
    // With a match length of 5, a score of 5 against the computer counts and a score of 4 does
    // not. When the computer does not play as player 2, the answer is false whatever the score.
    return MatchState::Current().footballScore1 >= MatchState::Current().matchLength && match.p2AIOn;
}

}  // namespace

void DroneReward::Describe(Type<DroneReward>& type) {
    type.Field("normalRewardAmountText", &DroneReward::normalRewardAmountText)
        .Field("adRewardAmountText", &DroneReward::adRewardAmountText)
        .Field("claimNormalRewardButton", &DroneReward::claimNormalRewardButton)
        .Field("claimBigRewardButton", &DroneReward::claimBigRewardButton)
        .Operation("claimNormalReward", &DroneReward::claimNormalReward)
        .Operation("claimBigReward", &DroneReward::claimBigReward);
}

int DroneReward::NormalAmount() {
    return BeatTheComputer() ? 10 : 5;
}

int DroneReward::BigAmount() {
    return BeatTheComputer() ? 60 : 45;
}

void DroneReward::UpdateCoinTexts() {
    if (normalRewardAmountText) normalRewardAmountText->SetText(std::to_string(NormalAmount()));
    if (adRewardAmountText) adRewardAmountText->SetText(std::to_string(BigAmount()));
}

void DroneReward::claimNormalReward() {
    // The drone stays on screen while it flies out; a tap on the way must not pay again.
    if (_normalClaimed) return;
    _normalClaimed = true;
    // With a multiplier of 2, a win against the computer pays 10 * 2 = 20, and another result 5 *
    // 2 = 10.
    const int amount = NormalAmount() * GameManager::GetRewardMultiplier();
    // Without a game manager or a profile no coins are added, but the HUD call and the analytics
    // event still follow, so the player is not left at the reward drones.
    if (GameManager* game = GameManager::Instance(); game && game->HasProfile()) {
        ResourceManager::AddCoins(amount, "game reward");
        game->PlayCoinMeter(amount);
    }
    CallMatchHud("hideRewardDronesAndShowEndGameMenu");
    AnalyticsManager::LogEventCustom(MatchSettings::Current().gameMode == FootballMission
                                         ? AnalyticsManager::KeltoCustomEventType::MissionModeNormalReward
                                         : AnalyticsManager::KeltoCustomEventType::MatchModeNormalReward);
}

void DroneReward::claimBigReward() {
    if (doubleTapDelay > 0) return;
    GameManager* game = GameManager::Instance();
    // delayCoins is 0 while the video is being requested and 0.5 afterwards, so the order of these
    // assignments matters to whatever reads it during the request.
    if (game) game->delayCoins = 0;
    const bool versusComputer = MatchSettings::Current().p2AIOn;
    // No coins are added here: the amount travels with the request. Without an ads helper the
    // request is skipped and the flow still goes on to the HUD.
    if (AdsHelper* ads = AdsHelper::Instance())
        ads->ShowRewardedAd("coins", AdRewardType::Coins, versusComputer ? "Big reward 1p" : "Big reward 2p",
                            BigAmount());
    if (game) game->delayCoins = 0.5f;
    CallMatchHud("hideRewardDronesAndShowEndGameMenu");
    if (claimBigRewardButton) claimBigRewardButton->interactable = false;
    // Starts the countdown that blocks further claims; OnFrame makes the button usable again once
    // it has run out.
    doubleTapDelay = DoubleTapSeconds;
}

void DroneReward::OnStart() {
    if (claimNormalRewardButton) claimNormalRewardButton->onClick.Add(*this, [this] { claimNormalReward(); });
    if (claimBigRewardButton) claimBigRewardButton->onClick.Add(*this, [this] { claimBigReward(); });
}

void DroneReward::OnEnable() {
    BaseScene::GameStateChanged.Add(*this, [this](GameStateEvent state) {
        // The flag is cleared by the start of a game and not by enabling the drone, so hiding and
        // showing it within one game does not allow a second payment.
        if (state == GameStateEvent::GameStarted) _normalClaimed = false;
    });
}

void DroneReward::OnDisable() {
    // Takes back what OnEnable added, so the component listens only while it is enabled.
    BaseScene::GameStateChanged.Remove(*this);
}

void DroneReward::OnFrame() {
    // The test comes before the subtraction, so the button returns on the frame after the one in
    // which the countdown reaches 0. When idle the value keeps falling below 0, which is why the
    // tests use <= 0 and > 0 and not equality.
    if (claimBigRewardButton && !claimBigRewardButton->interactable && doubleTapDelay <= 0)
        claimBigRewardButton->interactable = true;
    doubleTapDelay -= Time::Delta();
}

void DroneSpecialOffer::Describe(Type<DroneSpecialOffer>& type) {
    type.Field("WatchAd", &DroneSpecialOffer::WatchAd)
        .Field("Close", &DroneSpecialOffer::Close)
        .Operation("Show", &DroneSpecialOffer::Show)
        .Operation("Hide", &DroneSpecialOffer::Hide);
}

void DroneSpecialOffer::OnStart() {
    // Either reference may be empty; the other button still gets its handler.
    for (const Ref<Button>& button : {WatchAd, Close})
        if (button) button->onClick.Add(*this, [this] { Hide(); });
}

void DroneSpecialOffer::Show() {
    Owner().SetActive(true);
}

void DroneSpecialOffer::Hide() {
    // The drone's object hosts the wait, which is why a closing drone is not hidden at once.
    Start(HideAfter(0.5f));
}

// The seconds are taken by value because the routine goes on after Hide has returned.
Routine DroneSpecialOffer::HideAfter(float seconds) {
    co_await Seconds(seconds);
    Owner().SetActive(false);
}

void DroneReplay::Describe(Type<DroneReplay>& type) {
    type.Field("watchButton", &DroneReplay::watchButton).Operation("WatchReplay", &DroneReplay::WatchReplay);
}

void DroneReplay::OnStart() {
    if (watchButton) watchButton->onClick.Add(*this, [this] { WatchReplay(); });
}

void DroneReplay::WatchReplay() {
    // The replay is started by operation name on the scene; when no scene is found, the tap has no
    // effect.
    if (BaseScene* scene = BaseScene::Find()) scene->Call("PlayReplay");
}

}  // namespace kelto
