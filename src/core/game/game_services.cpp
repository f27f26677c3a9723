/*
 * Holds one plain pointer to the current services, null until SetCurrent stores one.
 */
#include "core/game/game_services.h"

namespace kelto {
namespace {
GameServices* current = nullptr;
}

GameServices* GameServices::Current() {
    return current;
}

void GameServices::SetCurrent(GameServices* services) {
    current = services;
}

}  // namespace kelto
