#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

/// The coin icon of a counter, which hops while coins come in.
class CoinAnimation : public Component {
public:
    static void Describe(Type<CoinAnimation>& type);

    /// Hops for `shakeTime` seconds.
    void StartShaking();
    void StopShaking() { SetShaking(false); }
    /// Stopping puts the icon back where it stood.
    void SetShaking(bool shaking);
    bool IsAnimating() const { return isAnimating; }

private:
    void OnCreate() override;
    void OnFrame() override;

    AnimationCurve scaleEasing = AnimationCurve::Linear(0, 1, 1, 1);  // over engine time times `shakeSpeed`
    float shakeSpeed = 10;
    float jumpSize = 50;     // units the icon rises at the curve's 2
    float shakeTime = 2.5f;  // seconds
    Vec3 _defaultPosition;
    bool isAnimating = true;
};

/// A coin icon that a gain enlarges and that shrinks back by itself, in real time.
class CoinSize : public Component {
public:
    static void Describe(Type<CoinSize>& type);
    void IncreaseSize();
    float Size() const { return _size; }

private:
    void OnStart() override;
    void OnFrame() override;

    float minSize = 1, maxSize = 2;
    float sizeIncreasePerCoin = 0.1f;
    float sizeDecreasePerSecond = 1;
    float _size = 1;
    Vec2 _origSize;
};

}  // namespace kelto
