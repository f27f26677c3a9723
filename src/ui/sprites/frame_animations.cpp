/*
 * Chooses which frame of a list a sprite renderer or UI image shows, in five ways. The
 * velocity-driven one splits its work between two routines that share timeBetweenFrames: one
 * measures the speed and sets it, the other counts time against it. The three fixed-rate ones
 * count time in OnFrame and drop any overshoot, so a slow update delays the sequence and skips no
 * picture. The curve-driven one works its frame out from the total time and can jump.
 */
#include "ui/sprites/frame_animations.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_codecs.h"
#include "engine/base/log.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace kelto {
namespace {

/// The name with the first `from` replaced by `to`; unchanged without one.
std::string Swapped(std::string name, std::string_view from, std::string_view to) {
    if (const size_t at = name.find(from); at != std::string::npos) name.replace(at, from.size(), to);
    return name;
}

/// A sprite that content may not lack: a missing one is a fault of the art.
Sprite CatalogueSprite(const std::string& name, const SceneObject& asking) {
    if (std::optional<Sprite> found = FindSprite(name)) return *found;
    Log::Fault(asking.Path() + ": there is no sprite '" + name + "'");
    return {};
}

}  // namespace

KELTO_COMPONENT(FrameAnimationByVelocity);
KELTO_COMPONENT(SimpleFrameAnimation);
KELTO_COMPONENT(SpriteRendererFrameAnimation);
KELTO_COMPONENT(ImageFrameAnimation);
KELTO_COMPONENT(CurveFrameAnimation);
KELTO_STRUCT(SpriteCollection);
KELTO_DATA(SpriteCollectionScriptableObject);

void FrameAnimationByVelocity::Describe(Type<FrameAnimationByVelocity>& type) {
    type.Field("Target", &FrameAnimationByVelocity::Target)
        .Field("Frames", &FrameAnimationByVelocity::Frames)
        .Field("FrameChangingSpeed", &FrameAnimationByVelocity::FrameChangingSpeed, Required)
        .Field("ShortestTimeBetweenFrames", &FrameAnimationByVelocity::ShortestTimeBetweenFrames)
        .Field("MaximumVelocity", &FrameAnimationByVelocity::MaximumVelocity)
        .Field("StartingIndex", &FrameAnimationByVelocity::StartingIndex);
}

void FrameAnimationByVelocity::OnStart() {
    PositionXOld = Owner().Position().x;
    currentIndex = StartingIndex;
    if (Target && currentIndex >= 0 && currentIndex < static_cast<int>(Frames.size()))
        Target->sprite = Frames[static_cast<size_t>(currentIndex)];
    Start(UpdateFrames());
    Start(ChangeFrames());
}

// Wraps from the last frame to the first. Target is used unchecked, so the caller tests it first,
// as ChangeFrames does.
void FrameAnimationByVelocity::ChangeToNextFrame() {
    if (Frames.empty()) return;
    currentIndex = (currentIndex + 1) % static_cast<int>(Frames.size());
    Target->sprite = Frames[static_cast<size_t>(currentIndex)];
}

Routine FrameAnimationByVelocity::UpdateFrames() {
    while (true) {
        const float dt = Time::Delta();
        PositionXNew = Owner().Position().x;
        distance = std::abs(PositionXNew - PositionXOld);
        // The distance since the last sample over one frame's time, as the speed has always been measured.
        velocity = distance / dt;
        // When no game time passes and the object hasn't moved, the division is 0 / 0, and the NaN
        // counts as standing still. If it has moved, the result is infinite and takes the shortest
        // time below.
        if (std::isnan(velocity)) velocity = 0;
        timeBetweenFrames = velocity > MaximumVelocity ? ShortestTimeBetweenFrames
                                                       : FrameChangingSpeed.Evaluate(velocity / MaximumVelocity);
        // More than a second between frames counts as standing: -1 makes ChangeFrames hold the
        // frame. Results of 0 or below hold it too, so just positive ones are raised to the
        // shortest time. With a shortest time of 0.05, a curve value of 0.02 becomes 0.05 and 1.5
        // becomes -1.
        if (timeBetweenFrames > 1) timeBetweenFrames = -1;
        if (timeBetweenFrames > 0 && timeBetweenFrames < ShortestTimeBetweenFrames)
            timeBetweenFrames = ShortestTimeBetweenFrames;
        PositionXOld = PositionXNew;
        co_await Seconds(SampleTime);
    }
}

Routine FrameAnimationByVelocity::ChangeFrames() {
    float t = 0;
    while (true) {
        // Time also adds up while a frame is held, so the first change after a hold can come at
        // once.
        t += Time::Delta();
        if (Target && timeBetweenFrames > 0 && t > timeBetweenFrames) {
            ChangeToNextFrame();
            t = 0;
        }
        co_await NextFrame();
    }
}

void SimpleFrameAnimation::Describe(Type<SimpleFrameAnimation>& type) {
    type.Field("animationFrames", &SimpleFrameAnimation::animationFrames)
        .Field("timeBetweenFrames", &SimpleFrameAnimation::timeBetweenFrames)
        .Operation("Pause", &SimpleFrameAnimation::Pause)
        .Operation("UnPause", &SimpleFrameAnimation::UnPause)
        .Operation("PlayOnce", &SimpleFrameAnimation::PlayOnce)
        .Operation("ChangeFrameTo", &SimpleFrameAnimation::ChangeFrameTo);
}

// Leaves the position alone: play goes on from the frame that is due to the end of the list, where
// OnFrame pauses. `once` stays set, so an UnPause after that plays one more cycle and stops again.
void SimpleFrameAnimation::PlayOnce() {
    paused = false;
    once = true;
}

// Shows the frame at once and also makes it the one due next, so the next step draws it again:
// after ChangeFrameTo(3), frame 4 comes up on the second step. An index outside the list is
// ignored. Until OnStart has found the renderer, just the index is kept.
void SimpleFrameAnimation::ChangeFrameTo(int next) {
    if (next < 0 || next >= static_cast<int>(animationFrames.size())) return;
    const Sprite& frame = animationFrames[static_cast<size_t>(next)];
    if (next == _nextFrame && _spriteRenderer && _spriteRenderer->sprite.name == frame.name) return;
    _nextFrame = next;
    if (_spriteRenderer) _spriteRenderer->sprite = frame;
}

void SimpleFrameAnimation::SetOpacity(float opacity) {
    _spriteRenderer->color = _spriteRenderer->color.WithAlpha(opacity);
}

// Looks up a sprite for each changed name and replaces the list when the new one is complete. The
// length stays the same, so _nextFrame remains valid. A name without the colour to replace is
// looked up as it is.
void SimpleFrameAnimation::ChangeFrameColors(bool toRed) {
    std::vector<Sprite> swapped;
    swapped.reserve(animationFrames.size());
    for (const Sprite& frame : animationFrames)
        swapped.push_back(
            CatalogueSprite(toRed ? Swapped(frame.name, "blue", "red") : Swapped(frame.name, "red", "blue"), Owner()));
    animationFrames = std::move(swapped);
}

// Changes the shown sprite and not the list, which is the work of ChangeFrameColors. It needs the
// renderer that OnStart finds.
void SimpleFrameAnimation::ChangeStartingFrame() {
    const std::string& shown = _spriteRenderer->sprite.name;
    const bool red = shown.find("red") != std::string::npos;
    _spriteRenderer->sprite =
        CatalogueSprite(red ? Swapped(shown, "red", "blue") : Swapped(shown, "blue", "red"), Owner());
}

void SimpleFrameAnimation::OnStart() {
    _spriteRenderer = Get<SpriteRenderer>();
    // A prop placed with a red sprite has the "blue" frames in its list exchanged for red ones, so
    // the same list can serve both sides.
    if (_spriteRenderer && _spriteRenderer->sprite.name.find("red") != std::string::npos) ChangeFrameColors(true);
}

void SimpleFrameAnimation::OnFrame() {
    if (paused || animationFrames.empty()) return;
    timer += Time::Delta();
    // The timer stands still during a pause, so the current frame later gets the rest of its time.
    if (timer < timeBetweenFrames) return;
    _spriteRenderer->sprite = animationFrames[static_cast<size_t>(_nextFrame)];
    if (++_nextFrame >= static_cast<int>(animationFrames.size())) {
        _nextFrame = 0;
        // _nextFrame is back at 0 by now, but the last frame stays on screen; UnPause then goes on
        // with the first.
        if (once) paused = true;
    }
    timer = 0;
}

void SpriteRendererFrameAnimation::Describe(Type<SpriteRendererFrameAnimation>& type) {
    type.Field("AnimationFrames", &SpriteRendererFrameAnimation::AnimationFrames)
        .Field("FrameStepTime", &SpriteRendererFrameAnimation::FrameStepTime)
        .Field("PlayOnce", &SpriteRendererFrameAnimation::PlayOnce)
        .Field("PingPong", &SpriteRendererFrameAnimation::PingPong)
        .Field("DieAfterAnimation", &SpriteRendererFrameAnimation::DieAfterAnimation);
}

void SpriteRendererFrameAnimation::OnEnable() {
    _renderer = Get<SpriteRenderer>();
    if (_renderer && !AnimationFrames.empty()) _renderer->sprite = AnimationFrames.front();
    // Gives the first frame a full step, whatever was left on the timer.
    changeFrame = FrameStepTime;
}

void SpriteRendererFrameAnimation::OnFrame() {
    if (AnimationFrames.empty()) return;
    changeFrame -= Time::Delta();
    if (changeFrame >= 0) return;
    changeFrame = FrameStepTime;  // the overshoot is dropped
    Step();
}

// A looping ping-pong over four frames runs 0 1 2 3 2 1 0 1: each turn goes to the neighbour of
// the end frame, so that no end is shown twice in a row.
void SpriteRendererFrameAnimation::Step() {
    const int count = static_cast<int>(AnimationFrames.size());
    if (PingPong && positiveDirection) {
        if (++idx > count - 1) {
            idx = count - 2;
            // Played once it stays going forward, so it then swaps between the last two frames.
            if (!PlayOnce) positiveDirection = false;
        }
    } else if (PingPong) {
        if (--idx < 0) {
            idx = 1;
            positiveDirection = true;
        }
    } else if (++idx > count - 1) {
        // Reached one step after the last frame came up, so that frame has had its full time. A
        // ping-pong doesn't come through here and ignores DieAfterAnimation.
        if (DieAfterAnimation) SceneObject::Destroy(Owner());
        idx = PlayOnce ? count - 1 : 0;
    }
    // A looping ping-pong over a single frame moves idx between -1 and 1, both outside the list,
    // so the range test keeps the picture as it is.
    if (idx >= 0 && idx < count && _renderer) _renderer->sprite = AnimationFrames[static_cast<size_t>(idx)];
}

void ImageFrameAnimation::Describe(Type<ImageFrameAnimation>& type) {
    type.Field("animationFrames", &ImageFrameAnimation::animationFrames)
        .Field("Loop", &ImageFrameAnimation::Loop)
        .Field("DisableAfterAnimation", &ImageFrameAnimation::DisableAfterAnimation)
        .Field("timeBetweenFrames", &ImageFrameAnimation::timeBetweenFrames);
}

void ImageFrameAnimation::OnStart() {
    _img = Get<UiImage>();
    ChangeStartingFrame();
}

// Makes the second frame the next one due, so a later call also rewinds a run that stopped on its
// last frame. OnStart must have found the image before.
void ImageFrameAnimation::ChangeStartingFrame() {
    if (animationFrames.empty()) return;
    _img->sprite = animationFrames.front();
    _nextFrame = 1;
}

void ImageFrameAnimation::OnFrame() {
    const int count = static_cast<int>(animationFrames.size());
    if (count == 0) return;
    // The end is noticed on the update after the last frame went up. A loop goes on to the timer,
    // which gives that frame its full time. A run that hides its object does so without that wait,
    // and returns to 0 so that it plays from the start when shown again.
    if (_nextFrame >= count) {
        if (!Loop) {
            if (DisableAfterAnimation) {
                Owner().SetActive(false);
                _nextFrame = 0;
            }
            return;
        }
        _nextFrame = 0;
    }
    timer += Time::UnscaledDelta();
    if (timer < timeBetweenFrames) return;
    _img->sprite = animationFrames[static_cast<size_t>(_nextFrame)];
    ++_nextFrame;
    timer = 0;
}

void CurveFrameAnimation::Describe(Type<CurveFrameAnimation>& type) {
    type.Field("frameCurve", &CurveFrameAnimation::frameCurve, Required)
        .Field("frames", &CurveFrameAnimation::_frames)
        .Field("speed", &CurveFrameAnimation::speed);
}

void CurveFrameAnimation::OnCreate() {
    _spriteRenderer = Get<SpriteRenderer>();
}

void CurveFrameAnimation::OnFrame() {
    if (_frames.empty()) return;
    _timer += Time::Delta() * speed;
    // Halves round to the even neighbour.
    const int f = static_cast<int>(std::nearbyint(frameCurve.Evaluate(_timer)));
    // Compares the number before it is clamped: with five frames a curve value of 7 shows frame 4
    // and sets it again on each update. _activeFrame begins at 0, so a curve that starts at 0
    // leaves the renderer's own sprite in place.
    if (f == _activeFrame) return;
    _activeFrame = std::clamp(f, 0, static_cast<int>(_frames.size()) - 1);
    _spriteRenderer->sprite = _frames[static_cast<size_t>(_activeFrame)];
}

void SpriteCollection::Describe(Type<SpriteCollection>& type) {
    type.Field("sprites", &SpriteCollection::sprites);
}

void SpriteCollectionScriptableObject::Describe(Type<SpriteCollectionScriptableObject>& type) {
    type.Field("spriteCollection", &SpriteCollectionScriptableObject::spriteCollection);
}

}  // namespace kelto
