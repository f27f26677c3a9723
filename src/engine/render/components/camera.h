#pragma once
#include <vector>
#include <memory>
#include <string>

#include "engine/render/components/draw_values.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace kelto {

class RenderTexture;
struct ContentNode;
class ReadContext;
template <class T>
class Type;

enum class CameraClear {
    Color,      // the background colour, and depth
    DepthOnly,  // keeps what cameras of lower depth drew
    Nothing,
};

/// A picture that a camera draws into instead of the window, made from its size in pixels. With a sprite name, it is
/// also a sprite of that name in the application's library.
struct TargetTexture {
    int width = 0, height = 0;  // none when either is 0
    std::string sprite;
    float pixelsPerUnit = 4;
    /// What is drawn into it is always opaque: it keeps 16 bits a pixel, half the memory (`RenderTexture`).
    bool opaque = false;
    static void Describe(Type<TargetTexture>& type);
};

/// Looks along its +z with +y up and draws what it sees. Cameras draw in order of depth, lowest first.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    static void Describe(Type<Camera>& type);

    Projection projection = Projection::Orthographic;
    float orthographicSize = 5;  // half the view's height, in units
    float fieldOfView = 60;      // the vertical angle, in degrees
    float nearClip = 0.3f, farClip = 1000;
    float depth = 0;
    LayerMask cullingMask;
    Color backgroundColor = colors::Black;
    CameraClear clearFlags = CameraClear::Color;
    TargetTexture targetTexture;
    Rect viewport{{0, 0}, {1, 1}};  // a fraction of the target, from its bottom left
    /// Scales what it sees before projecting; (-1, 1, 1) shows the world mirrored left to right.
    Vec3 projectionScale{1, 1, 1};
    /// The part of the world an orthographic camera may show, none when empty: whatever size and place it is
    /// given, it shrinks to fit inside and moves back within before it draws, so no screen shape shows past it.
    Rect limits;

    /// Puts the camera's size and position within `limits` for the target's shape; drawing does it too.
    void KeepWithinLimits();

    /// None when it draws to the window; made on first use once the application can draw.
    RenderTexture* Target();
    /// The target's size in pixels: the texture's, else the window's.
    Vec2 TargetSize();
    /// Width over height of the part of the target it draws into.
    float Aspect();
    View MakeView();
    /// Screen points are pixels of the target from its bottom left; z is the distance in front of the camera.
    Vec3 ScreenToWorld(Vec3 screen);
    Vec3 WorldToScreen(Vec3 world);

    /// The cameras enabled on active objects or not, in no order: drawing takes them from here instead of searching
    /// the scene each frame.
    static const std::vector<Camera*>& AllEnabled();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    static void DeclareTarget(Camera& camera, const ContentNode& node, ReadContext& context);
    std::shared_ptr<RenderTexture> _target;
};

}  // namespace kelto
