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
        .Field("surfaceSlope", &TerrainStyle::surfaceSlope)
        .Field("surfaceHighlight", &TerrainStyle::surfaceHighlight)
        .Field("surfaceInk", &TerrainStyle::surfaceInk)
        .Field("hatchSize", &TerrainStyle::hatchSize)
        .Field("cornerRadius", &TerrainStyle::cornerRadius);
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

/// The outward normal of the face from `a` to `b`; an open line's is the one on its upper side.
Vec2 FaceNormal(Vec2 a, Vec2 b, bool closed, bool ccw) {
    const Vec2 along = (b - a).Normalized();
    Vec2 normal = ccw ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x};
    if (!closed && normal.y < 0) normal = -normal;
    return normal;
}

bool OnSeam(Vec2 a, Vec2 b, const std::vector<float>& seams);

/// Runs of faces that look up, each as a polyline; a face on a seam, where a piece meets the next one, has none.
std::vector<std::vector<Vec2>> Surfaces(const std::vector<Vec2>& points, bool closed, float slope,
                                        const std::vector<float>& seams) {
    std::vector<std::vector<Vec2>> runs;
    const size_t faces = closed ? points.size() : points.size() - 1;
    const bool ccw = !closed || CounterClockwise(points);
    std::vector<Vec2> run;
    for (size_t i = 0; i < faces; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // Outward is to the right of a counter-clockwise outline; an open line's surface is its upper side.
        if (FaceNormal(a, b, closed, ccw).y >= slope && !OnSeam(a, b, seams)) {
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

/// The run moved `depth` units inwards, square to its faces, with its joins mitred.
std::vector<Vec2> Inset(const std::vector<Vec2>& run, float depth, bool closed, bool ccw) {
    std::vector<Vec2> moved;
    moved.reserve(run.size());
    for (size_t i = 0; i < run.size(); ++i) {
        const Vec2 before = i > 0 ? FaceNormal(run[i - 1], run[i], closed, ccw) : Vec2{};
        const Vec2 after = i + 1 < run.size() ? FaceNormal(run[i], run[i + 1], closed, ccw) : Vec2{};
        Vec2 normal = before + after;
        if (normal.Length() < 1e-4f) normal = i > 0 ? before : after;
        normal = normal.Normalized();
        // A mitre grows as the faces turn; past a right angle it is held so that the band never spikes.
        const float cosine = std::max(Dot(normal, i > 0 ? before : after), 0.7f);
        moved.push_back(run[i] - normal * (depth / cosine));
    }
    return moved;
}

/// The outline with its corners rounded to `radius` (less where the faces beside a corner are short), except the
/// ends of an open line and the points on seams, where a piece meets the next one.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& points, bool closed, float radius,
                               const std::vector<float>& seams) {
    if (radius <= 0 || points.size() < 3) return points;
    constexpr int Steps = 5;
    constexpr float Straight = 0.985f;  // the cosine under which two faces make a corner
    std::vector<Vec2> rounded;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 at = points[i];
        const bool end = !closed && (i == 0 || i + 1 == n);
        bool onSeam = false;
        for (float x : seams) onSeam = onSeam || std::abs(at.x - x) < 0.01f;
        if (end || onSeam) {
            rounded.push_back(at);
            continue;
        }
        const Vec2 before = points[(i + n - 1) % n], after = points[(i + 1) % n];
        const float in = (at - before).Length(), out = (after - at).Length();
        if (in < 1e-4f || out < 1e-4f || Dot((at - before) / in, (after - at) / out) > Straight) {
            rounded.push_back(at);
            continue;
        }
        const float r = std::min({radius, in * 0.45f, out * 0.45f});
        const Vec2 from = at + (before - at) / in * r, to = at + (after - at) / out * r;
        for (int step = 0; step <= Steps; ++step) {
            const float t = static_cast<float>(step) / Steps;
            rounded.push_back(from * ((1 - t) * (1 - t)) + at * (2 * t * (1 - t)) + to * (t * t));
        }
    }
    return rounded;
}

/// Appends `part` to `into`, as one mesh.
void Append(Mesh& into, const Mesh& part) {
    const auto base = static_cast<uint32_t>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (auto index : part.indices) into.indices.push_back(base + index);
}

bool OnSeamX(Vec2 at, const std::vector<float>& seams) {
    for (float x : seams)
        if (std::abs(at.x - x) < 0.01f) return true;
    return false;
}

/// A line along the run as `Mesh::Line` draws it, but with square ends wherever it ends on a seam, reaching
/// `overlap` units past it. Pieces meeting there then paint the same band, every layer at its full width, on both
/// sides of the seam, whichever is drawn last: a round end would paint its layers short of each other there, and
/// soft edges meeting edge to edge would leave a notch.
Mesh SeamedLine(std::vector<Vec2> run, float width, Color color, bool startOnSeam, bool endOnSeam, float overlap) {
    Mesh ends;
    auto square = [&](Vec2& end, Vec2 inner) {
        const Vec2 along = end - inner;
        const float half = width / 2;
        if (along.Length() <= half) return;
        const Vec2 out = along.Normalized(), side = Vec2{-out.y, out.x} * half;
        const Vec2 from = end - out * half, to = end + out * overlap;
        const auto first = static_cast<std::uint32_t>(ends.vertices.size());
        for (Vec2 corner : {from - side, to - side, to + side, from + side})
            ends.vertices.push_back({{corner.x, corner.y, 0}, {0, 0}, color});
        ends.indices.insert(ends.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        end = from;  // its round end now stops at the seam, inside the square one
    };
    if (run.size() >= 2 && startOnSeam) square(run.front(), run[1]);
    if (run.size() >= 2 && endOnSeam) square(run.back(), run[run.size() - 2]);
    Mesh line = Mesh::Line(run, width, color);
    Append(line, ends);
    return line;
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

void Terrain::Rebuild(const std::vector<Vec2>& outline, bool closed) {
    _builtFrom = outline;
    static const TerrainStyle defaults;
    const TerrainStyle& s = style ? *style : defaults;
    const std::vector<Vec2> points = RoundCorners(outline, closed, s.cornerRadius, seams);
    const Vec2 tile = s.hatchSize > 0 ? Vec2{s.hatchSize, s.hatchSize} : Vec2{1, 1};
    if (closed) {
        Mesh fill = Mesh::Polygon(points, tile, s.fill);
        for (MeshVertex& vertex : fill.vertices) vertex.uv += Vec2{_builtAt.x / tile.x, _builtAt.y / tile.y};
        _fill = std::make_shared<Mesh>(std::move(fill));
    } else {
        _fill = nullptr;
    }
    const bool ccw = !closed || CounterClockwise(points);
    Mesh surface;
    const float w = s.surfaceWidth;
    const float overlap = std::max(s.inkWidth, 1.f);
    // A layer of the band or the ink along `run`, square where the outline's run `along` ends on a seam.
    auto line = [&](const std::vector<Vec2>& along, const std::vector<Vec2>& run, float width, Color color) {
        return SeamedLine(run, width, color, OnSeamX(along.front(), seams), OnSeamX(along.back(), seams), overlap);
    };
    for (const auto& run : Surfaces(points, closed, s.surfaceSlope, seams)) {
        if (w <= 0) break;
        // The band lies just under the surface, with a darker lower half for depth.
        Append(surface, line(run, Inset(run, w * 0.55f, closed, ccw), w * 0.6f, s.surfaceShade));
        Append(surface, line(run, Inset(run, w * 0.25f, closed, ccw), w * 0.6f, s.surface));
        if (s.surfaceHighlight > 0) {
            const float h = s.surfaceHighlight;
            const Color light{Lerp(s.surface.r, 1, h), Lerp(s.surface.g, 1, h), Lerp(s.surface.b, 1, h), s.surface.a};
            Append(surface, line(run, Inset(run, w * 0.22f, closed, ccw), w * 0.16f, light));
        }
        if (s.surfaceInk) Append(surface, line(run, Inset(run, w * 0.85f, closed, ccw), s.inkWidth, s.ink));
    }
    _surface = std::make_shared<Mesh>(std::move(surface));
    if (seams.empty()) {
        _ink = std::make_shared<Mesh>(Mesh::Line(points, s.inkWidth, s.ink, closed));
    } else {
        Mesh ink;
        for (const auto& run : InkRuns(points, closed, seams)) Append(ink, line(run, run, s.inkWidth, s.ink));
        _ink = std::make_shared<Mesh>(std::move(ink));
    }
    _fillBox = _fill ? _fill->Box() : std::nullopt;
    _surfaceBox = _surface->Box();
    _inkBox = _ink->Box();
}

void Terrain::Collect(DrawList& list, const Matrix& world) {
    const bool closed = Owner().Get<EdgeCollider2D>() == nullptr;
    const std::vector<Vec2> points = Outline();
    if (points.size() < 2) return;
    // The hatch is laid in world space, so that pieces of ground meeting end to end continue it without a seam.
    const Vec2 at{world.origin.x, world.origin.y};
    if (points != _builtFrom || (style && style->hatchSize > 0 && at != _builtAt)) {
        _builtAt = at;
        Rebuild(points, closed);
    }
    const bool hatched = style && style->hatchSize > 0;
    const std::pair<const std::shared_ptr<const Mesh>*, const std::optional<MeshBox>*> meshes[] = {
        {&_fill, &_fillBox}, {&_surface, &_surfaceBox}, {&_ink, &_inkBox}};
    for (const auto& [mesh, box] : meshes) {
        if (!*mesh || (*mesh)->indices.empty()) continue;
        MeshDraw item;
        static_cast<DrawState&>(item) = StateAt(world);
        item.mesh = *mesh;
        item.box = *box;
        item.hatch = hatched && *mesh == _fill;
        list.Add(std::move(item));
    }
}

}  // namespace kelto
