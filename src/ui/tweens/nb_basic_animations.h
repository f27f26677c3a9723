#pragma once
#include <cstdint>

#include "ui/tweens/nb_animator.h"

namespace kelto {

class SceneObject;

/// The ready-made animations: a pop in scale, a panel's height and an image's fades. Without a curve they run
/// linearly from 0 to 1 (the fade-out from 1 to 0). Each leaves alone an object that is gone.
namespace NBBasicAnimations {

using Callback = NBAnimator::NBAnimationEvent;

int64_t StartAnimation(NBAnimator::NBAnimation animationToDo, Object* animateThis, float time,
                       NBAnimator::Curve curve = nullptr, Callback callback = nullptr);
void StopAnimation(int64_t id);

/// The local scale becomes (v, v, v).
int64_t SimpleTransformScaling(SceneObject* animateThis, float time, NBAnimator::Curve curve = nullptr,
                               Callback callback = nullptr);
/// The height of the rectangle on the object becomes v; its width stays.
int64_t SimpleRectSizing(SceneObject* animateThis, float time, NBAnimator::Curve curve = nullptr,
                         Callback callback = nullptr);
/// The alpha of the image on the object becomes v, and the object shows only while v is above 0.
int64_t SimpleImageFadeIn(SceneObject* animateThis, float time, NBAnimator::Curve curve = nullptr,
                          Callback callback = nullptr);
int64_t SimpleImageFadeOut(SceneObject* animateThis, float time, NBAnimator::Curve curve = nullptr,
                           Callback callback = nullptr);

/// From `from` at 0 to `to` at 1.
NBAnimator::Curve Linear(float from, float to);

}  // namespace NBBasicAnimations
}  // namespace kelto
