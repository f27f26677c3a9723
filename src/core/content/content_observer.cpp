/*
 * Registers the component and supplies a start-up step that just waits a frame.
 */
#include "core/content/content_observer.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ContentObserver);

void ContentObserver::Describe(Type<ContentObserver>&) {}

Routine ContentObserver::Init() {
    co_await NextFrame();
}

}  // namespace kelto
