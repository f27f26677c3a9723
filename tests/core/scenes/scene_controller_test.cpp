/*
 * Steps a scene controller frame by frame through loads of small test scenes and checks the active
 * scene, the plays of the cover, the transition-ended events and the time scale. The fixture's
 * StartIn loads the first scene, then puts the event manager, the controller and, if wanted, a
 * cover on one object; a test calls it before it touches the controller. The fixture's profile
 * supplies the network state, booster, game mode and flags. A separate test at the end covers the
 * loader and its scene manager object.
 */
#include "core/scenes/scene_controller.h"

#include <gtest/gtest.h>

#include "core/events/nb_kelto_event_manager.h"
#include "core/scenes/loader.h"
#include "core/scenes/transition_screen.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "menus/screens/scene_load_helper.h"
#include "support/test_profile.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;
constexpr int CoverFrames = 3;

/// A cover that takes a few frames each way and counts its plays.
struct TestScreen : TransitionScreen {
    int outs = 0, ins = 0;
    Routine GetTransitionOutRoutine() override { return Play(&outs); }
    Routine GetTransitionInRoutine() override { return Play(&ins); }
    void InitIsDone() override {}
    void DoTransitionIn() override {}
    // Gives up a frame CoverFrames times, so a test can stop in the middle of a cover. `count` has
    // to outlive the routine; here it points into the component.
    static Routine Play(int* count) {
        ++*count;
        for (int i = 0; i < CoverFrames; ++i) co_await NextFrame();
    }
};

/// The controller with a cover, in a world whose scenes are the tests' own, starting in `first`.
struct Scenes : ::testing::Test {
    testing::TestProfile profile;
    // Both pointers are null until StartIn, and `screen` stays null without a cover. The scene
    // object owns what they point to.
    SceneController* controller = nullptr;
    TestScreen* screen = nullptr;
    int transitionsEnded = 0;
    std::shared_ptr<GenericObserver> counter;

    void StartIn(const std::string& first, bool withScreen = true) {
        Assets::SetContentFolder("test-content");
        World::SetSceneBuilder(Assets::BuildScene);
        World::LoadSceneNow(first);
        SceneObject& object = SceneObject::Create("Scenes");
        object.Add<NBKeltoEventManager>();
        controller = &object.Add<SceneController>();
        if (withScreen) {
            screen = &object.Add<TestScreen>();
            SetScreen(screen);
        }
        controller->Start(controller->Init());
        counter = NBKeltoEventManager::AddObserver([] { return std::string("count"); },
                                                   [this](const NBEvent&) { ++transitionsEnded; },
                                                   NBMenuTransitionEvents::ScreenTransitionEnded);
        Run(2);
    }
    void SetScreen(TestScreen* cover);
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) World::Frame(Frame);
    }
    std::string Active() const { return World::ActiveScene()->Name(); }
    // The scenes and managers go before the program's own statics do.
    ~Scenes() override { World::Clear(); }
};

TEST_F(Scenes, BetweenTwoMenusThereIsNoCoverAndAMatchGetsOneAndStaysPaused) {
    StartIn("Menu");
    controller->LoadScene("MainMenu");
    Run(1);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(screen->outs, 0);
    EXPECT_EQ(transitionsEnded, 1);  // at the load, and no uncovering after it
    EXPECT_EQ(screen->ins, 0);

    controller->LoadScene("Game");
    Run(1);
    EXPECT_EQ(Active(), "MainMenu");  // still covering
    // The cover takes three frames; the extra one leaves room for the load itself.
    Run(CoverFrames + 1);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(screen->outs, 1);
    Run(CoverFrames + 1);
    EXPECT_EQ(screen->ins, 1);
    EXPECT_EQ(transitionsEnded, 2);
    EXPECT_EQ(Time::Scale(), 0);
    controller->UnPause();

    // Back to a menu: raised at the load and after the uncovering, and the game runs.
    controller->LoadScene("MainMenu");
    // Nine frames are more than the three of covering and three of uncovering, so the whole
    // transition is over.
    Run(3 * CoverFrames);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(transitionsEnded, 4);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Scenes, APauseDuringTheUncoveringWaitsForItsEnd) {
    StartIn("Menu");
    controller->LoadScene("Game");
    // Five frames bring the load and end inside the uncovering, which the assertion below makes
    // sure of.
    Run(CoverFrames + 2);
    ASSERT_TRUE(controller->IsTransitioning());
    // Lifts the match's own pause first; the Pause that follows is held back, so the scale stays 1
    // until the cover has gone.
    controller->UnPause();
    controller->Pause();
    EXPECT_EQ(Time::Scale(), 1);
    Run(CoverFrames + 1);
    EXPECT_EQ(Time::Scale(), 0);
    controller->UnPause();
    controller->Pause();  // outside a transition: at once
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Scenes, ACommercialBreakTakesThePlaceOfAnySceneWhenOneIsDue) {
    profile.online = true;
    StartIn("MainMenu", false);
    struct Case {
        const char* what;
        float sinceVideo;
        bool online, booster;
        const char* loaded;
    };
    // The first case meets the conditions for a break; each of the others changes one of them: the
    // time since the last video, the network or the booster.
    for (const Case& c :
         {Case{"due", 10, true, false, "CommercialBreak"}, Case{"a video just ended", 1, true, false, "Game"},
          Case{"offline", 10, false, false, "Game"}, Case{"a booster runs", 10, true, true, "Game"}}) {
        World::LoadSceneNow("MainMenu");
        Run(1);
        profile.online = c.online;
        profile.boosterActive = c.booster;
        // Sets the last video relative to the current time, so 10 means ten seconds ago whatever
        // the clock shows.
        controller->SetLastVideoTime(static_cast<float>(Time::Now()) - c.sinceVideo);
        // Not asking for the test still gets it, as the single load makes its own.
        controller->LoadScene("Game", false, false);
        Run(1);
        EXPECT_EQ(Active(), c.loaded) << c.what;
    }
    // From the menu itself no break is due.
    World::LoadSceneNow("Menu");
    Run(1);
    controller->SetLastVideoTime(static_cast<float>(Time::Now()) - 10);
    EXPECT_FALSE(controller->IsRequirementsForCommercialBreakMet());
}

TEST_F(Scenes, TheSuperSoccerProfileGoesBackToItsOwnMenus) {
    profile.flags["SuperSoccerOnly"] = true;
    StartIn("Game", false);
    // Asking for Menu ends in a different scene by game mode: a tournament goes to TournamentMenu,
    // football to MainMenu.
    for (auto [mode, menu] : {std::pair{GameMode::Tournament, "TournamentMenu"}, {GameMode::Football, "MainMenu"}}) {
        World::LoadSceneNow("Game");
        Run(1);
        profile.gameMode = mode;
        controller->LoadScene("Menu");
        Run(1);
        EXPECT_EQ(Active(), menu);
    }
}

TEST_F(Scenes, ADelayedLoadWaitsForTheMenusAnimationsAndIgnoresASecondClick) {
    StartIn("Menu", false);
    auto& helper = SceneObject::Create("Helper").Add<SceneLoadHelper>();
    helper.MarkReady();  // nothing pending: ignored
    helper.Wait();
    // Two waits are open when the click comes, and two MarkReady calls close them further down.
    helper.Wait();
    helper.OnTransitionButtonClick("Game");
    // This click comes while the load of Game is pending; the end of the test shows that Game
    // stays the target.
    helper.OnTransitionButtonClick("MainMenu");
    Run(3);
    EXPECT_EQ(Active(), "Menu");
    helper.MarkReady();
    helper.MarkReady();
    Run(2);
    EXPECT_EQ(Active(), "Game");
}

void Scenes::SetScreen(TestScreen* cover) {
    controller->SetTransitionScreen(cover);
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

TEST(Loader, MakesTheSceneManagerAndRefusesAModeOutsideTheFootballFamily) {
    testing::TestProfile profile;
    profile.gameMode = GameMode::Koth;
    ::testing::internal::CaptureStderr();
    SceneObject::Create("Game").Add<Loader>();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "GameMode in main scene is not football or koth or football mission"),
              std::string::npos);
    // The manager is a bare object that is found by its name.
    SceneObject* manager = World::Find(Loader::SCENE_MANAGER_NAME);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->Components().empty());
}

}  // namespace
}  // namespace kelto
