/*
 * Builds a row of water quads and a crest line under the main camera, then moves both along a sine
 * wave once a frame. OnStart lays everything out: DrawWater fills heights and linePositions and
 * makes the segments, and DrawLine copies linePositions, so it has to come second. From then on
 * the AnimateWave routine recomputes heights and hands them to the quads through ReDrawWater and
 * to the line's points. OnFrame carries changed settings into the working values, such as scale,
 * which the routine reads.
 */
#include "match/arena/wave_script.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/base/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/sorting_layers.h"
#include "engine/render/mesh.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace kelto {

namespace {
constexpr Vec3 StripStart{-200, -100, 1};  // in the camera's space
constexpr int StripLength = 800;
// No x offset here: the line's points already start at the strip's own x of -200. Their heights
// count from this y, the same -100 as the strip's base.
constexpr Vec3 LinePlace{0, -100, 500};
constexpr float LineWidth = 5;
constexpr int WaterOrder = 1001, LineOrder = 1002, PatchOrder = 50;

SortingLayer Layer(std::string_view name) {
    // An unknown layer name falls back to layer 0.
    return {SortingLayers::FromName(name).value_or(0)};
}
}  // namespace

KELTO_COMPONENT(WaveScript);

void WaveScript::Describe(Type<WaveScript>& type) {
    type.Field("Amplifier", &WaveScript::Amplifier)
        .Field("MinHeight", &WaveScript::MinHeight)
        .Field("WaveScaleFactor", &WaveScript::WaveScaleFactor)
        .Field("Resolution", &WaveScript::Resolution)
        .Field("Animate", &WaveScript::Animate)
        .Field("WaveMovementSpeed", &WaveScript::WaveMovementSpeed)
        .Field("Water", &WaveScript::Water)
        .Field("LineMaterial", &WaveScript::LineMaterial);
}

// A tagged object counts only if it carries a Camera; with none the result is nullptr, which is
// then handed on as the parent of the new pieces.
SceneObject* WaveScript::CameraObject() const {
    for (SceneObject* tagged : World::FindWithTag("MainCamera"))
        if (tagged->Get<Camera>()) return tagged;
    return nullptr;
}

void WaveScript::OnStart() {
    DrawWater(StripStart, StripLength, 0);
    // AnimateWave loops only while this is set, so the value from content is overridden before the
    // routine starts.
    Animate = true;
    DrawLine();
    Start(AnimateWave());
}

Mesh WaveScript::CreateMesh(const std::array<Vec3, 4>& corners) {
    Mesh mesh;
    constexpr Vec2 uv[4] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back({corners[i], uv[i], colors::White});
    // Two triangles share the edge between corners 1 and 2, both clockwise with x to the right and
    // y up; another corner order would turn or fold the quad.
    mesh.indices = {0, 1, 2, 2, 1, 3};
    return mesh;
}

Mesh WaveScript::CreateMesh() {
    return CreateMesh({Vec3{1, 0, 0}, Vec3{1, -1, 0}, Vec3{-1, 1, 0}, Vec3{-1, -1, 0}});
}

void WaveScript::DrawWater(Vec3 pos, int length, int) {
    zeroPosition = pos;
    // At least two crest points, so that there is a segment to draw and the division below has no
    // zero.
    resolution = std::max(2, Resolution);
    // Whole units only: 800 over 200 points gives 4, and the 199 segments cover 796 units; 300
    // points would give 2 and cover 598.
    step = length / resolution;
    filters.assign(resolution - 1, {});
    heights.assign(resolution, 0);
    linePositions.assign(resolution, {});
    points = resolution;
    scale = 2 * Pi;
    // These replace whatever content set, so the strip starts with its crest between 80 and 120
    // units above the base.
    Amplifier = 20;
    MinHeight = 100;
    for (int i = 0; i < points; ++i) {
        heights[i] = std::sin(scale / points * i) * Amplifier + MinHeight;
        linePositions[i] = {0, heights[i], -1};
    }
    float x = pos.x;
    for (int a = 0; a <= resolution - 2; ++a, x += step) {
        linePositions[a].x = x;
        DrawTexture({x, pos.y, pos.z}, step, a, a + 1, a);
    }
    // The loop gives each segment's left edge its x; the last crest point is the right edge of the
    // final segment.
    linePositions.back().x = x;
}

void WaveScript::DrawTexture(Vec3 position, int width, int a, int b, int id) {
    SceneObject& segment = SceneObject::Create(fmt::format("Wave{}", id), CameraObject());
    segment.SetLocalPosition(position);
    auto& renderer = segment.Add<MeshRenderer>();
    const float w = static_cast<float>(width);
    *renderer.mesh = CreateMesh({Vec3{w, heights[b], 0}, Vec3{w, 0, 0}, Vec3{0, heights[a], 0}, Vec3{0, 0, 0}});
    renderer.color = Water;
    renderer.sortingLayer = Layer("UI");
    renderer.sortingOrder = WaterOrder;
    // The id is the slot ReDrawWater looks up later; a segment whose id lies outside filters is
    // drawn but stays still.
    if (id >= 0 && id < static_cast<int>(filters.size())) filters[id] = renderer;
}

SceneObject& WaveScript::DrawTexture() {
    SceneObject& patch = SceneObject::Create("Wave", &Owner());
    patch.SetLocalPosition({1, 1, 1});
    auto& renderer = patch.Add<MeshRenderer>();
    *renderer.mesh = CreateMesh();
    renderer.color = Water;
    renderer.sortingLayer = Layer("ArenaObjects");
    renderer.sortingOrder = PatchOrder;
    return patch;
}

void WaveScript::DrawLine() {
    SceneObject& line = SceneObject::Create("Line", CameraObject());
    line.SetLocalPosition(LinePlace);
    auto& renderer = line.Add<LineRenderer>();
    renderer.width = LineWidth;
    renderer.color = LineMaterial;
    renderer.sortingLayer = Layer("UI");
    renderer.sortingOrder = LineOrder;
    renderer.points.clear();
    for (const Vec3& at : linePositions) renderer.points.push_back({at.x, at.y});
    _line = renderer;
}

void WaveScript::ReDrawWater(Vec3 position, int idx) {
    // filters has one entry fewer than heights, so a valid idx keeps idx + 1 in range too.
    if (idx < 0 || idx >= static_cast<int>(filters.size()) || !filters[idx]) return;
    MeshRenderer& renderer = *filters[idx];
    // Only the crest corners move; the quad keeps its vertices and triangles.
    auto& v = renderer.mesh->vertices;
    v[0].position = {static_cast<float>(step), heights[idx + 1], 0};
    v[1].position = {static_cast<float>(step), 0, 0};
    v[2].position = {0, heights[idx], 0};
    v[3].position = {0, 0, 0};
    renderer.Owner().SetLocalPosition(position);
}

void WaveScript::OnFrame() {
    if (_scaleFactor != WaveScaleFactor) {
        // _scaleFactor starts at 0, so the first frame replaces the 2 pi from DrawWater: the
        // default 8 gives 8 pi, four waves over the points.
        _scaleFactor = WaveScaleFactor;
        scale = WaveScaleFactor * Pi;
    }
    if (Resolution != resolution) {
        // An odd count is raised to the next even one, 201 to 202, and written back so that the
        // test above matches from then on.
        if (Resolution % 2 != 0) {
            ++Resolution;
            Log::Info("Water Resolution has to be multiple of 2!, fixing to closest");
            Log::Info(fmt::format("New resolution {}", Resolution));
        }
        resolution = Resolution;
    }
}

Routine WaveScript::AnimateWave() {
    while (Animate) {
        // With 8 pi over 200 points a wave is 50 points long, 200 units at a step of 4. A growing
        // offset moves the crests to the left.
        for (int i = 0; i < points; ++i)
            heights[i] = std::sin((offset + i) * scale / points) * Amplifier + MinHeight;
        for (int idx = 0; idx < static_cast<int>(filters.size()); ++idx)
            ReDrawWater({zeroPosition.x + idx * step, zeroPosition.y, zeroPosition.z}, idx);
        offset += Time::Delta() * WaveMovementSpeed;
        for (int i = 0; i < static_cast<int>(linePositions.size()); ++i) linePositions[i].y = heights[i];
        if (LineRenderer* line = _line.Get())
            for (size_t i = 0; i < line->points.size() && i < linePositions.size(); ++i)
                line->points[i].y = linePositions[i].y;
        co_await NextFrame();
    }
}

Routine WaveScript::AnimateWave2() {
    while (Animate) {
        // Heights past the end of the line's points keep their value.
        if (LineRenderer* line = _line.Get())
            for (size_t i = 0; i < line->points.size() && i < heights.size(); ++i) heights[i] = line->points[i].y;
        for (int idx = 0; idx < static_cast<int>(filters.size()); ++idx)
            ReDrawWater({zeroPosition.x + idx * step, zeroPosition.y, zeroPosition.z}, idx);
        co_await NextFrame();
    }
}

}  // namespace kelto
