/*
 * The body found at the first enable serves both the frame check and the contact handler, and
 * without it neither does anything. Contacts add their kick along world Y, whatever side was
 * touched and however the ball is turned, and the frame check then bleeds off excess speed.
 */
#include "ballgames/balls/basketball_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(BasketballBehaviour);

void BasketballBehaviour::Describe(Type<BasketballBehaviour>& type) {
    type.Field("groundForce", &BasketballBehaviour::groundForce)
        .Field("hitForce", &BasketballBehaviour::hitForce)
        .Field("maxSpeed", &BasketballBehaviour::maxSpeed)
        .Field("trail", &BasketballBehaviour::trail);
}

void BasketballBehaviour::OnEnable() {
    if (_activated) return;
    _activated = true;
    if (auto* body = Get<Rigidbody2D>()) rb2d = *body;
}

void BasketballBehaviour::OnFrame() {
    Rigidbody2D* body = rb2d.Get();
    if (!body) return;
    const Vec2 v = body->Velocity();
    // Speed is eased down rather than clamped: with a `maxSpeed` of 100, a speed of 120 becomes
    // 108, then 97.2, and is then left alone.
    if (v.Length() > maxSpeed) body->SetVelocity(v * 0.9f);
}

void BasketballBehaviour::OnCollisionEnter(const Collision& hit) {
    Rigidbody2D* body = rb2d.Get();
    if (!body || !hit.other) return;
    const SceneObject& other = hit.other->Owner();
    if (other.HasTag("Ground"))
        body->AddForce({0, groundForce}, ForceMode2D::Impulse);
    else if (other.HasTag("Helmet") || other.HasTag("Body") || other.HasTag("Tyre"))
        body->AddForce({0, hitForce}, ForceMode2D::Impulse);
}

void BasketballBehaviour::SetTrailColor(Color start, Color end) {
    if (!trail) return;
    trail->startColor = start.WithAlpha(1);
    trail->endColor = end.WithAlpha(1);
}

}  // namespace kelto
