/*
 * Tracks which balls are inside a basket's two triggers and plays the sounds of chain, rim and
 * backboard. A trigger lists a ball on a stay report unless its pair already holds it, so a ball
 * is claimed by one side at a time. Entries leave on exit, and a check every frame also drops
 * those that no longer touch. Goals read the result through Holds.
 */
#include "ballgames/goals/basketball_hoop.h"

#include <algorithm>
#include <string>

#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/routine.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

bool IsBallOrCar(const SceneObject& object) {
    return object.HasTag("Football") || object.HasTag("Helmet") || object.HasTag("Body") || object.HasTag("Tyre");
}

void PlayOneOf(const std::vector<std::string>& sounds, float volume) {
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomFXOneShot(sounds, volume, 1, 0);
}

}  // namespace

KELTO_COMPONENT(BasketballHoopCollider);
KELTO_COMPONENT(HoopBehaviour);
KELTO_COMPONENT(BasketBackBehaviour);
KELTO_COMPONENT(BasketballGoalDenier);

void BasketballHoopCollider::Describe(Type<BasketballHoopCollider>& type) {
    type.Field("pair", &BasketballHoopCollider::pair)
        .Field("DebugMode", &BasketballHoopCollider::DebugMode)
        .Operation("CheckDebug", &BasketballHoopCollider::CheckDebug);
}

bool BasketballHoopCollider::Holds(const Collider& ball) const {
    return std::any_of(balls.begin(), balls.end(), [&](const Ref<Collider>& held) { return held.Get() == &ball; });
}

void BasketballHoopCollider::OnEnable() {
    if (_activated) return;
    _activated = true;
    if (DebugMode) CheckDebug();
    // OnFrame tests contact against this collider; without one it empties the list every frame.
    if (auto* own = Get<Collider>()) thisCollider = *own;
}

void BasketballHoopCollider::CheckDebug() {
    Start(ShowWhileHolding());
}

Routine BasketballHoopCollider::ShowWhileHolding() {
    // The loop has no end of its own, and each call to CheckDebug starts another one.
    for (;;) {
        if (auto* sprite = Get<SpriteRenderer>()) sprite->SetEnabled(!balls.empty());
        co_await NextFrame();
    }
}

void BasketballHoopCollider::OnTriggerEnter(Collider& other) {
    if (IsBallOrCar(other.Owner()))
        PlayOneOf({"Chain_move_long1", "Chain_move_long2", "Chain_move_long2", "Chain_move_short1",
                   "Chain_move_short2", "Chain_move_short3"},
                  0.5f);
}

void BasketballHoopCollider::OnTriggerStay(Collider& other) {
    if (!other.Owner().HasTag("Football")) return;
    // Asking the pair first is what makes the earlier trigger win. Since this runs on stay and not
    // on entry, a ball refused now can still be taken here once the pair lets it go.
    if (pair && pair->Holds(other)) return;
    // Stay reports repeat for the same ball, so without this test it would be listed many times.
    if (!Holds(other)) balls.emplace_back(other);
}

void BasketballHoopCollider::OnFrame() {
    Collider* own = thisCollider.Get();
    // Catches balls that were destroyed or left without an exit report; a stale entry would keep
    // the pair from ever taking that ball.
    std::erase_if(balls, [&](const Ref<Collider>& held) { return !held || !own || !held->IsTouching(*own); });
}

void BasketballHoopCollider::OnTriggerExit(Collider& other) {
    if (!other.Owner().HasTag("Football")) return;
    std::erase_if(balls, [&](const Ref<Collider>& held) { return !held || held.Get() == &other; });
}

void HoopBehaviour::Describe(Type<HoopBehaviour>&) {}

void HoopBehaviour::OnCollisionEnter(const Collision& hit) {
    if (hit.other && IsBallOrCar(hit.other->Owner())) PlayOneOf({"Rim", "Rim2"}, 1);
}

void BasketBackBehaviour::Describe(Type<BasketBackBehaviour>&) {}

void BasketBackBehaviour::OnCollisionEnter(const Collision& hit) {
    if (hit.other && hit.other->Owner().HasTag("Football")) PlayOneOf({"Rebound1", "Rebound2"}, 1);
}

void BasketballGoalDenier::Describe(Type<BasketballGoalDenier>& type) {
    type.Field("goal", &BasketballGoalDenier::goal);
}

void BasketballGoalDenier::OnEnable() {
    if (_activated) return;
    _activated = true;
    // A goal that was wired beforehand wins over the parent's collider.
    if (goal) return;
    if (SceneObject* parent = Owner().Parent())
        if (auto* found = parent->Get<Collider>()) goal = *found;
}

}  // namespace kelto
