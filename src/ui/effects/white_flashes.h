#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class UiImage;

/// A white overlay that flashes opaque on request and fades out by a fixed amount each frame.
class FlashWhite : public Component {
public:
    static void Describe(Type<FlashWhite>& type);
    void Flash();

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<UiImage> flash;
    float decreaseAmount = 0.05f;  // alpha a frame: 20 frames from opaque
    bool forceFlash = false;       // set by animations: flashes at the next frame
    bool flashed = false;
};

/// A white overlay that pulses its parent: opaque at 105 % of its size, fading as the parent shrinks back, a rest,
/// a quick rise to half opacity, and again, until stopped. On game time.
class PulseWhite : public Component {
public:
    static void Describe(Type<PulseWhite>& type);
    void Flash();
    void Stop();

private:
    void OnStart() override;
    void OnFrame() override;
    void Show(float alpha);
    void ScaleParent(Vec3 scale);

    static constexpr float Swell = 1.05f;
    static constexpr float Rest = 1.5f;  // game seconds between pulses
    Ref<UiImage> flash;
    float decreaseAmount = 1.2f;  // of the pulse a game second
    bool pulse = false, pulseToZero = false, pulseToHalf = false, stopped = false;
    float wait = 0, t = 0;
    float alpha = 0;
    Vec3 parentScale{1, 1, 1}, normalScale{1, 1, 1}, maxSize{1, 1, 1};
};

}  // namespace kelto
