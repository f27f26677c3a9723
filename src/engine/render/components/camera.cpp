/*
 * Turns a camera component into the View that the renderer draws from, and maps points between the
 * screen and the world. Both mappings and MakeView take the camera's place from
 * SceneDrawing::DrawTransform and its shape from the same fields, so a change to the projection
 * must be made in all of them. Sizes flow from TargetSize through Aspect into the limits and the
 * mappings. Enabled cameras also register in one shared list, which holds plain pointers and owns
 * none.
 */
#include "engine/render/components/camera.h"

#include "engine/app/application.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/render/components/scene_drawing.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_library.h"
#include "engine/render/window.h"

namespace kelto {
namespace {

/// The picture's size when there is neither window nor texture: a unit test's camera.
constexpr Vec2 NoWindowSize{1280, 720};

/// The rotation of a transform whose axes may be scaled.
Quat RotationOf(const Matrix& m) {
    // Normalizing takes the scale out; the formulas below hold only for axes of length one.
    const Vec3 x = m.x.Normalized(), y = m.y.Normalized(), z = m.z.Normalized();
    const float trace = x.x + y.y + z.z;
    Quat q;
    // Each branch divides by a term built from the largest part of the rotation, to keep away from
    // zero. No rotation has trace 3, so s is 4 and w is 1. Half a turn about z has trace -1 and
    // takes the last branch, where s is 4 and z is 1; the first would divide by zero.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, s / 4};
    } else if (x.x > y.y && x.x > z.z) {
        const float s = std::sqrt(1 + x.x - y.y - z.z) * 2;
        q = {s / 4, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        const float s = std::sqrt(1 + y.y - x.x - z.z) * 2;
        q = {(y.x + x.y) / s, s / 4, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        const float s = std::sqrt(1 + z.z - x.x - y.y) * 2;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, s / 4, (x.y - y.x) / s};
    }
    return q;
}

// In the order of enabling. Created on first use, so it does not depend on the order in which
// statics are set up.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

bool CanDraw() {
    return Application::Current() && Application::Current()->GetRenderer();
}

}  // namespace

KELTO_ENUM(Projection, Orthographic, Perspective);
KELTO_ENUM(CameraClear, Color, DepthOnly, Nothing);
KELTO_STRUCT(TargetTexture);
KELTO_COMPONENT(Camera);

void TargetTexture::Describe(Type<TargetTexture>& type) {
    type.Field("width", &TargetTexture::width)
        .Field("height", &TargetTexture::height)
        .Field("sprite", &TargetTexture::sprite)
        .Field("pixelsPerUnit", &TargetTexture::pixelsPerUnit)
        .Field("opaque", &TargetTexture::opaque);
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("projection", &Camera::projection)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("targetTexture", &Camera::targetTexture, Optional, DeclareTarget)
        .Field("viewport", &Camera::viewport)
        .Field("limits", &Camera::limits);
}

Camera::Camera() = default;
Camera::~Camera() {
    // Also done in OnDisable; erasing a camera that is not in the list does nothing, and none may
    // stay there after its destruction.
    std::erase(EnabledCameras(), this);
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

const std::vector<Camera*>& Camera::AllEnabled() {
    return EnabledCameras();
}

void Camera::OnCreate() {
    // Made now, so that content loaded later can name its picture.
    Target();
}

// Handed to the targetTexture field in Describe. Unlike Target it does not ask for a renderer, and
// it acts only on a texture with a sprite name and a real size.
void Camera::DeclareTarget(Camera& camera, const ContentNode&, ReadContext&) {
    const TargetTexture& t = camera.targetTexture;
    if (!t.sprite.empty() && t.width > 0 && t.height > 0)
        camera._target = DeclareRenderTargetSprite(t.sprite, t.width, t.height, t.opaque, t.pixelsPerUnit);
}

// Makes the texture on first need and keeps it, so a later change of targetTexture's size does not
// remake it here. Gives null while there is no renderer or no size, and tries again on the next
// call.
RenderTexture* Camera::Target() {
    if (!_target && targetTexture.width > 0 && targetTexture.height > 0 && CanDraw()) {
        if (!targetTexture.sprite.empty())
            _target = DeclareRenderTargetSprite(targetTexture.sprite, targetTexture.width, targetTexture.height,
                                                targetTexture.opaque,
                                                targetTexture.pixelsPerUnit);
        else
            _target = std::make_shared<RenderTexture>(targetTexture.width, targetTexture.height, targetTexture.opaque);
    }
    return _target.get();
}

// Falls back step by step: the real texture, the size it is described with, the window, then a
// fixed size. The second step gives a camera without a renderer the proportions its texture would
// have.
Vec2 Camera::TargetSize() {
    if (RenderTexture* target = Target())
        return {static_cast<float>(target->Width()), static_cast<float>(target->Height())};
    if (targetTexture.width > 0 && targetTexture.height > 0)
        return {static_cast<float>(targetTexture.width), static_cast<float>(targetTexture.height)};
    if (Window* window = Application::Current() ? Application::Current()->GetWindow() : nullptr)
        return {static_cast<float>(window->Width()), static_cast<float>(window->Height())};
    return NoWindowSize;
}

float Camera::Aspect() {
    // The viewport is a fraction of the target: the left half of 1280 by 720 is 640 by 720, an
    // aspect of about 0.89. A height of zero gives 1 to avoid the division.
    const Vec2 size = viewport.Size() * TargetSize();
    return size.y > 0 ? size.x / size.y : 1;
}

void Camera::OnLateFrame() {
    KeepWithinLimits();
}

// Keeps an orthographic view inside `limits`; an empty rectangle means no limits. It changes the
// component itself: a size that was shrunk does not grow back when the limits widen.
void Camera::KeepWithinLimits() {
    if (projection != Projection::Orthographic || limits.Width() <= 0 || limits.Height() <= 0) return;
    const float aspect = Aspect();
    // orthographicSize is half the visible height. With limits of 16 by 10 and an aspect of 16:9
    // the height allows 5 and the width 4.5, so at most 4.5 remains. This must come before the
    // clamps, which need a lower bound no greater than the upper one.
    orthographicSize = std::min({orthographicSize, limits.Height() / 2, limits.Width() / (2 * aspect)});
    const Vec2 half{orthographicSize * aspect, orthographicSize};
    SceneObject& owner = Owner();
    Vec3 at = owner.Position();
    at.x = std::clamp(at.x, limits.min.x + half.x, limits.max.x - half.x);
    at.y = std::clamp(at.y, limits.min.y + half.y, limits.max.y - half.y);
    // Written only when it differs, so a camera already inside is not moved every frame.
    if (at != owner.Position()) owner.SetPosition(at);
}

View Camera::MakeView() {
    // Comes before the transform is read, so that the view is built after any correction of the
    // owner's position. It repeats OnLateFrame's work for changes made since then.
    KeepWithinLimits();
    const Matrix world = SceneDrawing::DrawTransform(Owner());
    View view;
    view.projection = projection;
    view.size = orthographicSize;
    view.fieldOfView = fieldOfView;
    view.nearPlane = nearClip;
    view.farPlane = farClip;
    view.position = world.origin;
    view.rotation = RotationOf(world);
    view.target = Target();
    // Color clears both the picture and the depth, DepthOnly just the depth and stencil, and
    // Nothing neither.
    view.clearColor = clearFlags == CameraClear::Color;
    view.clearDepthStencil = clearFlags != CameraClear::Nothing;
    view.background = backgroundColor;
    view.viewport = viewport;
    view.cullingMask = cullingMask.bits;
    view.projectionScale = projectionScale;
    return view;
}

// Takes pixels in x and y and the distance along the camera's own z axis in screen.z. In
// perspective a distance of 0 gives the camera's position for every pixel.
Vec3 Camera::ScreenToWorld(Vec3 screen) {
    const Matrix world = SceneDrawing::DrawTransform(Owner());
    const Vec2 target = TargetSize();
    const Vec2 corner = viewport.min * target, size = viewport.Size() * target;
    // Maps the viewport to -1..1 on both axes. On a full 1280 by 720 target, x = 960 gives 0.5;
    // with orthographicSize 5 that is 0.5 * 5 * 1.78, about 4.44 units from the centre.
    const Vec2 ndc{(screen.x - corner.x) / size.x * 2 - 1, (screen.y - corner.y) / size.y * 2 - 1};
    const float aspect = Aspect();
    const float halfHeight =
        projection == Projection::Orthographic ? orthographicSize : std::tan(fieldOfView * DegToRad / 2) * screen.z;
    // A zero factor squashes the whole axis to the centre; its points all read as the centre's.
    const auto unscale = [](float value, float factor) { return factor != 0 ? value / factor : 0; };
    const Vec3 local{unscale(ndc.x * halfHeight * aspect, projectionScale.x),
                     unscale(ndc.y * halfHeight, projectionScale.y), screen.z};
    return world.origin + RotationOf(world) * local;
}

// The reverse of ScreenToWorld, with its steps in the opposite order: 4.44 units to the side in
// the example there comes back as x = 960. The z returned is the distance along the camera's axis,
// so the result can be passed straight back.
Vec3 Camera::WorldToScreen(Vec3 point) {
    const Matrix world = SceneDrawing::DrawTransform(Owner());
    Vec3 local = RotationOf(world).Inverse() * (point - world.origin);
    local.x *= projectionScale.x;
    local.y *= projectionScale.y;
    const float aspect = Aspect();
    const float halfHeight =
        projection == Projection::Orthographic ? orthographicSize : std::tan(fieldOfView * DegToRad / 2) * local.z;
    // In perspective a point level with the camera has a half height of 0 and reads as the
    // viewport's centre. Behind the camera the half height is negative and mirrors x and y, so a
    // caller should check that z is positive.
    const Vec2 ndc = halfHeight != 0 ? Vec2{local.x / (halfHeight * aspect), local.y / halfHeight} : Vec2{};
    const Vec2 target = TargetSize();
    const Vec2 corner = viewport.min * target, size = viewport.Size() * target;
    return {corner.x + (ndc.x + 1) / 2 * size.x, corner.y + (ndc.y + 1) / 2 * size.y, local.z};
}

}  // namespace kelto
