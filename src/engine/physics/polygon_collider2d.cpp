#include "engine/physics/collider.h"
#include "engine/physics/convex_split.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Field("points", &PolygonCollider2D::points);
}

PolygonCollider2D::PolygonCollider2D() = default;
PolygonCollider2D::~PolygonCollider2D() = default;

void PolygonCollider2D::MakeShape(ShapeSink& sink) const {
    if (points != _cutFrom) {
        _cells = SplitConvex(points, b2_maxPolygonVertices);
        _cutFrom = points;
    }
    std::vector<Vec2> placed;
    for (const auto& cell : _cells) {
        placed.clear();
        for (Vec2 p : cell) placed.push_back(p + Offset());
        sink.Polygon(placed, 0);
    }
}

void PolygonCollider2D::AddShapeKey(std::vector<float>& key) const {
    // The outline itself: its cells follow from it, and cutting it again each step would cost more than the step.
    key.insert(key.end(), {4, static_cast<float>(points.size())});
    AddPoints(points, key);
}

}  // namespace kelto
