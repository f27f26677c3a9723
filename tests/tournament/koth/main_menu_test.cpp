// The classic main menu as the hub's daily-challenge button opens it: the first match, the challenge's popup and
// its launch.
#include "tournament/koth/main_menu.h"

#include <gtest/gtest.h>

#include "core/game/daily_koth_challenge.h"
#include "core/game/game_manager.h"
#include "core/game/koth_challenge_manager.h"
#include "core/game_phase.h"
#include "engine/ui/text.h"
#include "menus/dialogs/popup.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// Boots the game and opens the classic menu in its constructor, so a test starts with the screen
// ready. The default phase is the one with everything open.
struct ClassicMenu : MenuBoot {
    MainMenu* screen = nullptr;

    explicit ClassicMenu(int phase = GamePhase::EverythingOpen) {
        PastTheFirstTimeFlow();
        // The phase must be set before the transition, because entering the menu moves it on: a
        // start at 3 reads 4 afterwards.
        game.PlayerData().gamePhase = phase;
        handler->TransitionToNextScreen(Menus::ClassicMain);
        Settle();
        Frames(2);
        screen = handler->GetMenu(Menus::ClassicMain)->Get<MainMenu>();
    }
    // Gives null both when no popup is open and when the top one has no Popup component.
    Popup* Shown() const {
        PopupBase* top = handler->TopMostPopup();
        return top ? top->Owner().Get<Popup>() : nullptr;
    }
    // A missing popup, path or text gives "(none)", so a failed comparison prints something
    // readable instead of following a null pointer.
    std::string PopupText(const char* path) const {
        SceneObject* text = Shown() ? Shown()->Owner().Find(path) : nullptr;
        return text && text->Get<Text>() ? text->Get<Text>()->GetText() : "(none)";
    }
    // emplace puts an empty list in place of the old one, so the profile owns exactly the cars
    // named here and none it began with.
    void Owns(std::initializer_list<int> cars) {
        auto& owned = game.PlayerData().openCarIds;
        owned.emplace();
        for (int car : cars) owned->Add(car);
    }
};

TEST(MainMenu, TheHubsButtonOpensItAndTheVeryFirstMatchStartsAtOnce) {
    ClassicMenu menu(0);
    ASSERT_EQ(menu.handler->CurrentMenu(), Menus::ClassicMain);
    ASSERT_NE(menu.screen, nullptr);
    EXPECT_FALSE(menu.screen->Owner().Find("Challenge")->ActiveSelf()) << "phase 0 shows the missions alone";
    // Nothing is run between the click and the checks, so the match settings have to be filled in
    // by the click itself.
    menu.screen->OnClick1P();
    const GameManager::MatchSettings& match = menu.game.matchSettings;
    EXPECT_EQ(match.gameMode, GameMode::Football);
    EXPECT_EQ(match.p1Car, 5);
    EXPECT_EQ(match.p2Car, 5);
    EXPECT_EQ(match.p1Helmet, 5);
    EXPECT_TRUE(match.p2AIOn);
    EXPECT_EQ(match.timer, 0);
    // The arena may be any of the first-match list, so the test asks for membership and not for
    // one number.
    EXPECT_NE(std::find(std::begin(MainMenu::FirstMatchArenas), std::end(MainMenu::FirstMatchArenas), match.level),
              std::end(MainMenu::FirstMatchArenas));
}

TEST(MainMenu, EnteringMovesThePhaseOnAndLaterPhasesChooseACarFirst) {
    ClassicMenu menu(3);
    EXPECT_EQ(menu.game.PlayerData().gamePhase, 4);
    MenuBoot::Frames(1);
    // The phase is set back by hand without entering the menu again, so the click sees 1 and not
    // the 4 from above.
    menu.game.PlayerData().gamePhase = 1;
    // Cleared first, so that finding it true at the end shows that the click set it.
    menu.game.matchSettings.p2AIOn = false;
    menu.screen->OnClick1P();
    menu.Settle();
    EXPECT_EQ(menu.handler->CurrentMenu(), Menus::CarSelection);
    EXPECT_TRUE(menu.game.matchSettings.p2AIOn);
}

// Scores are whole numbers in hundredths for times and distances: 11000 reads as 110.00 s and 2500
// as 25.00 m. A score of -1 means not played yet and shows a dash, while a dash for the next
// target means that no star is left to win. For the race the next target, 60.00 s, lies below the
// best.
TEST(MainMenu, ThePopupTellsTheDaysBestAndTheNextStarsTargetInItsUnit) {
    ClassicMenu menu;
    PlayerDataObject& profile = menu.game.PlayerData();
    struct Case {
        int id, score;
        const char* best;
        const char* next;
    };
    // 4 is a race to three goals (lower is better), 1 a count, 7 a distance.
    for (const Case& c : {Case{1, -1, "-", "1"},
                          {1, 5, "5", "-"},
                          {4, 11000, "110.00 s", "60.00 s"},
                          {7, 2500, "25.00 m", "30.00 m"}}) {
        while (menu.game.KothChallenge()->id != c.id) menu.game.kothChallengeManager().UpdateDaily(true);
        // The score is set after the loop, since a new daily challenge starts without one and
        // would wipe it.
        profile.currentKothScore = c.score;
        menu.screen->OnClickKingOfTheHill();
        MenuBoot::Seconds(0.5f);
        ASSERT_NE(menu.Shown(), nullptr) << c.id;
        EXPECT_EQ(menu.PopupText("Content/Best/Value"), c.best) << c.id;
        EXPECT_EQ(menu.PopupText("Content/Next/Value"), c.next) << c.id;
        EXPECT_FALSE(menu.Shown()->Owner().Find("Content/LeaderboardButton")->ActiveSelf());
        // The popup is closed and given time to go, so the next case cannot read this one's texts.
        menu.Shown()->Hide();
        MenuBoot::Seconds(0.5f);
    }
}

// The first half runs in a block of its own, so its game is gone before the second one boots.
TEST(MainMenu, OneCharacterLaunchesTheChallengeAtOnceAndTwoAskWhichFirst) {
    {
        ClassicMenu menu;
        // With a single character there is nothing to choose, so the popup's second button goes
        // straight to the match.
        menu.Owns({5});
        while (menu.game.KothChallenge()->id != 5) menu.game.kothChallengeManager().UpdateDaily(true);
        menu.screen->OnClickKingOfTheHill();
        MenuBoot::Seconds(0.5f);
        menu.Shown()->OnButton2Click();
        const GameManager::MatchSettings& match = menu.game.matchSettings;
        EXPECT_EQ(match.gameMode, GameMode::FootballKoth);
        EXPECT_EQ(menu.game.matchLength, 1);
        EXPECT_EQ(match.level, 304);
        EXPECT_EQ(match.p1Car, 5);
        EXPECT_EQ(match.p2Car, 0);
        EXPECT_EQ(match.p2Scale, 2) << "the stay-on-the-arena challenge's giant";
    }
    ClassicMenu menu;
    // With two owned, the same button opens the character choice on top and leaves the game mode
    // alone until one is picked.
    menu.Owns({5, 3});
    menu.screen->OnClickKingOfTheHill();
    MenuBoot::Seconds(0.5f);
    menu.Shown()->OnButton2Click();
    MenuBoot::Seconds(0.5f);
    ASSERT_NE(menu.Shown(), nullptr);
    EXPECT_EQ(menu.Shown()->Owner().Name(), "CharacterSelect(Clone)");
    EXPECT_NE(menu.game.matchSettings.gameMode, GameMode::FootballKoth);
    // A locked character starts nothing; back opens the challenge's popup afresh.
    menu.game.matchSettings.p1Car = 9;
    // Car 9 is not among the owned 5 and 3, so confirming it must leave the game mode as it was.
    menu.Shown()->OnButton2Click();
    EXPECT_NE(menu.game.matchSettings.gameMode, GameMode::FootballKoth);
    menu.Shown()->OnButton1Click();
    MenuBoot::Seconds(0.6f);
    ASSERT_NE(menu.Shown(), nullptr);
    EXPECT_EQ(menu.Shown()->Owner().Name(), "KingOfTheHill(Clone)");
}

TEST(MainMenu, DuringHalloweenTheChallengesOfThreeArenasRunOnTheirTwins) {
    // The last pair is an arena without a twin, which has to come back unchanged.
    for (auto [arena, twin] : {std::pair{301, 323}, {307, 322}, {313, 324}, {116, 116}})
        EXPECT_EQ(KothChallengeManager::HalloweenArena(arena), twin);
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    KothChallengeManager& koth = game.kothChallengeManager();
    while (koth.GetKothChallenge()->id != 1) koth.UpdateDaily(true);
    koth.UseHalloweenArena();
    // By the pairs above 322 is the twin of 307, so the change reaches the challenge in use and
    // not just the lookup.
    EXPECT_EQ(koth.GetKothChallenge()->level.front(), 322);
}

TEST(MainMenu, TheChallengesCardShowsTheDaysStarsAndANewDayTakesThemAway) {
    ClassicMenu menu;
    SceneObject& card = *menu.screen->Owner().Find("Challenge");
    // The slots are numbered from 1, and a star counts as shown when its object is active.
    auto star = [&](int n) { return card.Find("Window/Stars/Slot" + std::to_string(n) + "/Star")->ActiveSelf(); };
    while (menu.game.KothChallenge()->id != 1) menu.game.kothChallengeManager().UpdateDaily(true);
    menu.game.PlayerData().currentKothScore = 3;  // two stars of the minute's 1, 3 and 5 goals
    MenuBoot::Seconds(1);                         // the card's animation brings them in one by one
    EXPECT_TRUE(star(1) && star(2));
    // Three goals reach the targets of 1 and 3 but not the third star's 5.
    EXPECT_FALSE(star(3));
    menu.game.kothChallengeManager().UpdateDaily(true);  // the next day's challenge, with no score yet
    MenuBoot::Seconds(1);
    // The card is the same object as before the change of day, so it must switch off stars it has
    // already shown.
    EXPECT_FALSE(star(1) || star(2) || star(3)) << "yesterday's stars do not stay";
}

TEST(MainMenu, TheLikeRewardIsPaidOnce) {
    ClassicMenu menu;
    // The reward is measured as a difference, so the starting coins do not matter. Two clicks that
    // both paid would give 400.
    const int coins = menu.game.PlayerData().coins();
    menu.screen->FacebookLikeClicked();
    menu.screen->FacebookLikeClicked();
    EXPECT_EQ(menu.game.PlayerData().coins() - coins, 200);
}

}  // namespace
}  // namespace kelto
