/*
 * The default readers look the profile up on every call and keep no copy, so a figure follows
 * whatever profile the game holds at that moment.
 */
#include "ui/counters/counter_profile.h"

#include "core/game/game_manager.h"
#include "save/player_data_object.h"

namespace kelto {

std::function<int()> CounterProfile::coins = [] {
    const PlayerDataObject* profile = GameManager::Profile();
    return profile ? profile->coins() : 0;
};

std::function<std::optional<int>()> CounterProfile::gamePhase = []() -> std::optional<int> {
    const PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return std::nullopt;
    return profile->gamePhase;
};

}  // namespace kelto
