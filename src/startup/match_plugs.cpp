/*
 * Fills the `MatchHooks` slots through which a match learns its mission, dresses its cars and asks
 * about a forfeit.
 */
#include "startup/match_plugs.h"

#include "characters/skins/match_outfit.h"
#include "match/scene/match_hooks.h"
#include "progression/missions/new_kelto_mission_manager.h"
#include "tournament/bracket/tournament_dialogs.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

void PlugTheMatch() {
    MatchHooks::currentMission = []() -> const KeltoMissionTemplate* {
        const NewKeltoMissionManager* missions = NewKeltoMissionManager::Instance();
        return missions ? missions->CurrentMission() : nullptr;
    };
    MatchHooks::dressCar = &DressMatchCar;
    // False tells the caller that no dialog was shown; `yes` and `no` are then dropped without
    // being called.
    MatchHooks::askForfeit = [](std::function<void()> yes, std::function<void()> no) {
        auto* dialog = DialogManager::GetDialog<TournamentForfeitDialog>();
        if (!dialog) return false;
        dialog->Show(std::move(yes), std::move(no));
        return true;
    };
}

}  // namespace kelto
