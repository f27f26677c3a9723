/*
 * Gives a disc centred on the collider's offset, with a key of two numbers that shows a changed
 * radius.
 */
#include "engine/physics/collider.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(CircleCollider2D);

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::MakeShape(ShapeSink& sink) const {
    sink.Circle(Offset(), radius);
}

void CircleCollider2D::AddShapeKey(std::vector<float>& key) const {
    // The same leading 1 that `KeySink` writes for a circle.
    key.push_back(1);
    key.push_back(radius);
}

}  // namespace kelto
