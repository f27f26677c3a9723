#include "services/recording/recording_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(RecordingManager);

void RecordingManager::Describe(Type<RecordingManager>&) {}

Routine RecordingManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
