/*
 * Moves a goal's height towards a target by a fixed step each frame and places the goal's parts to
 * match. StartResizer stores the target and starts the Resize routine, which advances CurrentSize
 * and hands it to LayOut; ResizeGoal calls LayOut directly and leaves CurrentSize alone.
 */
#include "ballgames/goals/goal_resizer.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(GoalResizer);

void GoalResizer::Describe(Type<GoalResizer>& type) {
    type.Field("CurrentSize", &GoalResizer::CurrentSize)
        .Field("NewSize", &GoalResizer::NewSize)
        .Field("ContinuousResize", &GoalResizer::ContinuousResize)
        .Field("step", &GoalResizer::step)
        .Field("_height_up", &GoalResizer::_height_up)
        .Field("_height_down", &GoalResizer::_height_down)
        .Operation("ResizeGoal", &GoalResizer::ResizeGoal);
}

void GoalResizer::StartResizer(float size, float stepSize) {
    step = stepSize;
    NewSize = size;
    resize = true;
    Start(Resize());
}

Routine GoalResizer::Resize() {
    while (resize) {
        if (CurrentSize != NewSize) {
            // The clamp lands exactly on NewSize, which the inequality above needs to turn false:
            // from 10 towards 16 by 4 the size runs 14, 16, not 18.
            CurrentSize = CurrentSize < NewSize ? std::min(CurrentSize + step, NewSize) : std::max(CurrentSize - step, NewSize);
            LayOut(CurrentSize);
        } else if (!ContinuousResize) {
            // With ContinuousResize the loop idles instead, so a later change of NewSize is still
            // picked up.
            resize = false;
            break;
        }
        co_await NextFrame();
    }
}

void GoalResizer::ResizeGoal(float size) {
    LayOut(size == 0 ? CurrentSize : size);
}

void GoalResizer::LayOut(float s) {
    SceneObject* parts = Owner().Child(0);
    if (!parts) return;
    for (SceneObject* part : parts->Children()) {
        const std::string& name = part->Name();
        Vec3 at = part->LocalPosition();
        Vec3 scale = part->LocalScale();
        if (name == "Goal1" || name == "Goal2") {
            at.y = s * 0.5f;
            // At s = 100 with the default margins the trigger is centred at 50 and 166 tall; its
            // width stays.
            if (auto* box = part->Get<BoxCollider2D>())
                box->SetSize({box->Size().x, s + static_cast<float>(_height_down + _height_up)});
        } else if (name == "Top") {
            at.y = s;
        } else if (name == "Middle") {
            scale.y = s + 1;
        } else if (name == "HockeyTop") {
            at.y = s - 6;
        } else if (name == "HockeyMiddle") {
            scale.y = s + 1;
            // The cast drops the fraction: s = 25 gives 12 - 6 = 6, not 6.5.
            at.y = static_cast<float>(static_cast<int>(s * 0.5f)) - 6;
        } else {
            continue;
        }
        part->SetLocalPosition(at);
        part->SetLocalScale(scale);
    }
}

}  // namespace kelto
