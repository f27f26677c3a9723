/*
 * Drives physics bodies from the pointer and from passing bodies. The pointer follower takes a
 * target from input in each frame and steers towards it in the physics step, so the two callbacks
 * share only that target. The foliage looks up its own body at creation and pushes it when a
 * collider leaves its trigger.
 */
#include "ui/motion/physics_followers.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/event_system.h"

namespace kelto {

KELTO_COMPONENT(FollowMouse);
KELTO_COMPONENT(FoliageBehaviour);

void FollowMouse::Describe(Type<FollowMouse>& type) {
    type.Field("body", &FollowMouse::body, Required);
}

void FollowMouse::OnFrame() {
    const Input* input = EventSystem::CurrentInput();
    // With no pointer the last target stays, so the body keeps heading there.
    if (!input || input->Pointers().empty()) return;
    // Window pixels taken as world units, as the tool has always done.
    const Vec2 pointer = input->Pointers().front().position;
    target = {pointer.x, pointer.y, 0};
}

void FollowMouse::OnPhysicsStep() {
    // Mass 2 under a gravity of 9.8 is held up by a force of 19.6.
    body->AddForce({0, body->Mass() * std::abs(Physics2D::Gravity().y)});
    const Vec3 at = Owner().Position();
    const Vec3 toward = target - at;
    const Vec2 heading = Vec2{toward.x, toward.y}.Normalized();
    body->MovePosition(Vec2{at.x, at.y} + heading * (Speed * Time::FixedDelta()));
}

void FoliageBehaviour::Describe(Type<FoliageBehaviour>& type) {
    type.Field("additionalForce", &FoliageBehaviour::additionalForce);
}

void FoliageBehaviour::OnCreate() {
    _body = Get<Rigidbody2D>();
}

void FoliageBehaviour::OnTriggerExit(Collider& other) {
    Rigidbody2D* passing = other.AttachedBody();
    if (passing && _body) _body->AddForce(passing->Velocity() * additionalForce);
}

}  // namespace kelto
