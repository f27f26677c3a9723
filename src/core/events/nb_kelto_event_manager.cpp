/*
 * Registers the game's event bus as a component without described fields.
 */
#include "core/events/nb_kelto_event_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(NBKeltoEventManager);

void NBKeltoEventManager::Describe(Type<NBKeltoEventManager>&) {}

}  // namespace kelto
