/*
 * Tracks which wheels are on the pad and drives its lights and jump animation from that list. The
 * trigger events fill and empty `colliders` and flag each tyre for its car's own use; `OnFrame`
 * reads the list and asks the cars whether one has super-jumped.
 */
#include "match/props/force_jump_mat.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"
#include "match/car/tyre_behaviour.h"

namespace kelto {
namespace {

constexpr float JumpShowTime = 0.5f;  // game seconds

}  // namespace

KELTO_COMPONENT(ForceJumpMat);

void ForceJumpMat::Describe(Type<ForceJumpMat>& type) {
    type.Field("boostAmount", &ForceJumpMat::boostAmount)
        .Field("torqueAmount", &ForceJumpMat::torqueAmount)
        .Field("Lights", &ForceJumpMat::Lights)
        .Field("JumpAnimation", &ForceJumpMat::JumpAnimation);
}

bool ForceJumpMat::IsWheel(const Collider& other) {
    return other.Owner().HasTag("Tyre") || other.Owner().HasTag("InvisibleTyre");
}

void ForceJumpMat::OnTriggerStay(Collider& other) {
    if (!IsWheel(other)) return;
    if (auto* tyre = other.Owner().Get<TyreBehaviour>()) tyre->collidingWithJumpMat = true;
    // This event repeats while the wheel stays, so without the check the list would gain a
    // duplicate each time and `WheelsOn` would count too many.
    const bool listed = std::any_of(colliders.begin(), colliders.end(), [&](const Ref<Collider>& c) { return c.Get() == &other; });
    if (!listed) colliders.emplace_back(other);
}

void ForceJumpMat::OnTriggerExit(Collider& other) {
    if (!IsWheel(other)) return;
    if (auto* tyre = other.Owner().Get<TyreBehaviour>()) tyre->collidingWithJumpMat = false;
    std::erase_if(colliders, [&](const Ref<Collider>& c) { return !c || c.Get() == &other; });
}

void ForceJumpMat::OnFrame() {
    // Drops references that have gone empty without an exit event, since the loop below
    // dereferences each entry.
    std::erase_if(colliders, [](const Ref<Collider>& c) { return !c; });
    if (colliders.empty()) {
        if (Lights) Lights->SetActive(false);
    } else {
        if (Lights) Lights->SetActive(true);
        // Looks for a leap only once the last animation has run out, so a car that still reports
        // its jump does not restart it. The car is noticed only while one of its wheels is still
        // listed.
        if (animating < 0)
            for (const Ref<Collider>& wheel : colliders) {
                auto* tyre = wheel->Owner().Get<TyreBehaviour>();
                if (tyre && tyre->CarScript() && tyre->CarScript()->SuperJumped()) {
                    animating = JumpShowTime;
                    break;
                }
            }
    }
    // Follows the search, so the animation shows in the same frame as the leap is seen.
    if (JumpAnimation) JumpAnimation->SetActive(animating > 0);
    animating -= Time::Delta();
}

}  // namespace kelto
