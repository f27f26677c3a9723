/*
 * Registers the surface material as a data asset and describes its two fields by name.
 */
#include "engine/physics/physics_material2d.h"

#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_DATA(PhysicsMaterial2D);

void PhysicsMaterial2D::Describe(Type<PhysicsMaterial2D>& type) {
    type.Field("friction", &PhysicsMaterial2D::friction).Field("bounciness", &PhysicsMaterial2D::bounciness);
}

}  // namespace kelto
