/*
 * Turns an open chain of points into one edge per neighbouring pair: three points give two edges,
 * and fewer than two give no shape.
 */
#include "engine/physics/collider.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::Describe(Type<EdgeCollider2D>& type) {
    type.Field("points", &EdgeCollider2D::points).Field("edgeRadius", &EdgeCollider2D::edgeRadius);
}

void EdgeCollider2D::MakeShape(ShapeSink& sink) const {
    for (size_t i = 1; i < points.size(); ++i) sink.Edge(points[i - 1] + Offset(), points[i] + Offset(), edgeRadius);
}

void EdgeCollider2D::AddShapeKey(std::vector<float>& key) const {
    // The point count and radius go in with the points, so changing either alters the key.
    key.insert(key.end(), {5, static_cast<float>(points.size()), edgeRadius});
    AddPoints(points, key);
}

}  // namespace kelto
