/*
 * Turns trigger contacts on a race track into match events: a gate or finish line scores for the
 * first car through, and a pit sends a car back. They find the car through `CarOfPart` and ignore
 * colliders that belong to none. Gate and line look up the score counter at start and latch
 * `finished`, while the pit looks up its scene on first contact and relies on the car's `alive`
 * flag.
 */
#include "ballgames/motorsports/track_triggers.h"

#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "engine/animation/animation_codecs.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/car/car_behavior.h"

namespace kelto {

KELTO_COMPONENT(Checkpoint);
KELTO_COMPONENT(FinishLine);
KELTO_COMPONENT(MotorSportsRespawner);

// The search starts at the parent, so a collider on an object without one yields null.
CarBehavior* CarOfPart(const Collider& other) {
    SceneObject* parent = other.Owner().Parent();
    return parent ? parent->GetInParent<CarBehavior>() : nullptr;
}

namespace {
ScoreCounter* SceneScoreCounter() {
    return World::FindObjectOfType<ScoreCounter>();
}
}  // namespace

void Checkpoint::Describe(Type<Checkpoint>& type) {
    type.Field("Effect", &Checkpoint::Effect)
        .Field("Status", &Checkpoint::Status)
        .Field("timeToTurnOff", &Checkpoint::timeToTurnOff)
        .Field("alphaCurve", &Checkpoint::alphaCurve);
}

void Checkpoint::OnStart() {
    if (ScoreCounter* counter = SceneScoreCounter()) _scoreCounter = *counter;
    if (Effect) Effect->SetActive(true);
    if (Status) Status->SetActive(true);
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    if (finished) return;
    CarBehavior* car = CarOfPart(other);
    if (!car) return;
    // Latched before scoring, so further parts of the same car, or a second car, return at the
    // top.
    finished = true;
    if (_scoreCounter) _scoreCounter->ScoreForPlayer(car->GetPlayer(), false, nullptr);
    Start(TurnOff());
}

Routine Checkpoint::TurnOff() {
    if (Effect) Effect->SetActive(false);
    auto* sprite = Status ? Status->Get<SpriteRenderer>() : nullptr;
    // The floor keeps the division defined when the time is 0; the loop still makes one pass then,
    // as 0 <= 0.
    const float length = std::max(timeToTurnOff, 1e-4f);
    for (float t = 0; t <= timeToTurnOff;) {
        t += Time::Delta();
        if (sprite) sprite->color.a = alphaCurve.Evaluate(t / length);
        co_await NextFrame();
    }
    if (Status) Status->SetActive(false);
    // Reset once hidden, so the faded alpha does not stay on the sprite.
    if (sprite) sprite->color.a = 1;
}

void FinishLine::Describe(Type<FinishLine>& type) {
    type.Field("finished", &FinishLine::finished);
}

void FinishLine::OnStart() {
    if (ScoreCounter* counter = SceneScoreCounter()) _scoreCounter = *counter;
}

void FinishLine::OnTriggerEnter(Collider& other) {
    if (finished) return;
    CarBehavior* car = CarOfPart(other);
    if (!car) return;
    finished = true;
    if (_scoreCounter) _scoreCounter->ScoreForPlayer(car->GetPlayer(), false, nullptr);
    Owner().SetActive(false);
}

void MotorSportsRespawner::Describe(Type<MotorSportsRespawner>& type) {
    type.Field("SpawnLocation", &MotorSportsRespawner::SpawnLocation, Required);
}

void MotorSportsRespawner::OnTriggerStay(Collider& other) {
    if (!other.Owner().HasTag("Helmet")) return;
    // Contact repeats while the helmet stays inside, so `_sought` limits the search and its log
    // line to one attempt.
    if (!fs && !_sought) {
        _sought = true;
        if (auto* scene = dynamic_cast<FootballScene*>(BaseScene::Find())) fs = *scene;
        if (!fs) Log::Info("Couldn't find Scene!");
    }
    if (!fs || !SpawnLocation) return;
    CarBehavior* car = CarOfPart(other);
    if (!car || !car->alive) return;
    // Cleared before the call, so later contacts of the same car stop at the check above.
    car->alive = false;
    fs->CarOutOfBoundsWithNewSpawnPoint(car->Owner(), SpawnLocation->Position(), {}, false);
}

}  // namespace kelto
