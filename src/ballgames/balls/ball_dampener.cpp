/*
 * The "Football" tag is read from the collider's own object but the velocity from its attached
 * body, so a child collider must carry the tag itself.
 */
#include "ballgames/balls/ball_dampener.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(BallDampener);

void BallDampener::Describe(Type<BallDampener>&) {}

void BallDampener::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Football")) return;
    if (Rigidbody2D* body = other.AttachedBody()) body->SetVelocity(body->Velocity() * 0.5f);
}

}  // namespace kelto
