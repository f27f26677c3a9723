/*
 * Chooses which frame a puck shows. The puck's body speed pauses or resumes its animation each
 * physics step, while a trigger at either end sets a still frame according to what it touches. The
 * two ends share a touch counter on the parent, which lets contact with another ball take
 * precedence over contact with the ground.
 */
#include "ballgames/balls/puck_animation.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "ui/sprites/frame_animations.h"

namespace kelto {

KELTO_COMPONENT(PuckAnimation);
KELTO_COMPONENT(PuckTrigger);

void PuckAnimation::Describe(Type<PuckAnimation>& type) {
    type.Field("anim", &PuckAnimation::anim).Field("pucksTouching", &PuckAnimation::pucksTouching);
}

void PuckAnimation::OnEnable() {
    if (_activated) return;
    _activated = true;
    if (anim) anim->Pause();
}

void PuckAnimation::OnPhysicsStep() {
    auto* body = Get<Rigidbody2D>();
    if (!body || !anim) return;
    // The comparison is strict: a velocity of (210, 280) has length 350 and still holds the
    // frames.
    if (body->Velocity().Length() > SpinSpeed)
        anim->UnPause();
    else
        anim->Pause();
}

void PuckTrigger::Describe(Type<PuckTrigger>& type) {
    type.Field("frameToShow", &PuckTrigger::frameToShow)
        .Field("anim", &PuckTrigger::anim)
        .Field("otherSide", &PuckTrigger::otherSide);
}

PuckAnimation* PuckTrigger::Puck() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->Get<PuckAnimation>() : nullptr;
}

void PuckTrigger::OnTriggerStay(Collider& other) {
    PuckAnimation* puck = Puck();
    if (other.Owner().HasTag("Football")) {
        const PuckTrigger* opposite = otherSide ? otherSide->Get<PuckTrigger>() : nullptr;
        // Without an opposite end wired, this end counts as the lower one.
        if (!otherSide || Owner().Position().y < otherSide->Position().y) {
            if (anim) anim->ChangeFrameTo(frameToShow);
            auto* ours = Owner().Parent() ? Owner().Parent()->Get<SpriteRenderer>() : nullptr;
            if (auto* theirs = other.Owner().Get<SpriteRenderer>(); ours && theirs)
                ours->sortingOrder = theirs->sortingOrder + 1;
        } else if (anim && opposite) {
            anim->ChangeFrameTo(opposite->FrameToShow());
        }
        // Stay reports repeat while contact lasts, so this is no count of pucks; what matters here
        // is whether it is zero, because the ground branch below waits for that.
        if (puck) puck->AddPuckTouching();
    } else if (other.Owner().HasTag("Ground") && puck && puck->PucksTouching() == 0) {
        if (anim) anim->ChangeFrameTo(frameToShow);
    }
}

void PuckTrigger::OnTriggerExit(Collider& other) {
    if (!other.Owner().HasTag("Football")) return;
    // This clears the reports of both ends at once. If another ball still touches, its next stay
    // report raises the counter again.
    if (PuckAnimation* puck = Puck()) puck->ClearPucksTouching();
}

}  // namespace kelto
