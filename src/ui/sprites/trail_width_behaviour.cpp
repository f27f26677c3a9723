/*
 * Sets a trail's start width on each physics step from the direction in which the parent's body
 * flies. OnCreate finds the trail on this object and the body on its parent; without either, the
 * step does nothing. The width grows by MaxWidthBy90 for each degree away from the line.
 */
#include "ui/sprites/trail_width_behaviour.h"

#include <cmath>

#include "engine/base/build_flags.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(TrailWidthBehaviour2);

void TrailWidthBehaviour2::Describe(Type<TrailWidthBehaviour2>& type) {
    type.Field("MinWidth", &TrailWidthBehaviour2::MinWidth)
        .Field("MaxWidth", &TrailWidthBehaviour2::MaxWidth)
        .Field("DirectionToCompaire", &TrailWidthBehaviour2::DirectionToCompaire);
}

void TrailWidthBehaviour2::OnCreate() {
    _trail = Get<TrailRenderer>();
    if (SceneObject* parent = Owner().Parent()) _body = parent->Get<Rigidbody2D>();
    MaxWidthBy90 = MaxWidth / 90;
    _tunedMaxWidth = MaxWidth;
}

void TrailWidthBehaviour2::OnStart() {
    MaxWidthBy90 = MaxWidth / 90;
    _tunedMaxWidth = MaxWidth;
    // In other builds no routine follows MaxWidth, so a change after the start has no effect on
    // the width.
    if (IsDebugBuild()) Start(FollowTuning());
}

Routine TrailWidthBehaviour2::FollowTuning() {
    // So that the widest trail can be tuned with the driver's `set` while the game runs.
    while (true) {
        if (MaxWidth != _tunedMaxWidth) {
            _tunedMaxWidth = MaxWidth;
            MaxWidthBy90 = MaxWidth / 90;
        }
        co_await NextFrame();
    }
}

void TrailWidthBehaviour2::OnPhysicsStep() {
    if (!_trail || !_body) return;
    const Vec2 velocity = _body->Velocity();
    // Also keeps a zero speed out of the division below.
    if (velocity.Length() < SlowestSpeed) {
        _trail->startWidth = MinWidth;
        return;
    }
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float cosine = Clamp((velocity.x * DirectionToCompaire.x + velocity.y * DirectionToCompaire.y) /
                                   (velocity.Length() * DirectionToCompaire.Length()),
                               -1.f, 1.f);
    float angle = std::acos(cosine) * 180 / 3.14159265f;  // 0 to 180
    // Flying either way along the line counts the same: 150 degrees becomes 30.
    if (angle > 90) angle = 180 - angle;
    // MaxWidth comes on top of MinWidth: with 5 and 25, 45 degrees gives 5 + 12.5 = 17.5, and 90
    // degrees gives 30.
    _trail->startWidth = MinWidth + angle * MaxWidthBy90;
}

}  // namespace kelto
