/*
 * Slides an object between its starting place and a low point according to its own rotation.
 * OnEnable records both points and the angles that count as tipped; each frame OnFrame reads the
 * angle and calls MoveDown or MoveUp. These two share moveABitUp and moveABitDown, which tell them
 * whether the high point has to be reached first.
 */
#include "ballgames/goals/golf_flag.h"

#include <cmath>

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "ui/motion/rotations.h"
#include "ui/sprites/frame_animations.h"

namespace kelto {

KELTO_COMPONENT(GolfFlag);

void GolfFlag::Describe(Type<GolfFlag>& type) {
    type.Field("moveAmountX", &GolfFlag::moveAmountX)
        .Field("moveAmountY", &GolfFlag::moveAmountY)
        .Field("rasm", &GolfFlag::rasm)
        .Field("flag", &GolfFlag::flag)
        .Field("origMoveSpeed", &GolfFlag::origMoveSpeed)
        .Operation("PlayPoleAnimation", &GolfFlag::PlayPoleAnimation);
}

void GolfFlag::OnEnable() {
    // A later enable must not take a half-lowered position as the new start.
    if (_activated) return;
    _activated = true;
    const Vec3 at = Owner().LocalPosition();
    highPosX = at.x;
    highPosY = at.y;
    lowPosX = at.x + moveAmountX;
    lowPosY = at.y + moveAmountY;
    const bool backwards = rasm && rasm->Speed() < 0;
    min = backwards ? 40.f : 25.f;
    max = backwards ? 340.f : 320.f;
    moveSpeed = origMoveSpeed;
    if (auto* pole = Get<SimpleFrameAnimation>()) pole->Pause();
    if (flag)
        if (auto* cloth = flag->Get<SpriteRenderer>()) cloth->flipX = !(rasm && rasm->Speed() > 0);
}

void GolfFlag::PlayPoleAnimation() {
    if (auto* pole = Get<SimpleFrameAnimation>()) pole->PlayOnce();
}

void GolfFlag::OnFrame() {
    if (!rasm) return;
    // fmod keeps the sign, so -30 is turned into 330, outside the default 25 to 320: standing.
    float a = std::fmod(Owner().Angle(), 360.f);
    if (a < 0) a += 360;
    if (min < a && a < max)
        MoveDown();
    else
        MoveUp();
}

bool GolfFlag::NearHigh() const {
    const Vec3 at = Owner().LocalPosition();
    return Vec2{at.x - highPosX, at.y - highPosY}.Length() < 1;
}

void GolfFlag::MoveTowards(float x, float y, float step) {
    const Vec3 at = Owner().LocalPosition();
    Owner().SetLocalPosition(kelto::MoveTowards(at, Vec3{x, y, at.z}, step));
}

void GolfFlag::MoveDown() {
    // Set by MoveUp: the object returns to the high point at half speed, and the frame it comes
    // within 1 unit also takes the first step down.
    if (moveABitUp) {
        MoveTowards(highPosX, highPosY, moveSpeed * 0.5f);
        if (NearHigh())
            moveABitUp = false;
        else if (moveABitUp) {
            moveABitDown = false;
            return;
        }
    }
    MoveTowards(lowPosX, lowPosY, moveSpeed);
    moveABitDown = false;
}

void GolfFlag::MoveUp() {
    if (!moveABitDown) {
        MoveTowards(highPosX, highPosY, moveSpeed);
        if (NearHigh())
            moveABitDown = true;
        else if (!moveABitDown) {
            moveABitUp = true;
            return;
        }
    }
    // Having reached the high point, it sinks a tenth of the way to the low point: with
    // moveAmountY = -50 it rests 5 lower. The next MoveDown starts by undoing this.
    MoveTowards(highPosX + moveAmountX / 10, highPosY + moveAmountY / 10, moveSpeed * 0.5f);
    moveABitUp = true;
}

}  // namespace kelto
