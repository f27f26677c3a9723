/*
 * Switches its object's children by comparing the saved gamePhase with a limit, first in OnStart
 * and then frame by frame.
 */
#include "menus/bars/hide_during_onboarding.h"

#include "core/game/game_manager.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(HideDuringOnBoarding);

void HideDuringOnBoarding::Describe(Type<HideDuringOnBoarding>& type) {
    type.Field("ShowAfterGamePhase", &HideDuringOnBoarding::ShowAfterGamePhase);
}

int HideDuringOnBoarding::Phase() {
    const GameManager* game = GameManager::Instance();
    // Without a game or a profile the phase counts as 0, the same as an early player's.
    return game && game->HasProfile() ? game->PlayerData().gamePhase : 0;
}

void HideDuringOnBoarding::ShowChildren(bool shown) {
    for (SceneObject* child : Owner().Children()) child->SetActive(shown);
}

void HideDuringOnBoarding::OnStart() {
    // The limit itself still hides: with ShowAfterGamePhase at 3, phase 3 hides and phase 4 does
    // not.
    if (Phase() > ShowAfterGamePhase) return;
    ShowChildren(false);
    hidden = true;
}

void HideDuringOnBoarding::OnFrame() {
    const bool early = Phase() <= ShowAfterGamePhase;
    if (!hidden && early) ShowChildren(false);
    if (hidden && !early) ShowChildren(true);
}

}  // namespace kelto
