#pragma once
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace kelto {

class Collider;
class ParticleSystem;
class SpriteRenderer;
class UiImage;

/// The winner's stars: they burst in the winner's colour when a goal wins the match.
class VictoryStars : public Component {
public:
    static void Describe(Type<VictoryStars>& type);
    void Play(int player, int score, bool playerWon);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Sprite blueStarMat, redStarMat;  // the particles' picture for player 1 and for player 2
    Ref<ParticleSystem> _particleSystem;
};

/// Frames played once, on game time, when the object's turret fires or its ball is touched. A mirrored object, the
/// right side's, plays the red twins of its blue frames.
class EventFrameAnimation : public Component {
public:
    enum class AnimationEventType { TurretShoot = 0, BallTouched = 1 };
    static void Describe(Type<EventFrameAnimation>& type);

    /// Plays the frames from the first, cutting short a run still going.
    void OnAnimationEvent();
    void ChangeToRedFrames();
    const std::vector<Sprite>& Frames() const { return animationFrames; }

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

/// Keeps a particle effect moving in slow motion and pause, where game time crawls or stands.
class UnscaledParticleTime : public Component {
public:
    static void Describe(Type<UnscaledParticleTime>& type);
    static constexpr float SlowScale = 0.95f;

private:
    void OnStart() override;
    void OnFrame() override;
    Ref<ParticleSystem> _particleSystem;
};

/// A turret bullet's smoke: plays once, then hides, which hands it back to the turret's pool.
class ImpactSmokeBehaviour : public Component {
public:
    static void Describe(Type<ImpactSmokeBehaviour>& type);
    void PlayImpactSmokeAnimation();

private:
    void OnCreate() override;
    Routine PlayThenHide();
    Ref<ParticleSystem> _particleSystem;
};

/// Dust while its collider touches something: it starts at the first contact and stops when the last ends.
class CollidingParticleEffect : public Component {
public:
    static void Describe(Type<CollidingParticleEffect>& type);

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    Ref<ParticleSystem> _particleSystem;
    Ref<Collider> _collider;
};

/// A sprite name with the side's word swapped: "blue" for "red" when `toRed`, else the other way round.
std::string SideTwinName(const std::string& name, bool toRed);

}  // namespace kelto
