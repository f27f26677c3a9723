/*
 * Runs a ball's burn-down as a routine started at launch. The routine recolours the sprite by the
 * share of life left, waits in steps that shorten near the end, then sets off the blast and
 * destroys the ball. The remaining and the starting time are members, so a new call to
 * DeathAfterTime resets both and replaces the running countdown.
 */
#include "ballgames/balls/sudden_death_ball.h"

#include "ballgames/balls/ball_explosion.h"
#include "core/audio/audio_manager.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

constexpr int ShortestLife = 8, LongestLife = 14;  // seconds, both possible
constexpr float BurnOutForce = 5000;
constexpr float HoldColoursBelow = 0.2f;  // seconds left
constexpr float FineStepsBelow = 0.5f, FineStep = 0.05f, CoarseStep = 0.4f;

}  // namespace

KELTO_COMPONENT(SuddenDeathBall);

void SuddenDeathBall::Describe(Type<SuddenDeathBall>& type) {
    type.Field("ChildRenderer", &SuddenDeathBall::ChildRenderer);
}

void SuddenDeathBall::OnLaunchBall() {
    if (auto* audio = AudioManager::Instance())
        audio->FXPlayOneShot("launch_of_sudden_death_balls", 0.75f, 1, 0, false);
    // The upper bound is exclusive, hence the + 1 that makes 14 s possible.
    DeathAfterTime(static_cast<float>(Random::Range(ShortestLife, LongestLife + 1)));
}

void SuddenDeathBall::DeathAfterTime(float seconds) {
    SuddenDeathTimer = MaxTimer = seconds;
    // Without this stop, two countdowns would both subtract from the one timer and the ball would
    // burn down too fast.
    _countdown.Stop();
    _countdown = Start(Countdown());
}

void SuddenDeathBall::SetSortingOrder(int order) {
    Football::SetSortingOrder(order);
    // The glow stays just behind its ball, so that it hides with it inside the cannon.
    if (SceneObject* glow = Owner().Find("Glow"))
        if (auto* sprite = glow->Get<SpriteRenderer>()) sprite->sortingOrder = order - 1;
}

// `f` is the share of life left, from 1 at the start towards 0. Red stays full while the other
// channels fall: for SuddenDeath at f = 0.5, green is 187 * 0.5 / 255, about 0.37.
void SuddenDeathBall::SetColours(float f) {
    SpriteRenderer* target = ChildRenderer.Get();
    if (!target) return;
    switch (_BallType) {
        case BallType::SuddenDeath:
        case BallType::AmericanFootballSuddenDeath: target->color = {1, 187 * f / 255, 0, 1}; break;
        case BallType::PuckSuddenDeath: target->color = {1, (88 + 80 * f) / 255, (111 + 144 * f) / 255, 1}; break;
        case BallType::BasketballSuddenDeath: target->color = {1, (156 + 99 * f) / 255, (51 + 204 * f) / 255, 1}; break;
        default: break;
    }
}

Routine SuddenDeathBall::Countdown() {
    // A renderer that is already set is kept. Otherwise two of the kinds look on their first
    // child, and the rest, or a ball without children, on the ball itself.
    if (!ChildRenderer) {
        const bool child = _BallType == BallType::SuddenDeath || _BallType == BallType::BasketballSuddenDeath;
        SceneObject* holder = child && Owner().ChildCount() > 0 ? Owner().Child(0) : &Owner();
        if (auto* sprite = holder->Get<SpriteRenderer>()) ChildRenderer = *sprite;
    }
    SetColours(1);
    while (true) {
        if (SuddenDeathTimer <= 0) {
            // The blast component sits on this same object, so it has to go off before the ball is
            // destroyed.
            if (auto* blast = Get<BallExplosion>()) blast->Explode(BurnOutForce);
            SceneObject::Destroy(Owner());
            co_return;
        }
        if (SuddenDeathTimer >= HoldColoursBelow) SetColours(SuddenDeathTimer / MaxTimer);
        const float step = SuddenDeathTimer < FineStepsBelow ? FineStep : CoarseStep;
        // Subtracting before the wait means SecondsLeft already gives the time that will remain
        // when the wait ends.
        SuddenDeathTimer -= step;
        co_await Seconds(step);
    }
}

}  // namespace kelto
