#include "engine/render/components/scene_drawing.h"

#include <algorithm>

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
    World::AddSystem(FramePhase::Draw, 0, DrawFrame);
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

    std::vector<Camera*> cameras = World::FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](Camera* camera) { return !camera->ActiveAndEnabled(); });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) return;

    struct Placed {
        Drawable* drawable;
        Matrix world;
    };
    std::vector<Placed> drawables;
    for (Drawable* drawable : World::FindObjectsOfType<Drawable>())
        if (drawable->ActiveAndEnabled()) drawables.push_back({drawable, DrawTransform(drawable->Owner())});

    DrawList list;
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
}

}  // namespace kelto::SceneDrawing
