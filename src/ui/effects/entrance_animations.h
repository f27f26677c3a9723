#pragma once
#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class SpriteRenderer;
class UiImage;

/// Fades its image and sprite in along a curve, once in its life: at its first frame, on enabling, or both.
class Appear : public Component {
public:
    static void Describe(Type<Appear>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    Routine AppearNow();

    bool onStart = false, onEnable = false;
    float timeInSeconds = 0;  // game seconds
    AnimationCurve AppearingCurve;
    bool started = false;
    Ref<UiImage> _img;
    Ref<SpriteRenderer> _spriteRenderer;
};

/// Grows from a start scale by a fixed step a frame each time it is enabled, until it is whole.
class ZoomInEffect : public Component {
public:
    static void Describe(Type<ZoomInEffect>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    float startScale = 0;
    float zoomSpeed = 0;  // scale added a frame
    Vec3 step;
    bool targetScaleReached = false;
};

/// The match's zooming text: it scales and sways along curves of game time, and vanishes when a round starts.
class ZoomInText : public Component {
public:
    static void Describe(Type<ZoomInText>& type);

    /// The match's state changes, and whether the match is one of two players on one device; set by the match.
    static void UseGameStateEvent(Event<int>* gameStateChanged);
    static std::function<bool()> isMultiplayerMatch;
    static constexpr int RoundStarted = 1;

    void DisableText(int gameState);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    AnimationCurve scaleEasing, scaleEasingAlternative, horizontalOffset;
    float scaleSpeed = 0.2f;  // curve time a game second
    float horizontalSpeed = 0;
    float maxOffset = 0;  // units
    float timePassed = 0;
    Vec3 origPos;
    const AnimationCurve* _selectedScaleEasing = nullptr;
};

/// The side a slide comes in from.
enum class SlideInFromDirection { Left = 0, Right = 1, Top = 2, Bottom = 3 };

/// Slides its element in from 600 units beyond one side each time it is enabled; disabled, it is back home.
class SlideInEffect : public Component {
public:
    using FromDirection = SlideInFromDirection;
    static void Describe(Type<SlideInEffect>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    static constexpr float Distance = 600;  // units
    FromDirection from = FromDirection::Left;
    float slideSpeed = 0;  // units a game second
    Vec2 targetPos;
    bool targetPosReached = true;
};

/// Moves its element by a vector along a curve when enabled; with `moveOnlyOnce`, later enablings put it straight
/// at the end of the first move.
class MoveOnEnable : public Component {
public:
    static void Describe(Type<MoveOnEnable>& type);

private:
    void OnEnable() override;
    Routine Tick();

    Vec2 moveVector;
    float moveTime = 0;  // game seconds
    AnimationCurve curve;
    bool moveOnlyOnce = true;
    Vec2 startPosition;
    bool _movedAlready = false;
};

}  // namespace kelto
