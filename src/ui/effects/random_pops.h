#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace kelto {

class UiImage;

/// An image that glows white now and then: a rise and a fall of equal length, then a pause, at random lengths
/// within the bounds unless `random` is off. On game time times `speedMultiplier`.
class RandomGlow : public Component {
public:
    static void Describe(Type<RandomGlow>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    Routine Glow();

    float speedMultiplier = 1;
    bool random = true;
    float minTimeToNextGlow = 0.1f, maxTimeToNextGlow = 1;  // game seconds
    float minGlowTime = 0.3f, maxGlowTime = 0.7f;
    float glowMaxTarget = 1, glowMinTarget = 0;
    float _timer = 0.3f;  // kept across enablings
    float _glow = 0;
    Ref<UiImage> _image;
};

/// An object that pops up in scale now and then, like `RandomGlow`, along a curve; at scale 0 in between when the
/// lower target is 0.
class RandomScale : public Component {
public:
    static void Describe(Type<RandomScale>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    Routine Pop();

    float speedMultiplier = 1;
    bool random = true;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    float minTimeToNextScale = 0.1f, maxTimeToNextScale = 1;
    float minScaleTime = 0.3f, maxScaleTime = 0.7f;
    float scaleMaxTarget = 1, scaleMinTarget = 0;
    float _timer = 0.3f;
    float _scale = 0;
};

}  // namespace kelto
