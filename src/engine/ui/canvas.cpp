/*
 * Works out how large a canvas is in design units and how many window pixels a unit takes, and
 * keeps the list of enabled canvases. Scale and Size answer for the outermost canvas, so nested
 * ones share its scale. Snapshot stands a picture size in for the window while it draws, and both
 * methods look at that size first.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <optional>

#include "engine/app/application.h"
#include "engine/render/image.h"
#include "engine/render/window.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/internal/canvas_frame.h"
#include "engine/ui/rect_transform.h"

namespace kelto {
namespace {

constexpr Vec2 WideReference{454, 255};
constexpr Vec2 SquareReference{408, 306};
// Screens this wide to their height, or squarer, get the squarer design.
constexpr float SquareAspect = 1.4f;
constexpr Vec2 NoWindowSize{1280, 720};

std::optional<Vec2> setScreenSize;

std::vector<Canvas*>& EnabledCanvases() {
    // Never freed: canvases still alive at the program's end leave it after its statics are gone.
    static auto* canvases = new std::vector<Canvas*>();
    return *canvases;
}

}  // namespace

KELTO_COMPONENT(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("sortOrder", &Canvas::sortOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("match", &Canvas::match)
        .Field("offscreen", &Canvas::offscreen);
}

void Canvas::OnCreate() {
    if (!Get<RectTransform>()) Owner().Add<RectTransform>();
    canvas_frame::Install();
}

Canvas::~Canvas() {
    // Repeats the removal in OnDisable so that the list cannot keep a pointer to a destroyed
    // canvas; erasing one already gone changes nothing.
    std::erase(EnabledCanvases(), this);
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

const std::vector<Canvas*>& Canvas::AllEnabled() {
    return EnabledCanvases();
}

Vec2 Canvas::ReferenceSize(Vec2 window) {
    // A 1024 x 768 window has a ratio of 1.33 and gets the squarer design. The height is tested
    // first, so a zero height never divides and falls to the wide one.
    return window.y > 0 && window.x / window.y <= SquareAspect ? SquareReference : WideReference;
}

Vec2 Canvas::ScreenSize() {
    if (setScreenSize) return *setScreenSize;
    if (Application* app = Application::Current(); app && app->GetWindow())
        return {static_cast<float>(app->GetWindow()->Width()), static_cast<float>(app->GetWindow()->Height())};
    return NoWindowSize;
}

void Canvas::SetScreenSize(Vec2 pixels) {
    setScreenSize = pixels;
}

float Canvas::Scale() const {
    const Canvas& root = RootCanvas();
    // A picture is drawn a pixel a unit.
    if (root._pictureSize) return 1;
    const Vec2 screen = ScreenSize();
    const Vec2 reference = ReferenceSize(screen);
    // Keeps zero and negative sizes out of the logarithms, and the scale that Size divides by
    // above zero.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // Blending in logarithms keeps a half-way match fair to both sides: twice as wide and half as high gives 1.
    const float byWidth = std::log(screen.x / reference.x);
    const float byHeight = std::log(screen.y / reference.y);
    // At 1280 x 720 the reference is 454 x 255, so a match of 1 gives 720 / 255, about 2.82 pixels
    // a unit, and a size of about 453 x 255 units.
    return std::exp(LerpUnclamped(byWidth, byHeight, Clamp01(root.match)));
}

Vec2 Canvas::Size() const {
    if (const auto& picture = RootCanvas()._pictureSize) return *picture;
    return ScreenSize() / Scale();
}

std::optional<Image> Canvas::Snapshot(int width, int height) {
    if (!offscreen || !IsRoot() || width <= 0 || height <= 0) return std::nullopt;
    _pictureSize = Vec2{static_cast<float>(width), static_cast<float>(height)};
    std::optional<Image> picture = canvas_frame::Picture(*this, width, height);
    _pictureSize.reset();
    return picture;
}

bool Canvas::IsRoot() const {
    SceneObject* parent = Owner().Parent();
    return !parent || !parent->GetInParent<Canvas>();
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // The walk goes on past the first canvas found, so the last one kept is the outermost.
    for (SceneObject* at = Owner().Parent(); at; at = at->Parent())
        if (const Canvas* canvas = at->Get<Canvas>()) root = canvas;
    return *root;
}

}  // namespace kelto
