/*
 * Runs timed animations given as callbacks, each as a routine known by an id. The list of ids is
 * the shared state: an animation goes on only while its id is in it.
 */
#include "ui/tweens/nb_animator.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(NBAnimator);

void NBAnimator::Describe(Type<NBAnimator>&) {}

int64_t NBAnimator::Animate(Object* objectToAnimate, float time, Curve curve, NBAnimation animation,
                            NBAnimationEvent animationEvent) {
    const int64_t id = ++animationId;
    // Listed before the start, as Run ends as cancelled when it does not find its id.
    animations.push_back(id);
    Start(
        Run(id, Ref<Object>(objectToAnimate), time, std::move(curve), std::move(animation), std::move(animationEvent)));
    return id;
}

void NBAnimator::StopAnimation(int64_t id) {
    // Only the id goes here; Run notices at its next check and reports the cancelling. An unknown
    // id changes nothing.
    std::erase(animations, id);
}

bool NBAnimator::IsRunning(int64_t id) const {
    return std::find(animations.begin(), animations.end(), id) != animations.end();
}

Routine NBAnimator::Run(int64_t id, Ref<Object> object, float time, Curve curve, NBAnimation animation,
                        NBAnimationEvent animationEvent) {
    float t = 0;
    // A time of 0 skips the loop, so `t / time` does not divide by zero.
    while (t < time && IsRunning(id)) {
        animation(object.Get(), curve(t / time));
        t += Time::Delta();
        co_await NextFrame();
    }
    const bool finished = IsRunning(id);
    // The loop stops short of 1, so the end state is set here; a cancelled animation stays where
    // it was.
    if (finished) animation(object.Get(), curve(1));
    if (animationEvent)
        animationEvent(finished ? AnimationEventType::AnimationFinished : AnimationEventType::AnimationCancelled);
    // Comes after the event, so a finished animation still counts as running inside its own
    // callback.
    StopAnimation(id);
}

}  // namespace kelto
