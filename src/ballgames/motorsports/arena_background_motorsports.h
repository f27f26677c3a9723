#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class Camera;

/// The race track's backdrop: the sky widened to the track, a row of audience tiles along it closed by an end tile,
/// clouds scattered over it, and a layer of foreground clouds that hangs before the camera and drifts on a gusting
/// wind with a parallax.
class ArenaBackgroundMotorsports : public Component {
public:
    static void Describe(Type<ArenaBackgroundMotorsports>& type);

    /// Stretches the backdrop to a track `width` units wide.
    void SetBackgroundWidth(float width);
    /// Hangs the foreground clouds on the camera; they stay still on a low-powered device.
    void InitForegroundClouds();
    /// The fixed variant, which never moves its clouds.
    void SetAsStatic();
    /// The wind's strength in units a frame for the draws a and b (0 to 10): ((a / 5)^3 + 2b / 5) / 10.
    static float WindStrength(int a, int b);
    /// Where the cloud layer goes this frame; `wind` in units a frame.
    struct CloudStep {
        float x, y;
    };
    CloudStep StepClouds(float cameraX, float cameraY, float layerX, float wind) const;
    /// Records where the camera and the cloud layer stand, as at the end of a frame.
    void RememberClouds(float cameraX, float cameraY, float layerX, float layerY, float startY);

    Ref<SceneObject> foregroundClouds;
    float audienceMiddleWidth = 56;
    float parallaxFactor = 1.25f, parallaxFactorY = 5;
    bool IsStatic() const { return isStaticBackground; }
    bool CloudsInitialized() const { return foregroundCloudsInitialized; }
    float WindDir() const { return windDir; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DropForegroundClouds();

    Ref<SceneObject> audienceMiddle, audienceEnd, sky;
    std::vector<Ref<SceneObject>> clouds;
    Ref<Camera> _camera;
    bool foregroundCloudsInitialized = false;
    float _cameraLastPosition = 0, _cameraLastPositionY = 0;
    float foregroundCloudLastPosition = 0, foregroundCloudLastPositionY = 0, foregroundCloudYOriginalPosition = 0;
    bool isStaticBackground = false;
    float windTimer = 3;  // seconds to the next gust
    float windDir = 0;    // units a frame
};

/// Gives a track decoration depth: five darker copies of its first child stacked one unit apart behind it.
class MotorDromeSpriteEffect : public Component {
public:
    static void Describe(Type<MotorDromeSpriteEffect>& type);
    static constexpr int Layers = 5;
    static constexpr float Brightness[Layers] = {0.9f, 0.6f, 0.5f, 0.4f, 0.3f};
    const std::vector<Ref<SceneObject>>& LayerParents() const { return layerParents; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::vector<Ref<SceneObject>> layerParents;
    float depthDim = 0.1f;
    Ref<SceneObject> _transform;
};

}  // namespace kelto
