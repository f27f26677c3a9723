#include "ballgames/balls/drone_cow_ball.h"

#include "ballgames/balls/ball_type.h"
#include "ballgames/scene/score_counter.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/drones/drone_menu_handler.h"
#include "match/scene/base_scene.h"
#include "match/scene/match_state.h"
#include "match/ui/game_ui.h"
#include "services/ads/ad_reward_type.h"
#include "services/ads/ads_helper.h"

namespace kelto {
namespace {

constexpr float HideDelay = 0.5f;  // game seconds

void HideDrones() {
    if (auto* drones = World::FindObjectOfType<DroneMenuHandler>()) drones->HideAllMenuItems();
}

}  // namespace

KELTO_COMPONENT(DroneCowBall);

void DroneCowBall::Describe(Type<DroneCowBall>& type) {
    type.Operation("Show", &DroneCowBall::Show)
        .Operation("HideTutorial", &DroneCowBall::HideTutorial)
        .Operation("UseCowBall", &DroneCowBall::UseCowBall);
}

void DroneCowBall::Show() {
    Owner().SetActive(true);
}

void DroneCowBall::HideTutorial() {
    Start(HideLater());
}

Routine DroneCowBall::HideLater() {
    co_await Seconds(HideDelay);
    if (GameUI* ui = GameUI::Find()) ui->OnTutorialButtonClick();
    HideDrones();
    Owner().SetActive(false);
}

void DroneCowBall::UseCowBall() {
    // The answer comes in a later frame: it holds only the counter of this match, and a match that has ended by
    // then, or a round whose arena is gone, gets no cow.
    Ref<ScoreCounter> counter;
    if (BaseScene* scene = BaseScene::Find())
        if (ScoreCounter* found = ScoreCounter::Of(*scene)) counter = *found;
    if (auto* ads = AdsHelper::Instance())
        ads->ShowRewardedAd("cowball", AdRewardType::UseCowBall, "CowBall", 0, [counter] {
            if (counter && !MatchState::Current().gameEnded) counter->UseSpecialBall(BallType::Cow);
        });
    HideDrones();
    if (GameUI* ui = GameUI::Find()) {
        ui->OnTutorialButtonClick();
        ui->OnClickPause();
    }
}

}  // namespace kelto
