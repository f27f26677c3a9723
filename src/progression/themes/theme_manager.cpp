/*
 * Waits a single frame in Init and does no other work yet.
 */
#include "progression/themes/theme_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ThemeManager);

void ThemeManager::Describe(Type<ThemeManager>&) {}

Routine ThemeManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
