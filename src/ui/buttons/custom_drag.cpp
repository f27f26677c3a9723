/*
 * Looks up the body once at start and hands it the drag; a later change to `drag` is not passed
 * on.
 */
#include "ui/buttons/custom_drag.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(CustomDrag);

void CustomDrag::Describe(Type<CustomDrag>& type) {
    type.Field("drag", &CustomDrag::drag);
}

void CustomDrag::OnStart() {
    rb = Get<Rigidbody2D>();
    if (Rigidbody2D* body = rb.Get()) body->SetLinearDrag(drag);
}

}  // namespace kelto
