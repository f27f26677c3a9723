/*
 * Works the overlay of a real one-player football match and checks which panels show and whether
 * the match runs. MatchOverlay loads the match from the menus and waits until it stands paused
 * behind its help splash; Start taps the splash away. From there the tests press keys and buttons,
 * score through the ScoreCounter and run frames to let banners, dialogs and rounds follow.
 * RuledMatch adds a special rule and lets the computer cars play to the end, and the last test
 * checks the draw of the rules without a match.
 */
#include "match/ui/game_ui.h"
#include "core/game_phase.h"
#include "engine/scene/enum_names.h"

#include <gtest/gtest.h>

#include <map>

#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/video_host.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/car/car_behavior.h"
#include "match/car/tyre_behaviour.h"
#include "match/input/input_manager.h"
#include "match/input/virtual_controls.h"
#include "match/scene/match_state.h"
#include "match/ui/game_over_panel.h"
#include "match/ui/special_rules_dialogs.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {
namespace {

/// A one-player match on the soccer field, loaded the way a menu loads one, waiting behind its help splash.
struct MatchOverlay : ::testing::Test {
    testing::GameBoot boot;
    // Declared before the controls, which are built on it and so must also be destroyed first.
    Input input;
    VirtualInput controls{input};
    FootballScene* scene = nullptr;
    GameUI* ui = nullptr;

    void SetUp() override {
        UseVirtualControls(&controls);
        boot.ToMenu();
        ASSERT_TRUE(testing::GameBoot::InMenu());
        testing::GameBoot::SetMatch(GameMode::Football, 51, 5, 3, false, true);
        World::LoadSceneNow("Game");
        // The load creates scene and overlay along the way, so both are looked up again after each
        // frame. The wait ends when the overlay is initialized and the transition is over, or
        // after 240 frames.
        for (int i = 0; i < 240 && !(ui && ui->Initialized() && !SceneController::Instance()->IsTransitioning()); ++i) {
            World::Frame(testing::GameBoot::Frame);
            scene = dynamic_cast<FootballScene*>(BaseScene::Find());
            ui = GameUI::Find();
        }
        ASSERT_TRUE(scene && ui && ui->Initialized());
    }
    void TearDown() override {
        // Taken before the world is cleared, so only faults from the match itself are judged.
        EXPECT_TRUE(Log::TakeFaults().empty());
        World::Clear();
        // The registered pointer leads to a member of this fixture, so it must be reset before
        // that member goes. It is still set while the world is cleared.
        UseVirtualControls(nullptr);
    }

    /// Frames as the engine's loop runs them, the video host's answers included.
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            World::Frame(testing::GameBoot::Frame);
            VideoHost::Current().Frame();
        }
    }
    // An empty Ref counts as not showing, and so does an object that is active itself under an
    // inactive parent.
    static bool Showing(const Ref<SceneObject>& object) { return object && object->ActiveInHierarchy(); }
    // Raises the event directly and runs no frame, so a check right after it sees what the handler
    // did at once.
    static void BackKey() { InputManager::KeyDown.Raise(InputManager::Keys::AndroidBackButton); }
    void Start() {
        ui->OnTutorialButtonClick();
        Run(0.2f);
    }
};

TEST_F(MatchOverlay, TheSplashWaitsForTheStartTapWhichStartsTheMatchWithTheControlsOfOnePlayer) {
    EXPECT_TRUE(Showing(ui->tutorialSplash));
    EXPECT_TRUE(scene->Paused());
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(ui->ActiveControlPanel());
    EXPECT_EQ(ui->ActiveControlPanel(), ui->panel1PControls.Get()) << "player 2 is the computer";
    auto* help = ui->tutorialSplash->Find("Frame/HelpText")->Get<Text>();
    EXPECT_EQ(help->text, "Score 3 goals to win!");

    Start();
    EXPECT_FALSE(Showing(ui->tutorialSplash));
    EXPECT_FALSE(scene->Paused());
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_TRUE(Showing(ui->panel1PControls));
    EXPECT_FALSE(Showing(ui->panel2PControls));
}

TEST_F(MatchOverlay, TheBackKeyIsIgnoredBehindTheSplashThenPausesAndResumes) {
    BackKey();
    EXPECT_FALSE(ui->PauseMenuVisible()) << "behind the splash";
    Start();

    BackKey();
    EXPECT_TRUE(ui->PauseMenuVisible());
    EXPECT_TRUE(Showing(ui->panelPauseMenu));
    EXPECT_FALSE(Showing(ui->panel1PControls));
    EXPECT_TRUE(scene->Paused());
    EXPECT_EQ(Time::Scale(), 0);
    // Frames go on while the time scale is 0, so this would reveal a menu that closes or a match
    // that resumes by itself.
    Run(0.5f);
    EXPECT_TRUE(Showing(ui->panelPauseMenu)) << "a paused match stays paused";

    BackKey();
    EXPECT_FALSE(ui->PauseMenuVisible());
    EXPECT_FALSE(Showing(ui->panelPauseMenu));
    EXPECT_TRUE(Showing(ui->panel1PControls));
    EXPECT_FALSE(scene->Paused());
    EXPECT_GT(Time::Scale(), 0);

    // The pause button does the same as the key.
    ui->OnClickPause();
    EXPECT_TRUE(scene->Paused());
    ui->OnClickUnpause();
    EXPECT_FALSE(scene->Paused());
}

TEST_F(MatchOverlay, AnApplicationPauseResumesAsThePauseMenuOrRunsOnBehindABlockedBackKey) {
    Start();
    // A running match comes back with its pause menu open.
    World::SendApplicationPause(true);
    EXPECT_TRUE(scene->Paused());
    World::SendApplicationPause(false);
    EXPECT_TRUE(ui->PauseMenuVisible());
    // The menu has to be closed first, so that the second application pause also meets a running
    // match.
    ui->OnClickUnpause();

    // Behind a goal banner the back key is blocked; the match must not stay frozen.
    ui->blockBackButton = true;
    World::SendApplicationPause(true);
    EXPECT_TRUE(scene->Paused());
    World::SendApplicationPause(false);
    // With the back key blocked no pause menu opens, and so no button would be there to resume
    // with; the return itself has to set the match going.
    EXPECT_FALSE(scene->Paused());
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_FALSE(ui->PauseMenuVisible());
    BackKey();
    EXPECT_FALSE(ui->PauseMenuVisible()) << "still blocked";
}

TEST_F(MatchOverlay, AGoalBlocksTheBackKeyUntilTheNextRoundAndARetryClearsTheBlock) {
    Start();
    // Scores through the counter, so no ball has to reach a goal.
    ScoreCounter::Of(*scene)->ScoreForPlayer(2, false, nullptr);
    Run(0.3f);
    EXPECT_TRUE(ui->blockBackButton);
    EXPECT_FALSE(Showing(ui->panel1PControls)) << "the controls give way to the banner";
    // The controls are already gone 0.3 s after the goal, while the banner is looked for only
    // after 1.8 s in all.
    Run(1.5f);
    EXPECT_TRUE(Showing(ui->GoalMenu));
    BackKey();
    EXPECT_FALSE(ui->PauseMenuVisible());
    Run(10);  // the next round comes 2 game seconds after the goal, played in slow motion
    EXPECT_FALSE(ui->blockBackButton);
    EXPECT_FALSE(Showing(ui->GoalMenu));
    EXPECT_TRUE(Showing(ui->panel1PControls));

    // A retry while the block is up (as at the match's end) leaves a match whose back key works.
    ui->blockBackButton = true;
    ui->OnClickRetry();
    EXPECT_FALSE(ui->blockBackButton);
    EXPECT_TRUE(Showing(ui->tutorialSplash));
    EXPECT_TRUE(scene->Paused());
    Start();
    BackKey();
    EXPECT_TRUE(ui->PauseMenuVisible());
}

// A goal straight after the serve: the banner of the goal before does not stay over the match's end.
TEST_F(MatchOverlay, TheLastGoalTakesTheBannerOfTheGoalBeforeWithIt) {
    GameManager::Instance()->PlayerData().gamePhase = GamePhase::EverythingOpen;
    Start();
    ScoreCounter::Of(*scene)->ScoreForPlayer(1, false, nullptr);
    Run(6);
    ScoreCounter::Of(*scene)->ScoreForPlayer(1, false, nullptr);
    // Goes frame by frame to stop as soon as the banner is up. Run drops fractions of a frame, so
    // the step must come to a whole one: 1.f / 60 gives exactly 1, and anything shorter would give
    // 0 and leave the loop standing still.
    for (int i = 0; i < 180 && !Showing(ui->GoalMenu); ++i) Run(1.f / 60);
    ASSERT_TRUE(Showing(ui->GoalMenu)) << "the second goal's banner";
    // Stops at the serve, when the counter has a ball again. The goal below is the third of three,
    // so it ends the match with the previous banner still up.
    for (int i = 0; i < 600 && !ScoreCounter::Of(*scene)->BallSpawned(); ++i) Run(1.f / 60);
    // The next ball is served while the banner still counts down to the next round.
    ScoreCounter::Of(*scene)->ScoreForPlayer(1, true, nullptr);
    Run(1);
    ASSERT_TRUE(MatchState::Current().gameEnded);
    EXPECT_FALSE(Showing(ui->GoalMenu));
}

TEST_F(MatchOverlay, TheEndPanelComesAfterTheMatchAndItsRetryStartsAgainBehindTheSplash) {
    // Past the first-time flow, whose early matches end on the continue button alone.
    GameManager::Instance()->PlayerData().gamePhase = GamePhase::EverythingOpen;
    Start();
    // The 6 s after a goal let the next round begin before the next goal is scored; the third one
    // ends the match.
    for (int goal = 0; goal < 3 && !MatchState::Current().gameEnded; ++goal) {
        ScoreCounter::Of(*scene)->ScoreForPlayer(1, false, nullptr);
        Run(6);
    }
    ASSERT_TRUE(MatchState::Current().gameEnded);
    // The football panel pays and may offer more coins for a video first; the player declines.
    for (int i = 0; i < 600 && !Showing(ui->panelGameOverMenu); ++i) {
        // Looked for in every frame, since the panel may come only after the dialog is closed.
        if (DialogManager::Instance()->ActiveDialog()) DialogManager::Instance()->CloseDialogWithBackButton();
        World::Frame(testing::GameBoot::Frame);
    }
    ASSERT_TRUE(Showing(ui->panelGameOverMenu));
    GameOverPanel* panel = ui->panelGameOverMenu->Get<GameOverPanel>();
    ASSERT_TRUE(panel && panel->ButtonPanel());
    EXPECT_TRUE(panel->ButtonPanel()->ActiveInHierarchy());
    EXPECT_TRUE(Showing(Ref<SceneObject>(ui->panelGameOverMenu->Find("Frame/ButtonFrame/Strip/Retry"))));
    EXPECT_FALSE(Showing(Ref<SceneObject>(ui->panelGameOverMenu->Find("Frame/ButtonFrame/Strip/Continue"))));

    panel->OnClickRetry();
    Run(0.2f);
    EXPECT_FALSE(Showing(ui->panelGameOverMenu));
    EXPECT_TRUE(Showing(ui->tutorialSplash));
    EXPECT_FALSE(MatchState::Current().gameEnded);
    EXPECT_EQ(MatchState::Current().footballScore1, 0);
}

// Each row the end panel shows stands whole inside the mask that hides the strip while it is parked, in its
// layout's order, centred, with no two buttons on top of each other.
TEST_F(MatchOverlay, EveryRowOfTheEndPanelShowsItsButtonsWholeApartAndCentred) {
    SceneObject* frame = ui->panelGameOverMenu->Find("Frame");
    ASSERT_TRUE(frame);
    // The panel is opened directly, without playing a match, because only its layout matters here.
    ui->panelGameOverMenu->SetActive(true);
    GameOverPanel* panel = ui->panelGameOverMenu->Get<GameOverPanel>();
    ASSERT_TRUE(panel && panel->ButtonPanel());
    panel->ButtonPanel()->SetActive(true);
    // One set of buttons with the layout number it is shown under. The same number appears with
    // different sets, such as layout 1 with two buttons and with one, so a layout has to centre
    // whatever is active.
    struct Row {
        int layout;
        std::vector<std::string> buttons;  // left to right
    };
    const std::vector<Row> rows = {{1, {"Retry", "Back"}},
                                   {1, {"Continue"}},
                                   {2, {"Retry", "WatchReplay", "Back"}},
                                   {3, {"Retry", "Back", "WatchReplay"}},
                                   {3, {"Continue", "WatchReplay"}}};
    const char* all[] = {"Setup", "Skip", "Retry", "Back", "WatchReplay", "Continue"};
    for (const Row& row : rows) {
        // All rows share one panel, so every button is switched off first; otherwise those of the
        // row before would take up room in this one.
        for (const char* name : all) frame->Find(std::string("ButtonFrame/Strip/") + name)->SetActive(false);
        for (const std::string& name : row.buttons) frame->Find("ButtonFrame/Strip/" + name)->SetActive(true);
        panel->UseButtonLayout(row.layout);
        // Lets the strip reach its place before anything is measured.
        Run(0.5f);
        const Rect mask = frame->Find("ButtonFrame")->Get<RectTransform>()->WorldRect();
        // The centre comes from the whole frame, while the left and right limits come from the
        // mask.
        const float centre = frame->Get<RectTransform>()->WorldRect().Center().x;
        std::vector<Rect> placed;
        for (const std::string& name : row.buttons) {
            const Rect r = frame->Find("ButtonFrame/Strip/" + name)->Get<RectTransform>()->WorldRect();
            const std::string where = name + " in layout " + std::to_string(row.layout);
            EXPECT_GE(r.min.x, mask.min.x) << where << " is cut at the left";
            EXPECT_LE(r.max.x, mask.max.x) << where << " is cut at the right";
            if (!placed.empty()) {
                // Neighbours keep a gap of at least 4: if one button ends at 100, the next may
                // start at 104 but not at 103.
                EXPECT_GE(r.min.x, placed.back().max.x + 4) << where << " is not right of the one before";
            }
            placed.push_back(r);
        }
        // The row is measured from its first left edge to its last right edge: 40 to 160 has its
        // middle at 120 - 20 = 100, which must lie within 1 of the frame's centre.
        EXPECT_NEAR((placed.front().min.x + placed.back().max.x) / 2, centre, 1) << "layout " << row.layout;
    }
}

TEST_F(MatchOverlay, SteeringButtonsLeaveTheAxisToTheButtonStillHeld) {
    // Button handlers by name, in the order they are called, and the axis value they must leave.
    // In the second case right is pressed over a held left and let go again, which has to give -1
    // and not 0.
    struct Case {
        std::vector<const char*> calls;
        float axis;
    };
    const Case cases[] = {
        {{"OnBtnDownP1Left"}, -1},
        {{"OnBtnDownP1Left", "OnBtnDownP1Right", "OnBtnUpP1Right"}, -1},
        {{"OnBtnDownP1Right", "OnBtnDownP1Left", "OnBtnUpP1Left"}, 1},
        {{"OnBtnDownP1Left", "OnBtnUpP1Left"}, 0},
    };
    for (const Case& c : cases) {
        // The first case leaves its button held, so without this reset it would carry over into
        // the next.
        ui->ResetControls();
        std::string trail;
        for (const char* call : c.calls) {
            EXPECT_TRUE(ui->Call(call));
            trail += std::string(call) + " ";
        }
        // No frame runs in this test, so the controls are updated here before the raw axis is
        // read.
        controls.Update();
        EXPECT_EQ(controls.GetAxisRaw(GameUI::P1HorizontalVirtualAxisName), c.axis) << trail;
    }
    ui->OnBtnDownP2Up();
    EXPECT_GT(controls.GetAxis(GameUI::P2VerticalVirtualAxisName), 0);
    ui->ResetControls();
    EXPECT_EQ(controls.GetAxis(GameUI::P2VerticalVirtualAxisName), 0);
}

TEST_F(MatchOverlay, AnAcceptedOfferPlaysOnAndSetsItsRuleUpWhenTheVideoIsWatchedUnlessTheMatchIsOver) {
    // Both passes use the same match. The second therefore also shows that a new offer starts from
    // three goals again, after the first pass had raised the length to 5.
    for (bool endedMeanwhile : {false, true}) {
        ui->ShowSpecialOfferSplash();
        Run(1);
        auto* offer = dynamic_cast<SpecialRulesDialog*>(DialogManager::Instance()->ActiveDialog());
        ASSERT_TRUE(offer) << endedMeanwhile;
        for (auto* button : offer->Owner().GetAllInChildren<BooleanDialogButton>(true))
            if (button->Value()) button->NotifyOnClick();
        // Yes plays on as declined: the match starts at once, three goals long.
        EXPECT_FALSE(scene->Paused());
        EXPECT_EQ(MatchState::Current().matchLength, 3);
        // No frame has run since the button was clicked, so the match is over before the video can
        // answer. The answer comes during the Run below, which also advances the video host.
        if (endedMeanwhile) scene->EndGame();
        Run(1);
        if (endedMeanwhile) {
            EXPECT_EQ(MatchSettings::Current().rules, SpecialRules::None) << "the video came after the match";
            EXPECT_EQ(MatchState::Current().matchLength, 3);
        } else {
            EXPECT_NE(MatchSettings::Current().rules, SpecialRules::None);
            EXPECT_EQ(MatchState::Current().matchLength, 5);
            EXPECT_TRUE(Showing(ui->tutorialSplash)) << "the rule waits for the next start tap";
            EXPECT_TRUE(scene->Paused());
            ui->OnTutorialButtonClick();
            Run(0.2f);
            EXPECT_FALSE(scene->Paused());
        }
    }
}

/// The match under a rule, as the video's reward sets it up, played by the computer on player 2's side and by the
/// cars the rule adds, until it ends.
struct RuledMatch : MatchOverlay {
    /// Players of the cars on the field, by side.
    std::map<int, int> Sides() const {
        // A side without cars gets no entry at all rather than a 0, so comparing whole maps also
        // rules out cars on an unexpected side.
        std::map<int, int> sides;
        for (const Ref<SceneObject>& car : scene->Cars())
            if (car) ++sides[car->Get<CarBehavior>()->GetPlayer()];
        return sides;
    }
    /// Plays on until the match ends or five minutes are up; fails when a car comes apart or leaves the field.
    void PlayOut() {
        // The end is looked for once a second, so play may run on for up to a second after the
        // deciding goal.
        for (int second = 0; second < 300 && !MatchState::Current().gameEnded; ++second) {
            Run(1);
            for (const Ref<SceneObject>& car : scene->Cars()) {
                if (!car) continue;
                const auto* behaviour = car->Get<CarBehavior>();
                // The body's position is the reference for both checks: it must stay within 400 of
                // the middle, and every wheel within 60 of it.
                const Vec2 body = behaviour->Body()->Position();
                EXPECT_LT(std::abs(body.x), 400) << car->Name() << " at second " << second;
                for (const TyreBehaviour* tyre : behaviour->Tyres())
                    EXPECT_LT((tyre->Owner().Position().XY() - body).Length(), 60)
                        << car->Name() << "'s wheel came off at second " << second;
            }
        }
        EXPECT_TRUE(MatchState::Current().gameEnded);
        // Either side may win, so the higher score is compared. This expects a rule that plays to
        // 5 goals.
        EXPECT_EQ(std::max(MatchState::Current().footballScore1, MatchState::Current().footballScore2), 5);
    }
};

TEST_F(RuledMatch, TwoAgainstTwoKicksOffWithTwoCarsASideAndPlaysToTheEnd) {
    ui->SetUpRule(SpecialRules::TwoVSTwo);
    Start();
    EXPECT_EQ(Sides(), (std::map<int, int>{{1, 2}, {2, 2}}));
    EXPECT_EQ(MatchState::Current().matchLength, 5);
    // The first count comes right after the start tap; this one shows that no car has dropped out
    // 3 s into play.
    Run(3);
    EXPECT_EQ(Sides(), (std::map<int, int>{{1, 2}, {2, 2}})) << "all four play the first round";
    PlayOut();
}

TEST_F(RuledMatch, CrazyModeDrawsCarSizesThatTheCarsTakeOnAndPlaysToTheEnd) {
    // Set before the rule, so the sizes are drawn from a known state and come out the same in each
    // run. If the game draws its random numbers in another order, this seed may no longer resize a
    // car.
    Random::Seed(3);
    ui->SetUpRule(SpecialRules::CrazyMode);
    Start();
    Run(0.1f);
    EXPECT_EQ(MatchState::Current().matchLength, 5);
    int resized = 0;
    for (const Ref<SceneObject>& car : scene->Cars()) {
        const float scale = car->LocalScale().x;
        // Normal, larger and smaller are the only sizes allowed, compared with a small margin
        // because they are floats.
        const bool drawn =
            std::abs(scale - 1) < 1e-4f || std::abs(scale - 1.2f) < 1e-4f || std::abs(scale - 0.8f) < 1e-4f;
        EXPECT_TRUE(drawn) << car->Name() << " " << scale;
        if (std::abs(scale - 1) > 1e-4f) ++resized;
        // The size is physical: the wheels the world collides with grow and shrink with the car.
        for (const TyreBehaviour* tyre : car->Get<CarBehavior>()->Tyres()) {
            const auto* wheel = tyre->Owner().Get<CircleCollider2D>();
            const std::optional<Rect> bounds = wheel->Bounds();
            ASSERT_TRUE(bounds) << car->Name();
            // Radius does not include the car's scale but the bounds do, so their ratio gives it
            // back: a radius of 10 with bounds 24 wide is 24 / 20 = 1.2.
            EXPECT_NEAR(bounds->Width() / (2 * wheel->Radius()), scale, 0.02f) << car->Name();
        }
    }
    ASSERT_GT(resized, 0) << "this seed resizes a car";
    PlayOut();
}

TEST(SpecialRules, SevenEntriesOfWhichCrazyModeIsOneAndHyperModeOnlyInSuperSoccer) {
    struct Case {
        GameMode mode;
        std::map<SpecialRules, int> counts;
    };
    // The counts in each row add up to 7, one for each draw number.
    const Case cases[] = {
        {GameMode::Football, {{SpecialRules::TwoVSTwo, 6}, {SpecialRules::CrazyMode, 1}}},
        {GameMode::Tournament, {{SpecialRules::TwoVSTwo, 6}, {SpecialRules::CrazyMode, 1}}},
        {GameMode::SecretSoccer,
         {{SpecialRules::HyperMode, 3}, {SpecialRules::TwoVSTwo, 3}, {SpecialRules::CrazyMode, 1}}},
    };
    for (const Case& c : cases) {
        std::map<SpecialRules, int> counts;
        // Passing every number from 0 to 6 once gives the exact weights without any chance
        // involved. A rule that is not drawn has no entry, so HyperMode turning up in Football
        // would make the maps differ.
        for (int draw = 0; draw < 7; ++draw) ++counts[GameUI::DrawRule(c.mode, draw)];
        EXPECT_EQ(counts, c.counts) << EnumName(c.mode);
    }
}

}  // namespace
}  // namespace kelto
