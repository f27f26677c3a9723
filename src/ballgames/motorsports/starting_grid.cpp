/*
 * Exchanges the positions of two objects in about half of all creations and remembers whether it
 * did.
 */
#include "ballgames/motorsports/starting_grid.h"

#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(StartingGrid);

void StartingGrid::Describe(Type<StartingGrid>& type) {
    type.Field("pole", &StartingGrid::pole, Required).Field("second", &StartingGrid::second, Required);
}

void StartingGrid::OnCreate() {
    if (!pole || !second || !Random::Chance(0.5f)) return;
    // Saved first because the next line overwrites it; only positions change hands.
    const Vec3 front = pole->Position();
    pole->SetPosition(second->Position());
    second->SetPosition(front);
    _swapped = true;
}

}  // namespace kelto
