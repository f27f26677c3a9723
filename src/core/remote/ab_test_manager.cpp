/*
 * Assigns the player to a test group in two stages. On a first run an experiment stores its flag
 * and variant through the game and reports them to analytics. On every run the group is then
 * worked out from the stored flags, so a returning player is grouped without asking the remote
 * service again.
 */
#include "core/remote/ab_test_manager.h"

#include "core/events/analytics_reports.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_ENUM(TestGroup, ALL, A, B, C);
KELTO_COMPONENT(ABTestManager);

void ABTestManager::Describe(Type<ABTestManager>& type) {
    type.Field("debugTestGroup", &ABTestManager::_debugTestGroup);
}

void ABTestManager::SetABTest() {
    FTUEExperiment201903();
}

void ABTestManager::FTUEExperiment201902() {
    GameManager* game = GameManager::Instance();
    // The profile is needed further down, where the tickets are topped up.
    if (!game || !game->HasProfile()) return;
    if (game->FirstRun()) {
        const std::string remote = NobrechtRemoteSettingsManager::GetString("ABTestGroup", "unknown");
        std::string variant = "control";
        // Any remote value but the default counts as received, even one that names no variant
        // here: "b" is reported as control with received true.
        bool received = remote != "unknown";
        if (remote == "a") {
            variant = "a";
            received = true;
            game->SkipFirstTimeFlow();
            game->SetFlag("show_new_ftue", true);
            _initialMenu = "Practice";
            PlayerDataObject& profile = game->PlayerData();
            // Adds only what is missing, and a profile already at or above the maximum is left
            // alone.
            if (profile.tickets < profile.MaxTickets)
                ResourceManager::AddTickets(profile.MaxTickets - profile.tickets, "ABTest");
        } else {
            game->SetFlag("show_new_ftue", false);
        }
        game->SetString("ABTestGroup", variant);
        AnalyticsReports::ExperimentGroup(Experiment201902, variant, received);
    }
    // Outside the first-run block on purpose of the flow: later starts reach it too and read the
    // flag back.
    game->SetTestGroup(game->GetFlag("show_new_ftue") ? TestGroup::A : TestGroup::B);
}

// Group A goes before B when a profile holds both flags. A new player has the first flag cleared
// here, so ends in B or C depending on the other one.
void ABTestManager::FTUEExperiment201903() {
    GameServices* game = GameServices::Current();
    if (!game) return;
    if (game->FirstRun()) {
        // Reported to analytics only; it has no influence on the variant.
        const bool present = NobrechtRemoteSettingsManager::GetString("ABTestGroup", "unknown") != "unknown";
        // Every new player is in the control variant, whatever the service says.
        game->SetFlag("show_new_ftue", false);
        game->SetString("ABTestGroup", "control");
        AnalyticsReports::ExperimentGroup(Experiment201903, "control", present);
    }
    // Profiles of older versions may hold either flag.
    if (game->GetFlag("show_new_ftue"))
        game->SetTestGroup(TestGroup::A);
    else if (game->GetFlag("interstitials_after_FTUE"))
        game->SetTestGroup(TestGroup::B);
    else
        game->SetTestGroup(TestGroup::C);
}

}  // namespace kelto
