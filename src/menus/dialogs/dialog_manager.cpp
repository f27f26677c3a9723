/*
 * Gives the dialog manager a start-up step that only waits one frame.
 */
#include "menus/dialogs/dialog_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(DialogManager);

void DialogManager::Describe(Type<DialogManager>&) {}

Routine DialogManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
