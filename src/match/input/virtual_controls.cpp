/*
 * Hands out the controls given to UseVirtualControls while that pointer is non-null, otherwise the
 * current application's, or null when no application exists.
 */
#include "match/input/virtual_controls.h"

#include "engine/app/application.h"
#include "engine/input/virtual_input.h"

namespace kelto {
namespace {
VirtualInput* used = nullptr;
}  // namespace

VirtualInput* VirtualControls() {
    if (used) return used;
    const Application* app = Application::Current();
    return app ? &app->Controls() : nullptr;
}

void UseVirtualControls(VirtualInput* controls) {
    used = controls;
}

}  // namespace kelto
