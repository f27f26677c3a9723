/*
 * Turns a ball entering the goal's trigger into a score. Balls that belong to their last toucher
 * overwrite the goal's scoring player, other balls score for the player it was set up with. After
 * the effects for the kind of ball, a basket asks its hoop trigger for permission; then the score
 * counter is told and the event raised. For golf, entry also starts a glow at the hole, which the
 * frame update grows, holds and shrinks.
 */
#include "ballgames/goals/football_goal.h"

#include "ballgames/balls/basketball_behaviour.h"
#include "ballgames/balls/last_toucher_ball.h"
#include "ballgames/balls/volleyball.h"
#include "ballgames/goals/basketball_hoop.h"
#include "ballgames/goals/golf_flag.h"
#include "ballgames/scene/score_counter.h"
#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "ui/sprites/frame_animations.h"

namespace kelto {

// Shared by all goals, so a listener hears every one of them; the value is the scoring player.
Event<int> FootballGoal::OnGoal;

KELTO_COMPONENT(FootballGoal);

void FootballGoal::Describe(Type<FootballGoal>& type) {
    type.Field("game", &FootballGoal::game)
        .Field("scoringPlayer", &FootballGoal::scoringPlayer)
        .Field("golfPole", &FootballGoal::golfPole)
        .Field("golfHoleGlow", &FootballGoal::golfHoleGlow)
        .Field("ColliderN", &FootballGoal::ColliderN);
}

void FootballGoal::SetGame(ScoreCounter& counter, int player) {
    game = counter;
    scoringPlayer = player;
}

void FootballGoal::OnStart() {
    // A counter given through SetGame or the field is kept; the search is a fallback.
    if (!game)
        if (auto* counter = World::FindObjectOfType<ScoreCounter>()) game = *counter;
    if (golfHoleGlow)
        if (auto* glow = golfHoleGlow->GetInChildren<SimpleFrameAnimation>()) glow->Pause();
}

void FootballGoal::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Football")) return;
    if (auto* ball = other.Owner().Get<LastToucherBall>(); ball && ball->LastTouchedPlayer() == 0) {
        return;  // made able to score by a shot with no car behind it: it belongs to nobody yet
    }
    if (auto* golf = other.Owner().Get<GolfBall>()) {
        // This must be set before LightHole, which picks the glow's colour from it.
        scoringPlayer = golf->LastTouchedPlayer();
        if (golfPole)
            if (auto* flag = golfPole->Get<GolfFlag>()) flag->PlayPoleAnimation();
        LightHole();
    } else if (other.Owner().Has<BasketballBehaviour>()) {
        if (auto* audio = AudioManager::Instance())
            audio->FXPlayOneShot("Basketball_goal_Sukkana1", 1.5f, 1, 0, false);
    }
    if (auto* street = other.Owner().Get<StreetBasketballBehaviour>()) {
        scoringPlayer = street->LastTouchedPlayer();
    }
    if (auto* volleyball = other.Owner().Get<Volleyball>()) volleyball->ShowScoreEffect();
    if (!HoopLetsIn(other)) return;
    if (game) game->ScoreForPlayer(scoringPlayer, false, &other);
    OnGoal.Raise(scoringPlayer);
}

// A basket's goal counts a ball only while the hoop trigger it is wired to holds it, and only when the ball is not
// rising faster than the basket: one pushed up through the hoop from below scores nothing.
bool FootballGoal::HoopLetsIn(const Collider& ball) const {
    // A goal with no hoop wired to it lets every ball through.
    const BasketballHoopCollider* hoop = ColliderN.Get();
    if (!hoop) return true;
    if (!hoop->Holds(ball)) return false;
    const Rigidbody2D* body = ball.AttachedBody();
    const Collider* own = Get<Collider>();
    const Rigidbody2D* basket = own ? own->AttachedBody() : nullptr;
    // A missing body counts as standing still. A ball rising at 30 is refused by a resting basket
    // but counts in one that rises at 50.
    const float rising = body ? body->Velocity().y : 0;
    return rising <= (basket ? basket->Velocity().y : 0);
}

void FootballGoal::LightHole() {
    // A glow that is growing or still has any width is left to finish, so a second ball neither
    // restarts it nor repeats the applause.
    if (!golfHoleGlow || scaleGlowEffect || golfHoleGlow->LocalScale().x > 0) return;
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("clapping", 1.5f, 1, 0, false);
    scaleGlowEffect = true;
    if (auto* sprite = golfHoleGlow->Get<SpriteRenderer>())
        sprite->color = scoringPlayer == 1 ? Color{0.2f, 1.25f, 1.0f, 163 / 255.f} : Color::Bytes(255, 109, 99, 163);
}

// The glow grows and shrinks by a twentieth of its width a frame, and stays fully grown for a second.
void FootballGoal::OnFrame() {
    if (!golfHoleGlow) return;
    SceneObject& glow = *golfHoleGlow;
    Vec3 scale = glow.LocalScale();
    if (scaleGlowEffect && scale.x < 1) {
        scale.x += 0.05f;
        // Snapping to exactly 1 absorbs rounding from the repeated additions and lets the hold
        // timer start in this same frame.
        if (scale.x >= 1) {
            scale = {1, 1, 1};
            scaleGlowEffect = false;
            if (auto* frames = glow.GetInChildren<SimpleFrameAnimation>()) frames->PlayOnce();
        }
        glow.SetLocalScale(scale);
    }
    // The timer advances at full width only. Once shrinking starts it stops above 1, and that is
    // what keeps the block below running on later frames.
    if (scale.x >= 1) glowTimer += Time::Delta();
    if (glowTimer > 1) {
        scale.x -= 0.05f;
        // The width has to end at exactly 0, because LightHole refuses anything above it.
        // Resetting the timer ends the shrinking; otherwise it would eat into the next glow.
        if (scale.x < 0.1f) {
            scale = {0, 1, 1};
            glowTimer = 0;
        }
        glow.SetLocalScale(scale);
    }
}

}  // namespace kelto
