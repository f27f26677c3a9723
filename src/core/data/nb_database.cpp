#include "core/data/nb_database.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(NBDatabase);

void NBDatabase::Describe(Type<NBDatabase>&) {}

Routine NBDatabase::Init() {
    co_await NextFrame();
}

}  // namespace kelto
