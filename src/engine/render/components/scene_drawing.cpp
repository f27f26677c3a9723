#include "engine/render/components/scene_drawing.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/app/application.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/drawable.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace kelto::SceneDrawing {
namespace {

std::function<Matrix(const SceneObject&)>& Source() {
    static std::function<Matrix(const SceneObject&)> source;
    return source;
}

}  // namespace

void Install() {
    static const bool installed = (World::AddSystem(FramePhase::Draw, 0, DrawFrame), true);
    (void)installed;
}

void SetDrawTransformSource(std::function<Matrix(const SceneObject&)> source) {
    Source() = std::move(source);
}

Matrix DrawTransform(const SceneObject& object) {
    return Source() ? Source()(object) : object.LocalToWorld();
}

void DrawFrame() {
    Application* app = Application::Current();
    Renderer* renderer = app ? app->GetRenderer() : nullptr;
    if (!renderer) return;

    // By depth, and cameras of one depth in the scene's order, without searching the scene for them.
    std::vector<std::pair<float, std::vector<std::size_t>>> places;
    std::vector<Camera*> cameras;
    std::vector<SceneObject*> roots;
    for (Camera* camera : Camera::AllEnabled()) {
        if (!camera->ActiveAndEnabled() || SceneObject::IsGone(*camera)) continue;
        if (roots.empty()) roots = World::Roots();
        if (auto place = World::PlaceInScene(camera->Owner(), roots)) {
            places.emplace_back(camera->depth, std::move(*place));
            cameras.push_back(camera);
        }
    }
    if (cameras.empty()) return;
    std::vector<std::size_t> byDepth(cameras.size());
    std::iota(byDepth.begin(), byDepth.end(), 0);
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [&](std::size_t a, std::size_t b) { return places[a] < places[b]; });
    std::vector<Camera*> sorted;
    sorted.reserve(cameras.size());
    for (std::size_t index : byDepth) sorted.push_back(cameras[index]);
    cameras = std::move(sorted);

    struct Placed {
        Drawable* drawable;
        Matrix world;
    };
    static std::vector<Placed> drawables;  // kept for its room
    drawables.clear();
    for (Drawable* drawable : Drawable::InSceneOrder())
        if (drawable->ActiveAndEnabled() && !SceneObject::IsGone(*drawable))
            drawables.push_back({drawable, DrawTransform(drawable->Owner())});

    // Kept for its room from frame to frame, and emptied once drawn, so that it holds nothing past the frame.
    static DrawList list;
    for (Camera* camera : cameras) {
        const View view = camera->MakeView();
        // A camera filming into a texture that the last frame did not show (the big screen behind the hub's own
        // stadium) waits until its picture shows; the texture keeps its last picture meanwhile. One that does not
        // clear builds its picture over many frames (the big screen's replay tiles) and never waits.
        if (view.target && view.clearColor && !renderer->ShownLastFrame(*view.target)) continue;
        list.Clear();
        for (const Placed& placed : drawables)
            if (view.Sees(placed.drawable->Owner().Layer())) placed.drawable->Collect(list, placed.world);
        renderer->Draw(view, list);
    }
    list.Clear();
}

}  // namespace kelto::SceneDrawing
