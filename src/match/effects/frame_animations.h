#pragma once
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace kelto {

class SpriteRenderer;
class UiImage;

/// Frames played once, on game time, when the object's turret fires or its ball is touched (the ball under it
/// starts them). A mirrored object, the right side's, plays the red twins of its blue frames.
class EventFrameAnimation : public Component {
public:
    enum class AnimationEventType { TurretShoot = 0, BallTouched = 1 };
    static void Describe(Type<EventFrameAnimation>& type);

    /// Plays the frames from the first, cutting short a run still going.
    void OnAnimationEvent();
    void ChangeToRedFrames();
    const std::vector<Sprite>& Frames() const { return animationFrames; }
    bool PlaysOnBallTouch() const { return animationEvent == AnimationEventType::BallTouched; }

private:
    void OnStart() override;
    Routine AnimationSequence();

    std::vector<Sprite> animationFrames;
    float timeBetweenFrames = 0.05f;  // game seconds
    Ref<SpriteRenderer> _spriteRenderer;
    RoutineHandle _animationSequence;
    AnimationEventType animationEvent = AnimationEventType::TurretShoot;
};

/// Frames of an interface picture, cycled on real time, so they go on in pause; a mirrored one plays red.
class SimpleUIImageFrameAnimation : public Component {
public:
    static void Describe(Type<SimpleUIImageFrameAnimation>& type);
    void ChangeFrameColors(bool toRed);
    void ChangeStartingFrame();
    const std::vector<std::string>& Frames() const { return animationFrames; }

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<std::string> animationFrames;  // sprite names
    float timeBetweenFrames = 0.1f;            // real seconds
    int _nextFrame = 0;
    float timer = 0;
    Ref<UiImage> _img;
};

/// A sprite name with the side's word swapped: "blue" for "red" when `toRed`, else the other way round.
std::string SideTwinName(const std::string& name, bool toRed);

}  // namespace kelto
