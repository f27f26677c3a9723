/*
 * Gives a box as a four-corner polygon around the collider's offset, and the numbers that reveal a
 * change to it.
 */
#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(BoxCollider2D);

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Field("size", &BoxCollider2D::size).Field("edgeRadius", &BoxCollider2D::edgeRadius);
}

void BoxCollider2D::MakeShape(ShapeSink& sink) const {
    const Vec2 half = size / 2, at = Offset();
    // Size (2, 1) with no offset runs counter-clockwise from (-1, -0.5) to (-1, 0.5).
    const std::array<Vec2, 4> corners{at + Vec2{-half.x, -half.y}, at + Vec2{half.x, -half.y},
                                      at + Vec2{half.x, half.y}, at + Vec2{-half.x, half.y}};
    sink.Polygon(corners, edgeRadius);
}

void BoxCollider2D::AddShapeKey(std::vector<float>& key) const {
    // The offset is left out because `MakeKey` has already added it.
    for (float value : {2.f, size.x, size.y, edgeRadius}) key.push_back(value);
}

}  // namespace kelto
