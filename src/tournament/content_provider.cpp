#include "tournament/content_provider.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ContentProvider);

void ContentProvider::Describe(Type<ContentProvider>&) {}

Routine ContentProvider::Init() {
    co_await NextFrame();
}

}  // namespace kelto
