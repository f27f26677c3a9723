#pragma once
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class CarBehavior;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
template <class T>
class Type;

/// Small effects of a car's look that follow its drive value: shown while it drives (or drives forward), hidden or
/// dimmed otherwise. Driving means a drive value beyond ±0.1; forward follows the way the car faces.
class DriveToggle : public Component {
public:
    static void Describe(Type<DriveToggle>& type);
    /// Whether the effect shows for that drive on that car.
    static bool Active(float drive, bool onlyForward, bool mirrored);

protected:
    void OnStart() override;
    bool Active() const;

    bool toggleOnlyForward = false;
    Ref<CarBehavior> _car;
};

/// Fades its target in while active and out otherwise, at `speed` of alpha a second, keeping the target's own
/// colour.
class DriveAlphaFade : public DriveToggle {
public:
    using DescribedBase = DriveToggle;
    static void Describe(Type<DriveAlphaFade>& type);

protected:
    /// The target's colour at the start, or none without a target.
    virtual std::optional<Color> TargetColor() const = 0;
    virtual void SetTargetColor(Color color) = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    float maxAlpha = 1, minAlpha = 0, speed = 1;
    float _alpha = 0;
    Color _origColor;
};

/// Fades a sprite with the drive.
class ToggleRendererAlpha : public DriveAlphaFade {
public:
    using DescribedBase = DriveAlphaFade;
    static void Describe(Type<ToggleRendererAlpha>&) {}

private:
    std::optional<Color> TargetColor() const override;
    void SetTargetColor(Color color) override;
};

/// Switches a sprite on while active.
class ToggleRendererEffect : public DriveToggle {
public:
    using DescribedBase = DriveToggle;
    static void Describe(Type<ToggleRendererEffect>& type);

private:
    void OnFrame() override;
};

/// Fades a trail with the drive.
class ToggleTrailRendererAlpha : public DriveAlphaFade {
public:
    using DescribedBase = DriveAlphaFade;
    static void Describe(Type<ToggleTrailRendererAlpha>&) {}

private:
    std::optional<Color> TargetColor() const override;
    void SetTargetColor(Color color) override;
};

/// Particles that burn bright while active and dim at once otherwise.
class ParticleAnimationToggleFade : public DriveToggle {
public:
    using DescribedBase = DriveToggle;
    static void Describe(Type<ParticleAnimationToggleFade>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void SetAlpha(float alpha);

    float minAlpha = 0.2f, maxAlpha = 1;
    float _alpha = 0;
};

/// Particles that show while the pedal is down: forward, backward or both, as the car faces (a car that is not
/// mirrored, as on tracks, keeps its way). Without a car in its parents yet, it looks again every frame.
class controlParticlesByGasPedal : public Component {
public:
    static void Describe(Type<controlParticlesByGasPedal>& type);
    /// Whether the pedal counts as down for that drive.
    static bool Pressed(float drive, bool forward, bool backward, bool mirrored);

private:
    void OnFrame() override;
    void SetAlpha(float alpha);

    Ref<CarBehavior> car;
    bool forward = true, backward = false;
    bool useAlphaFade = false;
    float maxAlpha = 1, minAlpha = 0, appearSpeed = 1, fadeSpeed = 1;
    bool init = false;
    Color _origcolor;
    float _alpha = 0;
};

/// A trail as wide as the car slides: 12 units going straight, up to 32 going sideways, above a speed of 70.
class TrailWidthBehaviour : public Component {
public:
    static void Describe(Type<TrailWidthBehaviour>& type);
    static float WidthFor(float speed, float degreesOffCourse);

private:
    void OnPhysicsStep() override;
};

}  // namespace kelto
