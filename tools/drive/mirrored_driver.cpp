/*
 * Registers a callback that sets the mirrored flag on player 1's opponent controller as a car is
 * added, and writes the contest's strengths into the match state and, where there is a profile,
 * into that too. The callback needs the controller to be on the car already, as it looks it up and
 * does not create one. Switching off removes the callback and leaves the strengths as they were
 * set.
 */
#include "mirrored_driver.h"

#include "core/game/game_manager.h"
#include "engine/scene/scene_object.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"
#include "match/opponents/ai_opponent.h"
#include "match/opponents/ai_super_soccer_controller.h"
#include "match/scene/base_scene.h"
#include "match/scene/match_state.h"
#include "save/player_data_object.h"

namespace kelto::drive {
namespace {
constexpr int EvenStrength = 15;
constexpr int LowTournamentStrength = 2;
const int mirrorKey = 0;
}  // namespace

void MirrorPlayerOneOpponent(bool on) {
    // Removed in either case, so a second call with true replaces the callback instead of adding
    // another.
    BaseScene::CarAdded.Remove(&mirrorKey);
    if (!on) return;
    if (GameManager* game = GameManager::Instance(); game && game->HasProfile()) {
        game->PlayerData().AIDifficulty = EvenStrength;
        game->PlayerData().AIDifficultyTournament = LowTournamentStrength;
    }
    MatchState::Current().aiDifficulty = EvenStrength;
    BaseScene::CarAdded.Add(&mirrorKey, [](SceneObject& car) {
        auto* behaviour = car.Get<CarBehavior>();
        if (!behaviour || behaviour->GetPlayer() != 1) return;
        // Both cars race to the right on a track: neither is seen in a mirror.
        if (MatchView::Current().ArenaTheme() == LevelTheme::MotorSports) return;
        // The super-soccer opponent plays either side as it stands.
        if (dynamic_cast<AISuperSoccerController*>(behaviour->Controller())) return;
        if (auto* opponent = dynamic_cast<AIOpponent*>(behaviour->Controller())) opponent->SetMirrored(true);
    });
}

}  // namespace kelto::drive
