#include "ballgames/goals/football_goal.h"

#include "ballgames/scene/score_counter.h"
#include "engine/physics/collider.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace kelto {

Event<int> FootballGoal::OnGoal;

KELTO_COMPONENT(FootballGoal);

void FootballGoal::Describe(Type<FootballGoal>& type) {
    type.Field("game", &FootballGoal::game).Field("scoringPlayer", &FootballGoal::scoringPlayer);
}

void FootballGoal::SetGame(ScoreCounter& counter, int player) {
    game = counter;
    scoringPlayer = player;
}

void FootballGoal::OnStart() {
    if (!game)
        if (auto* counter = World::FindObjectOfType<ScoreCounter>()) game = *counter;
}

void FootballGoal::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Football")) return;
    if (game) game->ScoreForPlayer(scoringPlayer, false, &other);
    OnGoal.Raise(scoringPlayer);
}

}  // namespace kelto
