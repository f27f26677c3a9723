#include "services/ads/commercial_break.h"

#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/type.h"
#include "services/ads/ads_helper.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(CommercialBreak);

std::function<void(int, int)> CommercialBreak::offerReward;

void CommercialBreak::Describe(Type<CommercialBreak>& type) {
    type.Operation("EndCommercialBreak", &CommercialBreak::EndCommercialBreak)
        .Operation("EndCommercialBreakSkipped", &CommercialBreak::EndCommercialBreakSkipped);
}

std::string CommercialBreak::SourceLabel() {
    const GameManager* game = GameManager::Instance();
    if (!game) return "undefined";
    const MatchSettings& match = game->matchSettings;
    switch (match.gameMode) {
        case GameMode::Football: return match.p2AIOn ? "Versus1P" : "Versus2P";
        case GameMode::FootballMission: return "Missions";
        case GameMode::SecretSoccer: return match.p2AIOn ? "SuperSoccer1P" : "SuperSoccer2P";
        case GameMode::Tournament: return "Tournament";
        default: return "undefined";
    }
}

void CommercialBreak::OnStart() {
    Start(Run());
}

namespace {
bool CoverOpen() {
    const SceneController* scenes = SceneController::Instance();
    return !scenes || !scenes->IsTransitioning();
}
}  // namespace

// The break's own picture tells the player where they are, so its second counts from the moment the scene-change
// cover has opened: counted from the load, the cover took most of it.
Routine CommercialBreak::Run() {
    co_await NextFrame();
    co_await Until(CoverOpen);
    co_await Seconds(PictureSeconds);
    _source = SourceLabel();
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) {
        EndCommercialBreakSkipped();
        co_return;
    }
    // The video's answer may come after this scene is gone: the actions hold only a reference they check.
    Ref<CommercialBreak> self(this);
    auto watched = [self] {
        if (self) self->EndCommercialBreak();
    };
    auto skipped = [self] {
        if (self) self->EndCommercialBreakSkipped();
    };
    ads->ShowRewardedAd("none", AdRewardType::None, _source, 0, watched, skipped, AdsHelper::InterstitialPlacement,
                        skipped);
}

void CommercialBreak::LoadMenus() {
    const GameManager* game = GameManager::Instance();
    const bool superSoccerOnly = game && game->GetFlag(DatabaseVariables::VariableFlag::SuperSoccerOnly);
    if (SceneController* scenes = SceneController::Instance()) scenes->LoadScene(superSoccerOnly ? "MainMenu" : "Menu");
}

void CommercialBreak::EndCommercialBreakSkipped() {
    if (_ended) return;
    _ended = true;
    LoadMenus();
}

void CommercialBreak::EndCommercialBreak() {
    if (_ended) return;
    _ended = true;
    LoadMenus();
    if (offerReward) offerReward(RewardCoins, RewardEnergy);
}

}  // namespace kelto
