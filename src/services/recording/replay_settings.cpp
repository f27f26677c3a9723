/*
 * Defines a component whose description adds no fields or operations.
 */
#include "services/recording/replay_settings.h"

#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(ReplaySettings);

void ReplaySettings::Describe(Type<ReplaySettings>&) {}

}  // namespace kelto
