/*
 * Opens the settings screen from the hub and works its rows, language list, data request entry and
 * info button. The switches are stored in the player settings as 1 for on and -1 for off, and a
 * press negates the number, updates the sprite and, for the sound rows, mutes the channel.
 * Changing the language loads the menus anew, so what was fetched before that must be looked up
 * again.
 */
#include "menus/settings/settings_menu.h"

#include <gtest/gtest.h>

#include "core/audio/audio_manager.h"
#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// The menus on the settings screen, opened as the hub's corner button opens it.
struct Settings : MenuBoot {
    SettingsMenu* screen = nullptr;

    // Settle lets the switch finish, so the tests start with the settings as the current screen
    // and no animation that would refuse the next switch or the back key.
    Settings() {
        handler->TransitionToNextScreen(Menus::Settings);
        Settle();
        screen = handler->GetMenu(Menus::Settings)->Get<SettingsMenu>();
    }
    // The row number is the place in Rows(), in the same order as the table of keys in the first
    // test.
    std::string Sprite(int row) const { return screen->Rows()[row]->Find("Button/Image")->Get<UiImage>()->sprite; }
    void Press(int row) const { screen->Rows()[row]->Find("Button")->Get<Button>()->Press(); }
};

TEST(SettingsMenu, RowsShowTheDefaultsAndEachPressNegatesItsStoredValue) {
    Settings menu;
    struct Row {
        const char* key;
        int stored;
    };
    // ContinousMatchesEnabled starts off: its -1 shows toggle_off, the first press stores 1 and
    // shows toggle_on, and the second brings -1 back. The others go the opposite way round.
    const Row rows[] = {{"MusicEnabled", 1},
                        {"SoundFXEnabled", 1},
                        {"ContinousMatchesEnabled", -1},
                        {"SpecialBallsEnabled", 1},
                        {"UseNotifications", 1}};
    // The loop uses the index for both lists, so a different number of rows has to stop the test
    // before it reads past an end.
    ASSERT_EQ(menu.screen->Rows().size(), std::size(rows));
    for (int id = 0; id < static_cast<int>(std::size(rows)); ++id) {
        const Row& row = rows[id];
        EXPECT_EQ(PlayerSettings().GetInt(row.key), row.stored) << row.key;
        EXPECT_EQ(menu.Sprite(id), row.stored == 1 ? "ui/toggle_on" : "ui/toggle_off") << row.key;
        menu.Press(id);
        EXPECT_EQ(PlayerSettings().GetInt(row.key), -row.stored) << row.key;
        EXPECT_EQ(menu.Sprite(id), row.stored == -1 ? "ui/toggle_on" : "ui/toggle_off") << row.key;
        menu.Press(id);
        EXPECT_EQ(PlayerSettings().GetInt(row.key), row.stored) << row.key;
    }
}

TEST(SettingsMenu, TheSoundRowsMuteAndUnmuteTheirChannel) {
    Settings menu;
    AudioManager& audio = *AudioManager::Instance();
    menu.Press(0);
    EXPECT_TRUE(audio.MusicMuted());
    // Row 0 is the music and row 1 the effects; checking the other channel after the first press
    // shows that they are muted apart.
    EXPECT_FALSE(audio.FXMuted());
    menu.Press(1);
    EXPECT_TRUE(audio.FXMuted());
    menu.Press(0);
    menu.Press(1);
    EXPECT_FALSE(audio.MusicMuted());
    EXPECT_FALSE(audio.FXMuted());
}

TEST(SettingsMenu, ALanguageOutOfRangeIsEnglishAndTheMenusComeBackOnTheSettings) {
    for (int index : {0, 16, -3}) {
        Settings menu;
        GameManager& game = *GameManager::Instance();
        // Starts from a language other than the expected 4, so the check passes only if
        // ChangeLanguage really wrote the fallback.
        game.PlayerData().currentLanguage = 6;
        menu.screen->ChangeLanguage(index);
        menu.Seconds(3);
        EXPECT_EQ(game.PlayerData().currentLanguage, 4) << index;
        // The handler is looked up afresh because the menus have been loaded again; the one kept
        // in the fixture belongs to the load before.
        auto* reloaded = World::FindObjectOfType<MenuHandler>();
        ASSERT_NE(reloaded, nullptr);
        EXPECT_EQ(reloaded->CurrentMenu(), Menus::Settings) << index;
    }
}

TEST(SettingsMenu, TheBackKeyLeavesTheLanguagesFirstAndThenTheScreen) {
    Settings menu;
    // During the first-time flow the mascot takes the back key, and the presses below would not
    // reach the settings.
    menu.PastTheFirstTimeFlow();
    menu.screen->ShowLanguageMenu();
    MenuBoot::BackKey();
    menu.Frames(2);
    EXPECT_EQ(menu.handler->CurrentMenu(), Menus::Settings);
    // The first key press only swaps the languages for the list of rows; the screen itself stays.
    EXPECT_TRUE(menu.screen->Owner().Find("List")->ActiveSelf());
    MenuBoot::BackKey();
    menu.Settle();
    EXPECT_EQ(menu.handler->CurrentMenu(), Menus::GameModesMenu);
}

TEST(SettingsMenu, DataRequestsAreOfferedOnlyWhereThePlayerHasThatRight) {
    for (auto [country, shown] : {std::pair{"", true}, {"DE", true}, {"US", false}}) {
        Settings menu;
        PlayerSettings().SetString("countryCode", country);
        SceneObject* requests = menu.screen->Owner().Find("List/Content/DataRequests");
        // The country is stored after the screen opened. Switching the screen off and on makes it
        // decide again with the new value.
        menu.screen->Owner().SetActive(false);
        menu.screen->Owner().SetActive(true);
        EXPECT_EQ(requests->ActiveSelf(), shown) << country;
        // Where the entry shows, it has to be the last child of the list, below the other rows.
        if (shown) {
            EXPECT_EQ(requests->SiblingIndex(), requests->Parent()->ChildCount() - 1) << country;
        }
    }
}

// The id shows only once the back end has given one: a bare "id:" tells the player nothing.
TEST(SettingsMenu, TheInfoButtonShowsTheVersionAndAnyIdAndHidesThemAgain) {
    for (const std::string given : {"", "A1B2C3"}) {
        MenuBoot menus;
        // The id is set before the screen opens, so the screen finds it in place.
        GameManager::Instance()->PlayerData().playfabID = given;
        menus.handler->TransitionToNextScreen(Menus::Settings);
        menus.Settle();
        auto* screen = menus.handler->GetMenu(Menus::Settings)->Get<SettingsMenu>();
        SceneObject* version = screen->Owner().Find("Side/Info/Version");
        SceneObject* id = screen->Owner().Find("Side/Info/Id");
        EXPECT_FALSE(version->ActiveSelf());
        screen->OnClickInfoButton();
        EXPECT_TRUE(version->ActiveSelf());
        EXPECT_EQ(id->ActiveSelf(), !given.empty()) << given;
        // The text is filled in even when the id is hidden; with no id it reads just "id: ", and
        // the hidden object keeps that from the player.
        EXPECT_EQ(id->Get<Text>()->text, "id: " + given);
        screen->OnClickInfoButton();
        EXPECT_FALSE(version->ActiveSelf());
        EXPECT_FALSE(id->ActiveSelf());
    }
}

}  // namespace
}  // namespace kelto
