/*
 * Both components build a new mesh each time they are collected and add it to the camera's draw
 * list. The line uses its points as given, while the trail records the object's position in late
 * frames and turns each point's age into a width and a colour.
 */
#include "engine/render/components/line_renderer.h"

#include <algorithm>

#include "engine/render/components/draw_codecs.h"
#include "engine/scene/time.h"

namespace kelto {

KELTO_COMPONENT(LineRenderer);
KELTO_COMPONENT(TrailRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("points", &LineRenderer::points)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color)
        .Field("loop", &LineRenderer::loop)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::Collect(DrawList& list, const Matrix& world) {
    if (points.empty() || width <= 0) return;
    MeshDraw item;
    // World-space points are already placed, so they take the identity transform; others move with
    // the object.
    static_cast<DrawState&>(item) = StateAt(useWorldSpace ? Matrix{} : world);
    item.mesh = std::make_shared<Mesh>(Mesh::Line(points, width, color, loop));
    list.Add(std::move(item));
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("widthCurve", &TrailRenderer::widthCurve)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::Clear() {
    _points.clear();
}

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    // Old points expire even when not emitting, so a stopped trail shrinks away instead of
    // freezing.
    std::erase_if(_points, [&](const Point& point) { return now - point.born >= time; });
    if (!emitting) return;
    const Vec2 at = Owner().Position().XY();
    // Standing still adds nothing; a new point needs minVertexDistance from the last one recorded.
    if (_points.empty() || Distance(_points.back().position, at) >= minVertexDistance) _points.push_back({at, now});
}

void TrailRenderer::Collect(DrawList& list, const Matrix& world) {
    // Newest first, from the object itself, so that the strip's start is at what leaves it.
    std::vector<Vec2> positions;
    std::vector<float> ages;
    if (emitting) {
        // The drawn position joins the strip to the object between recorded points. It is added
        // only while emitting, so a stopped trail stays behind.
        positions.push_back(world.origin.XY());
        ages.push_back(0);
    }
    const double now = Time::Now();
    for (auto point = _points.rbegin(); point != _points.rend(); ++point) {
        positions.push_back(point->position);
        // The age is a fraction of the lifetime: 0.5 seconds out of 2 is 0.25. A lifetime of 0
        // counts as fully aged, which avoids the division.
        ages.push_back(time > 0 ? Clamp01(static_cast<float>((now - point->born) / time)) : 1.f);
    }
    // A strip needs two points.
    if (positions.size() < 2) return;
    std::vector<float> widths;
    std::vector<Color> colours;
    for (float age : ages) {
        // With widths from 4 to 0, age 0.25 gives 3, times the curve; an unset curve is 1 and
        // changes nothing.
        widths.push_back(Lerp(startWidth, endWidth, age) * widthCurve.Evaluate(age));
        colours.push_back(Lerp(startColor, endColor, age));
    }
    MeshDraw item;
    // The positions are in world space, so the object's transform must not be applied again.
    static_cast<DrawState&>(item) = StateAt(Matrix{});
    item.mesh = std::make_shared<Mesh>(Mesh::Trail(positions, widths, colours));
    list.Add(std::move(item));
}

}  // namespace kelto
