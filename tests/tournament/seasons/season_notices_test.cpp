/*
 * Checks that pending notices become dialogs one after another, and that closing the tournament
 * notice asks for navigation. The notices wait in the profile, CheckNotices picks them up, and the
 * dialog manager shows the next once the first is closed.
 */
#include <gtest/gtest.h>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/message_manager.h"
#include "engine/scene/world.h"
#include "menus/dialogs/generic_dialogs.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "tournament/seasons/season_changed_dialog.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {
namespace {

// The two season notices show in the season dialog; the tournament's leads to its screen once, however it closes.
TEST(SeasonNotices, TheTournamentNoticeShowsInTheSeasonDialogAndNavigatesOnceWhenClosed) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    auto& notices = game.PlayerData().pendingNotices;
    // The list may be absent in a new profile and has to exist before anything is added.
    if (!notices) notices.emplace();
    notices->push_back(std::string("supersoccer_tournament_info_2"));
    notices->push_back(std::string("new_season_started"));
    // Counts just the requests for screen 17, so navigation to other screens does not disturb the
    // result.
    int navigations = 0;
    auto listener = NBKeltoEventManager::AddObserver(
        [] { return std::string("test"); },
        [&](const NBEvent& event) { navigations += std::any_cast<int>(event.EventObject) == 17 ? 1 : 0; },
        NBKeltoEvents::Navigate);
    MessageManager::Instance()->CheckNotices();
    // The dialog need not be there as soon as CheckNotices returns, so the game runs until one is
    // active.
    boot.RunUntil([] { return DialogManager::Instance()->ActiveDialog() != nullptr; });
    Dialog* shown = DialogManager::Instance()->ActiveDialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(dynamic_cast<SeasonChangedDialog*>(shown), nullptr);
    DialogManager::Instance()->CloseDialog();
    // The next notice is not a season's: it takes the plain dialog.
    boot.RunUntil([shown] {
        Dialog* now = DialogManager::Instance()->ActiveDialog();
        return now && now != shown;
    });
    // Counted only after the next dialog is up, so a second request made during the closing would
    // be noticed.
    EXPECT_EQ(navigations, 1);
    EXPECT_NE(dynamic_cast<OkWithDescDialog*>(DialogManager::Instance()->ActiveDialog()), nullptr);
    NBKeltoEventManager::RemoveObserver(*listener, NBKeltoEvents::Navigate);
}

}  // namespace
}  // namespace kelto
