#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class SpriteRenderer;
class TrailRenderer;

/// A ball that scores for whoever touched it last, in either goal: the golf ball and the street ball. It stays
/// "UntaggedBall", which no goal counts, until a car or a car's shot first touches it; then it wears the toucher's
/// colour and trails it.
class LastToucherBall : public Component {
public:
    static void Describe(Type<LastToucherBall>& type);
    /// Raised on the first touch and whenever the ball changes hands, not when the same player touches it again.
    Event<> OnBallTouch;

    void BluePlayerTouchedBall();
    void RedPlayerTouchedBall();
    /// The trail from `start` at its head to `end` at its tail, both opaque.
    void SetTrailColor(Color start, Color end);
    /// The cannon serves the ball again: white, its trail white, and for the street ball unowned as well.
    virtual void Whiten();

    int LastTouchedPlayer() const { return lastTouchedPlayer; }
    Color CurrentColor() const { return color; }
    Color BlueColor() const { return blueColor; }
    Color RedColor() const { return redColor; }

protected:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& hit) override;
    /// The colours the ball takes at first activation.
    virtual void SetColors() = 0;
    /// Shows `color` (and the glow of that player) on the ball.
    virtual void ShowColor(int player) = 0;

    Color color = colors::White;
    int lastTouchedPlayer = 0;  // 1 or 2; 0 until the first touch
    Ref<TrailRenderer> trail;
    Color blueColor, redColor;

private:
    void Touched(int player);
    void BecomeScoring();
    bool _activated = false;
};

/// The golf ball: its own sprite takes the player's colour.
class GolfBall final : public LastToucherBall {
public:
    using DescribedBase = LastToucherBall;
    static void Describe(Type<GolfBall>& type);
    void Whiten() override;

private:
    /// Its touch animations play each time it changes hands.
    void OnStart() override;
    void SetColors() override;
    void ShowColor(int player) override;
};

/// The street ball: its background takes the player's colour and its glow a paler one.
class StreetBasketballBehaviour final : public LastToucherBall {
public:
    using DescribedBase = LastToucherBall;
    static void Describe(Type<StreetBasketballBehaviour>& type);
    void Whiten() override;

private:
    void SetColors() override;
    void ShowColor(int player) override;

    Ref<SpriteRenderer> ballBg, glow;
    Color blueColorGlow, redColorGlow;
};

}  // namespace kelto
