#include "ballgames/goals/football_goal.h"

#include "ballgames/balls/last_toucher_ball.h"
#include "ballgames/goals/golf_flag.h"
#include "ballgames/scene/score_counter.h"
#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "ui/sprites/frame_animations.h"

namespace kelto {

Event<int> FootballGoal::OnGoal;

KELTO_COMPONENT(FootballGoal);

void FootballGoal::Describe(Type<FootballGoal>& type) {
    type.Field("game", &FootballGoal::game)
        .Field("scoringPlayer", &FootballGoal::scoringPlayer)
        .Field("golfPole", &FootballGoal::golfPole)
        .Field("golfHoleGlow", &FootballGoal::golfHoleGlow);
}

void FootballGoal::SetGame(ScoreCounter& counter, int player) {
    game = counter;
    scoringPlayer = player;
}

void FootballGoal::OnStart() {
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
        scoringPlayer = golf->LastTouchedPlayer();
        if (golfPole)
            if (auto* flag = golfPole->Get<GolfFlag>()) flag->PlayPoleAnimation();
        LightHole();
    } else if (auto* street = other.Owner().Get<StreetBasketballBehaviour>()) {
        scoringPlayer = street->LastTouchedPlayer();
    }
    if (game) game->ScoreForPlayer(scoringPlayer, false, &other);
    OnGoal.Raise(scoringPlayer);
}

void FootballGoal::LightHole() {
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
        if (scale.x >= 1) {
            scale = {1, 1, 1};
            scaleGlowEffect = false;
            if (auto* frames = glow.GetInChildren<SimpleFrameAnimation>()) frames->PlayOnce();
        }
        glow.SetLocalScale(scale);
    }
    if (scale.x >= 1) glowTimer += Time::Delta();
    if (glowTimer > 1) {
        scale.x -= 0.05f;
        if (scale.x < 0.1f) {
            scale = {0, 1, 1};
            glowTimer = 0;
        }
        glow.SetLocalScale(scale);
    }
}

}  // namespace kelto
