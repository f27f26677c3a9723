/*
 * Two steady motions: a spin handed to the physics body on enabling, and a drift stepped each
 * frame along a direction fixed at the start.
 */
#include "ui/effects/drifts.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "ui/layout/placement.h"

namespace kelto {

KELTO_COMPONENT(Spinner);
KELTO_COMPONENT(LoopingText);

void Spinner::Describe(Type<Spinner>& type) {
    type.Field("angularVelocity", &Spinner::angularVelocity);
}

void Spinner::OnCreate() {
    rb = Get<Rigidbody2D>();
}

void Spinner::OnEnable() {
    if (rb) rb->SetAngularVelocity(angularVelocity);
}

void LoopingText::Describe(Type<LoopingText>& type) {
    type.Field("endPoint", &LoopingText::_endPoint).Field("speed", &LoopingText::speed);
}

void LoopingText::OnStart() {
    // Points from _endPoint towards the starting place, z ignored: a text at (30, 0) with the
    // point at (0, 0) moves along (1, 0).
    _direction = (PlacedAt(Owner()) - Vec2{_endPoint.x, _endPoint.y}).Normalized();
}

void LoopingText::OnFrame() {
    PlaceAt(Owner(), PlacedAt(Owner()) + _direction * (Time::Delta() * speed));
}

}  // namespace kelto
