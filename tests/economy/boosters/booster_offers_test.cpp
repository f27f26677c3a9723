#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/resource_manager.h"
#include "core/game_phase.h"
#include "core/scenes/scene_controller.h"
#include "economy/boosters/booster_dialogs.h"
#include "economy/boosters/booster_manager.h"
#include "economy/boosters/booster_ui_manager.h"
#include "engine/assets/assets.h"
#include "engine/platform/clock.h"
#include "engine/platform/video_host.h"
#include "engine/scene/enum_names.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;
constexpr DateTicks Minute = 60 * TicksPerSecond;

// The device's clock under the test's hand, and a time server on loopback: trusted time runs on with the device's
// uptime between the server's answers.
struct BoosterFixture : ::testing::Test {
    SimulatedClock* clock = nullptr;
    std::unique_ptr<testing::GameBoot> boot;
    GameManager* game = nullptr;
    PlayerDataObject* p = nullptr;
    BoosterManager* boosters = nullptr;
    std::vector<std::pair<std::string, Boosters>> told;
    std::shared_ptr<GenericObserver> listener;

    void SetUp() override {
        auto owned = std::make_unique<SimulatedClock>(*ParseDateTime("2026-06-01T12:00:00"), 100000);
        clock = owned.get();
        Clock::Use(std::move(owned));
        boot = std::make_unique<testing::GameBoot>(true);
        game = &boot->ToMenu();
        ASSERT_TRUE(game->IsOnline());
        p = &game->PlayerData();
        p->gamePhase = GamePhase::EverythingOpen;
        p->FirstTimeFlowDone = true;
        boosters = BoosterManager::Instance();
        listener = std::make_shared<GenericObserver>([] { return std::string("test"); }, [this](const NBEvent& e) {
            const Boosters* kind = std::any_cast<Boosters>(&e.EventObject);
            told.emplace_back(e.EventName, kind ? *kind : Boosters::None);
        });
        for (auto event : {NBKeltoAdEvents::BoosterAvailable, NBKeltoAdEvents::BoosterActivated,
                           NBKeltoAdEvents::BoosterEnded})
            NBKeltoEventManager::AddObserver(*listener, EnumName(event));
    }
    void TearDown() override {
        for (auto event : {NBKeltoAdEvents::BoosterAvailable, NBKeltoAdEvents::BoosterActivated,
                           NBKeltoAdEvents::BoosterEnded})
            NBKeltoEventManager::RemoveObserver(*listener, EnumName(event));
        boot.reset();
        Clock::Use(std::make_unique<SystemClock>());
    }
    // As the application's loop: the video host answers at the start of a frame.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            VideoHost::Current().Frame();
            World::Frame(testing::GameBoot::Frame);
        }
    }
    // The device's clock moves on; the frames after see it.
    void Pass(std::chrono::nanoseconds time) {
        clock->Advance(time);
        Frames(2);
    }
    void WinATournament() {
        p->KeltoStatistics->seasonWins.emplace();
        p->KeltoStatistics->seasonWins->Add("preseason8", 1);
    }
    int Told(const char* event, Boosters kind) const {
        int count = 0;
        for (const auto& [name, k] : told) count += name == event && k == kind;
        return count;
    }
};

TEST_F(BoosterFixture, NothingIsOfferedBeforeTheFirstTournamentWin) {
    Frames(3);
    EXPECT_EQ(boosters->GetNextPossibleBooster(), Boosters::None);
    EXPECT_TRUE(told.empty());
}

// Points first, as the oldest seed; then, a cool-down after that activation, Energy; each offer told once.
TEST_F(BoosterFixture, TheKindLastActivatedLongestAgoIsOfferedOnceTheCoolDownHasPassed) {
    WinATournament();
    Frames(3);
    EXPECT_EQ(Told("BoosterAvailable", Boosters::Points), 1);
    EXPECT_TRUE(boosters->ShouldShowBoosterPopup(Boosters::Points));

    boosters->ActivateBoosterNow(Boosters::Points);
    EXPECT_EQ(Told("BoosterActivated", Boosters::Points), 1);
    EXPECT_EQ(p->KeltoStatistics->BoostersGained->At("Points"), 1);
    Frames();
    EXPECT_EQ(boosters->GetActiveBooster(), Boosters::Points);
    EXPECT_FALSE(boosters->ShouldShowBoosterPopup(Boosters::Energy));
    EXPECT_LE(boosters->SecondsToActiveBoosterEnd(), 600);
    EXPECT_GE(boosters->SecondsToActiveBoosterEnd(), 598);

    Pass(10min);
    EXPECT_EQ(boosters->GetActiveBooster(), Boosters::None);
    EXPECT_EQ(Told("BoosterEnded", Boosters::None), 1);
    // 20 minutes after it ran out the cool-down is still on.
    Pass(19min);
    EXPECT_EQ(boosters->GetNextPossibleBooster(), Boosters::None);
    Pass(1min);
    EXPECT_EQ(boosters->GetNextPossibleBooster(), Boosters::Energy);
    EXPECT_EQ(Told("BoosterAvailable", Boosters::Energy), 1);
}

// Bought by a video: the request is answered by the host in the frame after, and the round is cheaper for the
// booster's ten minutes of device time, not a moment more.
TEST_F(BoosterFixture, AnEnergyBoosterBoughtByAVideoLowersTheRoundsPriceForItsMinutes) {
    NBKeltoEventManager::AddKeltoEvent(NBKeltoAdEvents::BoosterTryToActivate, Boosters::Energy);
    EXPECT_EQ(boosters->GetActiveBooster(), Boosters::None);
    Frames(3);
    EXPECT_EQ(boosters->GetActiveBooster(), Boosters::Energy);
    EXPECT_EQ(BoosterManager::GetTournamentEnergyCost(), 7);
    Pass(9min + 59s);
    EXPECT_EQ(BoosterManager::GetTournamentEnergyCost(), 7);
    EXPECT_EQ(boosters->SecondsToActiveBoosterEnd(), 1);
    Pass(1s);
    EXPECT_EQ(BoosterManager::GetTournamentEnergyCost(), ResourceManager::TournamentEnergyCost);
    EXPECT_EQ(p->ActiveBoosters->At("Energy"), 0);
}

TEST_F(BoosterFixture, TheEnergyBoosterPutsTheNextEnergyGiftOffByHalfTheWaitSoFar) {
    for (auto [waited, moved] : {std::pair{7, 3}, {250, 125}}) {
        const DateTicks now = game->GetServerTime();
        p->lastEnergyGiven.ticks = now - waited * TicksPerSecond;
        boosters->ActivateBooster(Boosters::Energy);
        EXPECT_EQ((p->lastEnergyGiven.ticks - (now - waited * TicksPerSecond)) / TicksPerSecond, moved) << waited;
    }
}

// The panel of the tournament screen, on the menus' canvas.
struct PanelFixture : BoosterFixture {
    SceneObject* panel = nullptr;
    BoosterUIManager* ui = nullptr;
    void SetUp() override {
        BoosterFixture::SetUp();
        panel = Assets::Instantiate("Menus/BoosterPanel", {}, World::Find("Canvas"));
        ASSERT_NE(panel, nullptr);
        ui = panel->Get<BoosterUIManager>();
        Frames();
    }
    SceneObject& Container() { return *panel->Find("Container"); }
    bool Shows(const char* part) {
        BoosterUI* slot = ui->CurrentBoosterUI();
        SceneObject* found = slot ? slot->Owner().Find(part) : nullptr;
        return found && found->ActiveSelf();
    }
};

TEST_F(PanelFixture, WithNothingOnOfferThePanelStaysHiddenAndItsTabDoesNothing) {
    ui->Init();
    Frames(90);
    EXPECT_FALSE(Container().ActiveSelf());
    EXPECT_FALSE(ui->Showing());
    ui->ShowHide();
    Frames(60);
    EXPECT_FALSE(ui->Showing());
}

TEST_F(PanelFixture, AnOfferSlidesInAndItsDialogPopsUpOnceInThePanelsLife) {
    WinATournament();
    Frames(2);
    ui->Init();
    Frames(120);
    EXPECT_TRUE(ui->Showing());
    EXPECT_EQ(ui->CurrentBooster(), Boosters::Points);
    EXPECT_TRUE(Shows("Watch"));
    EXPECT_NE(dynamic_cast<BoosterPointsDialog*>(DialogManager::Instance()->ActiveDialog()), nullptr);
    DialogManager::Instance()->CloseDialog();
    Frames(60);
    ui->HideCompletely();
    ui->Init();
    Frames(120);
    EXPECT_TRUE(ui->Showing());
    EXPECT_EQ(DialogManager::Instance()->ActiveDialog(), nullptr);
}

// An offer that comes due while the screen is being left for a match stays unshown: it would pop up over the
// match.
TEST_F(PanelFixture, NoOfferPopsUpWhileTheScreenIsLeftForAMatch) {
    WinATournament();
    Frames(2);
    testing::GameBoot::SetMatch(GameMode::Football, 51, 5, 3, false, true);
    SceneController::Instance()->LoadScene("Game");
    ASSERT_TRUE(SceneController::Instance()->IsTransitioning());
    boosters->ShowBoosterPopup(Boosters::Points);
    Frames(2);
    EXPECT_EQ(DialogManager::Instance()->ActiveDialog(), nullptr);
    for (int i = 0; i < 600 && SceneController::Instance()->IsTransitioning(); ++i) Frames();
    EXPECT_FALSE(SceneController::Instance()->IsTransitioning());
    Frames(30);
    EXPECT_EQ(DialogManager::Instance()->ActiveDialog(), nullptr) << "nothing left queued for the match";
}

// A running booster shows as running, also when the tab brings the panel back after it slid out by itself; and
// a slide cut short by leaving the screen does not keep the panel away at the next visit.
TEST_F(PanelFixture, ARunningBoosterShowsItsCountdownAndComesBackByItsTab) {
    boosters->ActivateBoosterNow(Boosters::Energy);
    Frames(2);
    ui->Init();
    Frames(100);
    EXPECT_TRUE(ui->Showing());
    EXPECT_EQ(ui->CurrentBooster(), Boosters::Energy);
    EXPECT_TRUE(Shows("Active"));
    EXPECT_FALSE(Shows("Watch"));
    EXPECT_TRUE(panel->Find("Container/Timer")->ActiveSelf());
    Frames(180);
    EXPECT_FALSE(ui->Showing());
    EXPECT_EQ(ui->CurrentBoosterUI(), nullptr);

    ui->ShowHide();
    Frames(40);
    EXPECT_TRUE(ui->Showing());
    EXPECT_EQ(ui->CurrentBooster(), Boosters::Energy);
    EXPECT_TRUE(Shows("Active"));

    ui->Hide();
    Frames(5);
    ui->HideCompletely();
    EXPECT_FALSE(ui->Showing());
    ui->Init();
    Frames(100);
    EXPECT_TRUE(ui->Showing());
}

// The dialog's yes waits for its video, the booster for its own; the dialog closes when its video is watched.
TEST_F(PanelFixture, TheOffersYesStartsTheBoosterOnceTheVideosAreWatched) {
    auto* dialog = DialogManager::GetDialog<BoosterEnergyDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Show(10);
    Frames(30);
    ASSERT_EQ(DialogManager::Instance()->ActiveDialog(), dialog);
    dialog->OnBooleanButtonOnClick(true);
    EXPECT_EQ(DialogManager::Instance()->ActiveDialog(), dialog);
    Frames(5);
    EXPECT_EQ(boosters->GetActiveBooster(), Boosters::Energy);
    Frames(60);
    EXPECT_EQ(DialogManager::Instance()->ActiveDialog(), nullptr);
}

TEST(BoosterManager, WithoutTrustedTimeNoneRunsAndTheSavedOneWaits) {
    testing::GameBoot boot(false);
    GameManager& game = boot.ToMenu();
    ASSERT_EQ(game.GetServerTime(), 0);
    PlayerDataObject& p = game.PlayerData();
    p.ActiveBoosters->Set("Energy", 10);
    p.BoosterTimes->Set("Energy", DateTime{*ParseDateTime("2026-06-01T11:58:00"), DateTime::Kind::Utc});
    for (int i = 0; i < 5; ++i) World::Frame(testing::GameBoot::Frame);
    const BoosterManager& boosters = *BoosterManager::Instance();
    EXPECT_EQ(boosters.GetActiveBooster(), Boosters::None);
    EXPECT_EQ(boosters.SecondsToActiveBoosterEnd(), -1);
    EXPECT_EQ(BoosterManager::GetTournamentEnergyCost(), ResourceManager::TournamentEnergyCost);
    EXPECT_EQ(p.ActiveBoosters->At("Energy"), 10);
    EXPECT_EQ(boosters.GetNextPossibleBooster(), Boosters::None);
}

}  // namespace
}  // namespace kelto
