/*
 * Turns a curve's values into changes on a scene object: each start function pairs one private
 * setter (scale, height or alpha) with a curve and a callback, and StartAnimation passes them to
 * the shared animator, filling in a rising line where no curve was given. The id it returns is
 * what StopAnimation takes. The setters look up their component afresh for each value, so they
 * hold nothing between steps and do nothing when the object is gone or lacks that component.
 */
#include "ui/tweens/nb_basic_animations.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "ui/layout/rect_target.h"
#include "ui/layout/safe_zone_rect.h"
#include "ui/tweens/color_target.h"

namespace kelto::NBBasicAnimations {
namespace {

// A null `ob` comes out of the cast as null, so one check covers both a destroyed object and one
// of another type.
SceneObject* AsObject(Object* ob) {
    return dynamic_cast<SceneObject*>(ob);
}

// The first match in component order wins, and only the object itself is searched, not its
// children.
ColorTarget* FindColor(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* target = dynamic_cast<ColorTarget*>(component.get())) return target;
    return nullptr;
}

void Scale(Object* ob, float v) {
    if (SceneObject* object = AsObject(ob)) object->SetLocalScale({v, v, v});
}

void Height(Object* ob, float v) {
    SceneObject* object = AsObject(ob);
    RectTarget* rect = object ? NBUtils::FindRectTarget(*object) : nullptr;
    if (rect) rect->SetRectSize({rect->RectSize().x, v});
}

void Fade(Object* ob, float v) {
    SceneObject* object = AsObject(ob);
    ColorTarget* image = object ? FindColor(*object) : nullptr;
    if (!image) return;
    image->SetColor(image->GetColor().WithAlpha(v));
    // At exactly 0 the object is hidden too, so a fade-in from 0 hides it first and shows it again
    // at the first value above 0.
    object->SetActive(v > 0);
}

}  // namespace

NBAnimator::Curve Linear(float from, float to) {
    // Linear(1, 0) at t = 0.25 gives 1 + (0 - 1) * 0.25 = 0.75. `t` is not clamped, so a value
    // above 1 runs past `to`.
    return [from, to](float t) { return from + (to - from) * t; };
}

int64_t StartAnimation(NBAnimator::NBAnimation animationToDo, Object* animateThis, float time, NBAnimator::Curve curve,
                       Callback callback) {
    NBAnimator* animator = NBAnimator::Instance();
    if (!animator) {
        Log::Fault("there is no animator");
        // Ids start at 1, so 0 cannot be mistaken for a running animation, and stopping it is
        // ignored as an unknown id.
        return 0;
    }
    return animator->Animate(animateThis, time, curve ? std::move(curve) : Linear(0, 1), std::move(animationToDo),
                             std::move(callback));
}

void StopAnimation(int64_t id) {
    if (NBAnimator* animator = NBAnimator::Instance()) animator->StopAnimation(id);
}

int64_t SimpleTransformScaling(SceneObject* animateThis, float time, NBAnimator::Curve curve, Callback callback) {
    return StartAnimation(Scale, animateThis, time, std::move(curve), std::move(callback));
}

int64_t SimpleRectSizing(SceneObject* animateThis, float time, NBAnimator::Curve curve, Callback callback) {
    return StartAnimation(Height, animateThis, time, std::move(curve), std::move(callback));
}

int64_t SimpleImageFadeIn(SceneObject* animateThis, float time, NBAnimator::Curve curve, Callback callback) {
    return StartAnimation(Fade, animateThis, time, std::move(curve), std::move(callback));
}

int64_t SimpleImageFadeOut(SceneObject* animateThis, float time, NBAnimator::Curve curve, Callback callback) {
    // The default has to be chosen here: an empty curve passed on would become Linear(0, 1) and
    // fade the image in.
    return StartAnimation(Fade, animateThis, time, curve ? std::move(curve) : Linear(1, 0), std::move(callback));
}

}  // namespace kelto::NBBasicAnimations
