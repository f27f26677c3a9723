#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Camera;

/// Fits the orthographic match camera so that the level's whole width shows on any screen, its height cut where
/// the screen is wider than the level. Fitted once, at its first frame.
class CameraResizer : public Component {
public:
    static void Describe(Type<CameraResizer>& type);

    /// The level as it is designed, in units.
    static constexpr float LevelWidthInPixels = 454;
    static constexpr float LevelHeightInPixels = 307;

    /// The half-height that fits the level to a screen of `aspect` (width over height).
    static float TargetOrthoHeight(float aspect);
    /// For this camera's screen. Cameras stand at half the level's height less this, their lower edge on the floor.
    float TargetOrthoHeight();
    void ResizeCamera();

private:
    void OnStart() override;
};

/// Keeps its object facing a camera: the tournament bracket's icons, which turn with the bracket.
class Billboard : public Component {
public:
    static void Describe(Type<Billboard>& type);

    SceneObject* CameraTransform() const { return _camera.Get(); }
    void SetCameraTransform(SceneObject* camera) { _camera = camera; }

private:
    void OnLateFrame() override;

    Ref<SceneObject> _camera;
};

/// Moves its image up out of its screen's layout, three levels, to the middle of the screen.
class CenterImageToScreen : public Component {
public:
    static void Describe(Type<CenterImageToScreen>& type);

private:
    void OnStart() override;
};

}  // namespace kelto
