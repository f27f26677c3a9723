#include "core/game/game_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(GameManager);

void GameManager::Describe(Type<GameManager>&) {}

Routine GameManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
