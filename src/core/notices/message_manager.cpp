/*
 * Registers the notices component, whose start-up step does nothing but wait one frame.
 */
#include "core/notices/message_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(MessageManager);

void MessageManager::Describe(Type<MessageManager>&) {}

Routine MessageManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
