/*
 * Scores a two-car match in which a hit on a driver's head gives the point to the other side. Each
 * round start loads both cars from the match settings; when a head is hit, HandleHits updates the
 * score, the computer's difficulty and the statistics, then saves and ends the round. The scores
 * last from round to round until a retry, and BuildResult reads them to name the winner.
 */
#include "match/scene/classic_scene.h"

#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "match/arena/arena.h"
#include "match/car/car_behavior.h"
#include "match/scene/match_state.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

constexpr int Unicorn = 25;  // the car whose head counts twice in the statistics
constexpr int WeakestOpponent = 1, StrongestOpponent = 10;

void RequestSave() {
    if (GameManager* game = GameManager::Instance()) game->SaveGame();
}

// Gives 0 for an empty reference or an object without a CarBehavior, so callers need no check of
// their own.
int CarIdOf(const Ref<SceneObject>& car) {
    const auto* behavior = car ? car->Get<CarBehavior>() : nullptr;
    return behavior ? behavior->id : 0;
}

}  // namespace

KELTO_COMPONENT(ClassicScene);

void ClassicScene::Describe(Type<ClassicScene>& type) {
    type.Field("winLimit", &ClassicScene::winLimit);
}

void ClassicScene::RestartRound() {
    BaseScene::RestartRound();
    if (!mapScript) return;
    const MatchSettings& match = MatchSettings::Current();
    // Player 1's car goes first because HandleHits takes cars[0] as player 1's car and cars[1] as
    // the opponent's.
    LoadCar(match.p1Car, -1, 1, match.p1AIOn, mapScript->SpawnPositionP1());
    LoadCar(match.p2Car, -1, 2, match.p2AIOn, mapScript->SpawnPositionP2());
}

void ClassicScene::RestartRoundWithoutSpawning() {
    BaseScene::RestartRound();
}

void ClassicScene::Retry() {
    BaseScene::Retry();
    p1Score = p2Score = 0;
}

MatchResult ClassicScene::BuildResult() const {
    MatchResult result = BaseScene::BuildResult();
    result.score1 = p1Score;
    result.score2 = p2Score;
    // With a winLimit of 5, a score of 5 to 3 gives winner 1, while 4 to 3 gives 0, no winner yet.
    result.winner = p1Score >= winLimit ? 1 : p2Score >= winLimit ? 2 : 0;
    result.player1Won = result.winner == 1;
    return result;
}

void ClassicScene::EndGame() {
    BaseScene::EndGame();
    RequestSave();
}

void ClassicScene::HandleHits() {
    if (!_helmet1Hit && !_helmet2Hit) return;
    const bool both = _helmet1Hit && _helmet2Hit;
    const bool p2Computer = MatchSettings::Current().p2AIOn;
    PlayerDataObject* profile = GameManager::Profile();
    // Does not clamp: the callers compare with the limits first, which keeps a step from leaving
    // the range 1 to 10.
    auto setDifficulty = [&](int change) {
        if (!profile) return;
        profile->gameDifficulty += change;
        Log::Info(fmt::format("Game difficulty set to {}", profile->gameDifficulty));
    };
    int player = 0, score = p2Score;
    bool won = false;
    if (both) {
        // A draw: nobody scores, and a draw never ends the match.
    } else if (_helmet1Hit) {
        ++p2Score;
        if (p2Computer && profile && profile->gameDifficulty > WeakestOpponent) setDifficulty(-1);
        won = p2Score == winLimit;
        player = 2;
        score = p2Score;
    } else {
        ++p1Score;
        if (p2Computer && profile && profile->gameDifficulty < StrongestOpponent) setDifficulty(+1);
        won = p1Score == winLimit;
        player = 1;
        score = p1Score;
    }
    // A draw is raised too, as player 0 with player 2's unchanged score and no win.
    PlayerScored.Raise(player, score, won);

    GameManager* game = GameManager::Instance();
    if (profile && profile->statistics && game) {
        Statistics& stats = *profile->statistics;
        const CarCatalogueView& catalogue = game->CarView();
        stats.IncreasePlayTimesToCar(cars.empty() ? 0 : CarIdOf(cars[0]), catalogue);
        const int opponent = cars.size() > 1 ? CarIdOf(cars[1]) : 0;
        if (both) {
            stats.helmetSmashed += 2;
            Log::Info("stats added: 2 helmets smashed");
        } else {
            stats.helmetSmashed += 1;
            Log::Info("stats added: 1 helmet smashed");
        }
        // Only a lone hit on player 1 by a computer opponent counts for the nemesis. A draw goes
        // on to the unicorn check, since player 2's head was hit as well.
        if (_helmet1Hit && !both) {
            if (p2Computer) {
                stats.AddKillToNemesis(opponent, catalogue);
                Log::Info(fmt::format("nemesis kill added: {}", opponent));
            }
        } else if (opponent == Unicorn) {
            stats.unicornsKilled += 1;
            Log::Info("stats added: unicorn killed");
        }
    }
    // Saving comes after the difficulty and statistics changes so that they are included.
    RequestSave();
    EndRound(won);
    if (mapScript) mapScript->StopSuddenDeath();
}

}  // namespace kelto
