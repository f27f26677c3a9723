/*
 * Registers a component with no described fields and no behaviour.
 */
#include "startup/start_up.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(StartUp);

void StartUp::Describe(Type<StartUp>&) {}

}  // namespace kelto
