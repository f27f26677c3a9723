#include "engine/render/components/terrain.h"

#include <cmath>

#include "engine/assets/asset_codecs.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(TerrainStyle);
KELTO_COMPONENT(Terrain);

void TerrainStyle::Describe(Type<TerrainStyle>& type) {
    type.Field("fill", &TerrainStyle::fill)
        .Field("surface", &TerrainStyle::surface)
        .Field("surfaceShade", &TerrainStyle::surfaceShade)
        .Field("surfaceWidth", &TerrainStyle::surfaceWidth)
        .Field("ink", &TerrainStyle::ink)
        .Field("inkWidth", &TerrainStyle::inkWidth)
        .Field("surfaceSlope", &TerrainStyle::surfaceSlope);
}

void Terrain::Describe(Type<Terrain>& type) {
    type.Field("outline", &Terrain::outline).Field("style", &Terrain::style).Field("seams", &Terrain::seams);
}

Terrain::Terrain() = default;
Terrain::~Terrain() = default;

namespace {

/// Whether the outline runs counter-clockwise, so that its outward normal is to the right of each face.
bool CounterClockwise(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    return area > 0;
}

/// Runs of faces that look up, each as a polyline.
std::vector<std::vector<Vec2>> Surfaces(const std::vector<Vec2>& points, bool closed, float slope) {
    std::vector<std::vector<Vec2>> runs;
    const size_t faces = closed ? points.size() : points.size() - 1;
    const bool ccw = !closed || CounterClockwise(points);
    std::vector<Vec2> run;
    for (size_t i = 0; i < faces; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        const Vec2 along = (b - a).Normalized();
        // Outward is to the right of a counter-clockwise outline; an open line's surface is its upper side.
        Vec2 normal = ccw ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x};
        if (!closed && normal.y < 0) normal = -normal;
        if (normal.y >= slope) {
            if (run.empty()) run.push_back(a);
            run.push_back(b);
        } else if (!run.empty()) {
            runs.push_back(std::move(run));
            run.clear();
        }
    }
    if (!run.empty()) runs.push_back(std::move(run));
    // A closed outline's first and last runs may be one surface across the start.
    if (closed && runs.size() > 1 && runs.front().front() == runs.back().back()) {
        runs.back().insert(runs.back().end(), runs.front().begin() + 1, runs.front().end());
        runs.erase(runs.begin());
    }
    return runs;
}

/// Whether the face from `a` to `b` stands upright on one of the seams' x.
bool OnSeam(Vec2 a, Vec2 b, const std::vector<float>& seams) {
    constexpr float Near = 0.01f;  // units
    for (float x : seams)
        if (std::abs(a.x - x) < Near && std::abs(b.x - x) < Near) return true;
    return false;
}

/// The ink of an outline as polylines that leave out the faces on seams.
std::vector<std::vector<Vec2>> InkRuns(const std::vector<Vec2>& points, bool closed, const std::vector<float>& seams) {
    const size_t faces = closed ? points.size() : points.size() - 1;
    std::vector<std::vector<Vec2>> runs;
    std::vector<Vec2> run;
    for (size_t i = 0; i < faces; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        if (OnSeam(a, b, seams)) {
            if (!run.empty()) runs.push_back(std::move(run));
            run.clear();
            continue;
        }
        if (run.empty()) run.push_back(a);
        run.push_back(b);
    }
    if (!run.empty()) runs.push_back(std::move(run));
    // A closed outline's first and last runs meet at its first point unless a seam parts them there.
    if (closed && runs.size() > 1 && runs.front().front() == runs.back().back()) {
        runs.back().insert(runs.back().end(), runs.front().begin() + 1, runs.front().end());
        runs.erase(runs.begin());
    }
    return runs;
}

/// Appends `part` to `into`, as one mesh.
void Append(Mesh& into, const Mesh& part) {
    const auto base = static_cast<uint32_t>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (auto index : part.indices) into.indices.push_back(base + index);
}

}  // namespace

void Terrain::OnCreate() {
    if (outline.size() < 3) return;
    auto* polygon = Owner().Get<PolygonCollider2D>();
    if (!polygon) {
        polygon = &Owner().Add<PolygonCollider2D>();
    }
    // The collider rebuilds its shape when it is enabled again.
    polygon->SetEnabled(false);
    polygon->SetPoints(outline);
    polygon->SetEnabled(true);
}

std::vector<Vec2> Terrain::Outline() const {
    if (auto* polygon = Owner().Get<PolygonCollider2D>()) return polygon->Points();
    if (auto* edge = Owner().Get<EdgeCollider2D>()) return edge->Points();
    return outline;
}

void Terrain::Rebuild(const std::vector<Vec2>& points, bool closed) {
    _builtFrom = points;
    static const TerrainStyle defaults;
    const TerrainStyle& s = style ? *style : defaults;
    _fill = closed ? std::make_shared<Mesh>(Mesh::Polygon(points, {1, 1}, s.fill)) : nullptr;
    Mesh surface;
    for (const auto& run : Surfaces(points, closed, s.surfaceSlope)) {
        // The band lies just under the surface, with a darker lower half for depth.
        std::vector<Vec2> shade, band;
        for (Vec2 p : run) {
            shade.push_back(p + Vec2{0, -s.surfaceWidth * 0.55f});
            band.push_back(p + Vec2{0, -s.surfaceWidth * 0.25f});
        }
        Append(surface, Mesh::Line(shade, s.surfaceWidth * 0.6f, s.surfaceShade));
        Append(surface, Mesh::Line(band, s.surfaceWidth * 0.6f, s.surface));
    }
    _surface = std::make_shared<Mesh>(std::move(surface));
    if (seams.empty()) {
        _ink = std::make_shared<Mesh>(Mesh::Line(points, s.inkWidth, s.ink, closed));
        return;
    }
    Mesh ink;
    for (const auto& run : InkRuns(points, closed, seams)) Append(ink, Mesh::Line(run, s.inkWidth, s.ink));
    _ink = std::make_shared<Mesh>(std::move(ink));
}

void Terrain::Collect(DrawList& list, const Matrix& world) {
    const bool closed = Owner().Get<EdgeCollider2D>() == nullptr;
    const std::vector<Vec2> points = Outline();
    if (points.size() < 2) return;
    if (points != _builtFrom) Rebuild(points, closed);
    for (const auto& mesh : {_fill, _surface, _ink}) {
        if (!mesh || mesh->indices.empty()) continue;
        MeshDraw item;
        static_cast<DrawState&>(item) = StateAt(world);
        item.mesh = mesh;
        list.Add(std::move(item));
    }
}

}  // namespace kelto
