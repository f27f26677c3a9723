#pragma once
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace kelto {

class SpriteRenderer;
class UiImage;

/// Turns a sprite's frames faster the faster its object moves sideways: the speed, measured every 0.2 game seconds,
/// maps through a curve to the time between frames.
class FrameAnimationByVelocity : public Component {
public:
    static void Describe(Type<FrameAnimationByVelocity>& type);
    void ChangeToNextFrame();

private:
    void OnStart() override;
    Routine UpdateFrames();
    Routine ChangeFrames();

    static constexpr float SampleTime = 0.2f;  // game seconds between speed samples
    Ref<SpriteRenderer> Target;
    std::vector<Sprite> Frames;
    AnimationCurve FrameChangingSpeed;    // relative speed 0..1 to seconds between frames
    float ShortestTimeBetweenFrames = 0;  // seconds
    float MaximumVelocity = 0;            // units a second
    int StartingIndex = 0;
    int currentIndex = 0;
    float PositionXOld = 0, PositionXNew = 0, distance = 0, velocity = 0;
    float timeBetweenFrames = 10;  // seconds; -1 or 0 holds the frame
};

/// Frames at a fixed rate on game time, with pause, play-once, a jump to a frame and red or blue frame sets: the
/// golf hole's glow, the golf flag, the puck and the mine siren.
class SimpleFrameAnimation : public Component {
public:
    static void Describe(Type<SimpleFrameAnimation>& type);

    void Pause() { paused = true; }
    void UnPause() { paused = false; }
    /// Every cycle from now on stops at its end.
    void PlayOnce();
    void ChangeFrameTo(int next);
    int GetNextFrame() const { return _nextFrame; }
    void SetOpacity(float opacity);
    /// The frames of the other team's colour: "blue" in each name becomes "red", or the other way round.
    void ChangeFrameColors(bool toRed);
    /// The sprite shown now in the other team's colour.
    void ChangeStartingFrame();

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<Sprite> animationFrames;
    float timeBetweenFrames = 0;  // game seconds
    int _nextFrame = 0;
    float timer = 0;
    Ref<SpriteRenderer> _spriteRenderer;
    bool paused = false;
    bool once = false;
};

/// Frames at a fixed rate on game time, looping, ping-ponging or played once, and may remove its object at the end.
class SpriteRendererFrameAnimation : public Component {
public:
    static void Describe(Type<SpriteRendererFrameAnimation>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
    void Step();

    std::vector<Sprite> AnimationFrames;
    float FrameStepTime = 0;  // game seconds
    bool PlayOnce = false, PingPong = false, DieAfterAnimation = false;
    int idx = 0;
    bool positiveDirection = true;
    float changeFrame = 0;
    Ref<SpriteRenderer> _renderer;
};

/// A UI image's frames at a fixed rate on real time, so it plays while the game is paused; looping, or stopping on
/// the last frame or hiding its object at the end.
class ImageFrameAnimation : public Component {
public:
    static void Describe(Type<ImageFrameAnimation>& type);
    void ChangeStartingFrame();

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<std::string> animationFrames;  // sprite names
    bool Loop = true;
    bool DisableAfterAnimation = false;
    float timeBetweenFrames = 0;  // real seconds
    int _nextFrame = 0;
    float timer = 0;
    Ref<UiImage> _img;
};

/// Shows the frame a curve gives for the time, the nearest whole frame number.
class CurveFrameAnimation : public Component {
public:
    static void Describe(Type<CurveFrameAnimation>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    AnimationCurve frameCurve;  // game seconds times `speed` to a frame number
    std::vector<Sprite> _frames;
    float speed = 1;
    Ref<SpriteRenderer> _spriteRenderer;
    int _activeFrame = 0;
    float _timer = 0;
};

/// Sprites that content lists together.
struct SpriteCollection {
    std::vector<Sprite> sprites;
    static void Describe(Type<SpriteCollection>& type);
};

class SpriteCollectionScriptableObject : public DataAsset {
public:
    static void Describe(Type<SpriteCollectionScriptableObject>& type);
    SpriteCollection spriteCollection;
};

}  // namespace kelto
