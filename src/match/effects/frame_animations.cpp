/*
 * Plays lists of pictures in two ways: one runs through its frames once on a sprite renderer when
 * an event asks for it, the other loops over sprite names on an interface image, driven by
 * OnFrame. Both switch to red frames at start if the object's local x scale is negative, by
 * swapping the colour word in the sprite names. A twin that cannot be found is logged and the old
 * frame stays in use.
 */
#include "match/effects/frame_animations.h"

#include "engine/base/log.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace kelto {

KELTO_COMPONENT(EventFrameAnimation);
KELTO_COMPONENT(SimpleUIImageFrameAnimation);
KELTO_ENUM_AS(AnimationEventType, EventFrameAnimation::AnimationEventType, TurretShoot, BallTouched);

// Turns "turret_blue_1" into "turret_red_1" when toRed is set. A name without the word sought
// comes back unchanged, which the callers take to mean that there is nothing to swap.
std::string SideTwinName(const std::string& name, bool toRed) {
    const std::string from = toRed ? "blue" : "red", to = toRed ? "red" : "blue";
    std::string twin = name;
    // The search resumes behind the word just written, so every occurrence is replaced once.
    for (auto at = twin.find(from); at != std::string::npos; at = twin.find(from, at + to.size()))
        twin.replace(at, from.size(), to);
    return twin;
}

namespace {

/// The twin sprite; an unknown name is content's fault, and the frame keeps its own picture.
Sprite Twin(const Sprite& frame, bool toRed) {
    const std::string name = SideTwinName(frame.name, toRed);
    // Frames without a side's colour leave here, before the lookup, and so log nothing.
    if (name == frame.name) return frame;
    if (auto twin = FindSprite(name)) return *twin;
    Log::Fault("there is no sprite " + name + ", the other side's " + frame.name);
    return frame;
}

std::string TwinName(const std::string& frame, bool toRed) {
    const std::string name = SideTwinName(frame, toRed);
    if (name != frame && !FindSprite(name)) {
        Log::Fault("there is no sprite " + name + ", the other side's " + frame);
        return frame;
    }
    return name;
}

}  // namespace

void EventFrameAnimation::Describe(Type<EventFrameAnimation>& type) {
    type.Field("animationFrames", &EventFrameAnimation::animationFrames)
        .Field("timeBetweenFrames", &EventFrameAnimation::timeBetweenFrames)
        .Field("spriteRenderer", &EventFrameAnimation::_spriteRenderer)
        .Field("animationEvent", &EventFrameAnimation::animationEvent)
        .Operation("OnAnimationEvent", &EventFrameAnimation::OnAnimationEvent);
}

void EventFrameAnimation::OnStart() {
    // No networked play in this build: a mirrored object is the right side's, and the right side is red.
    if (Owner().LocalScale().x < 0) ChangeToRedFrames();
    // A renderer set through the described field is kept; the object's own is only the fallback.
    if (!_spriteRenderer) _spriteRenderer = Ref<SpriteRenderer>(Get<SpriteRenderer>());
}

void EventFrameAnimation::ChangeToRedFrames() {
    for (Sprite& frame : animationFrames) frame = Twin(frame, true);
}

void EventFrameAnimation::OnAnimationEvent() {
    // Without this stop, the earlier run would go on writing its frames between those of the new
    // one.
    _animationSequence.Stop();
    _animationSequence = Start(AnimationSequence());
}

Routine EventFrameAnimation::AnimationSequence() {
    for (const Sprite& frame : animationFrames) {
        // Four frames at 0.05 s take about 0.2 s. Nothing puts an earlier picture back, so the
        // last frame stays on show until the next event.
        if (_spriteRenderer) _spriteRenderer->sprite = frame;
        co_await Seconds(timeBetweenFrames);
    }
    co_await NextFrame();
}

void SimpleUIImageFrameAnimation::Describe(Type<SimpleUIImageFrameAnimation>& type) {
    type.Field("animationFrames", &SimpleUIImageFrameAnimation::animationFrames)
        .Field("timeBetweenFrames", &SimpleUIImageFrameAnimation::timeBetweenFrames);
}

void SimpleUIImageFrameAnimation::OnStart() {
    _img = Ref<UiImage>(Get<UiImage>());
    if (Owner().LocalScale().x < 0) ChangeFrameColors(true);
}

void SimpleUIImageFrameAnimation::ChangeFrameColors(bool toRed) {
    for (std::string& frame : animationFrames) frame = TwinName(frame, toRed);
}

void SimpleUIImageFrameAnimation::ChangeStartingFrame() {
    if (!_img) return;
    // The direction comes from the picture now shown: a name without "red" is turned to red, one
    // with it to blue.
    _img->sprite = TwinName(_img->sprite, _img->sprite.find("red") == std::string::npos);
}

void SimpleUIImageFrameAnimation::OnFrame() {
    if (animationFrames.empty()) return;
    timer += Time::UnscaledDelta();
    // Until the first interval has passed, the image keeps the picture it came with.
    if (timer < timeBetweenFrames) return;
    if (_nextFrame >= static_cast<int>(animationFrames.size())) _nextFrame = 0;
    if (_img) _img->sprite = animationFrames[_nextFrame];
    _nextFrame = (_nextFrame + 1) % static_cast<int>(animationFrames.size());
    // Time beyond the interval is dropped, so a long stall moves the animation on by one picture
    // and not by several.
    timer = 0;
}

}  // namespace kelto
