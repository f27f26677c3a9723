/*
 * Registers the component and binds its radii and colours to the field names by which they are
 * described; no drawing is defined here.
 */
#include "devtools/behaviours/flight_point_gizmo.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(FlightPointGizmo);

void FlightPointGizmo::Describe(Type<FlightPointGizmo>& type) {
    type.Field("IdleRadius", &FlightPointGizmo::IdleRadius)
        .Field("IdleColor", &FlightPointGizmo::IdleColor)
        .Field("SelectedRadius", &FlightPointGizmo::SelectedRadius)
        .Field("SelectedColor", &FlightPointGizmo::SelectedColor)
        .DebugTool();
}

}  // namespace kelto
