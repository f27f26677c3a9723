/*
 * Checks how the prize machine draws, grants and spins, in a booted game. One group of tests asks
 * ContentProvider directly for prizes and hands them back to GivePrize. The other presses the
 * buttons of PrizeMachineUI on the canvas and runs frames until the spin ends. The player's
 * profile is the state both share: owned cars decide what can be drawn, and coins, pending coins
 * and free spins show how a spin was paid. Tests write the profile directly, so it must be set
 * before the draw or press that reads it.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game_phase.h"
#include "engine/assets/assets.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "tournament/content_provider.h"
#include "tournament/prizes/prize_machine_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kelto {
namespace {

// The profile keeps cars as plain ints, and this is the value CarID::offroad_sheriff is stored
// under: giving that prize puts 4 into openCarIds.
constexpr int Sheriff = 4;

// The tree of the shipped content, as a new player finds it.
TEST(ContentProvider, UntilTheSheriffIsOwnedEveryDrawIsTheSheriffAndAfterwardsNeverAgain) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    ContentProvider& provider = *ContentProvider::Instance();
    ASSERT_FALSE(p.openCarIds->Contains(Sheriff));
    // A draw is random, so one right answer could be luck; twenty in a row show that the sheriff
    // has no rival.
    for (int i = 0; i < 20; ++i) {
        const PrizeMachineObject* prize = provider.GetRandomPrize();
        ASSERT_NE(prize, nullptr);
        // This has to stop the test on failure, because the static_cast on the next line is valid
        // only for a character prize.
        ASSERT_EQ(prize->PrizeType(), PrizeMachinePrizeType::Character);
        EXPECT_EQ(static_cast<const PrizeMachineItemCharacter*>(prize)->Character(), CarID::offroad_sheriff);
    }
    // The gain is told before the profile holds it.
    bool heldWhenTold = true;
    auto listener = NBKeltoEventManager::AddObserver(
        [] { return std::string("test"); },
        [&](const NBEvent& event) {
            EXPECT_EQ(std::any_cast<int>(event.EventObject), Sheriff);
            heldWhenTold = p.openCarIds->Contains(Sheriff);
        },
        NBKeltoEvents::Car_Gained);
    provider.GivePrize(*provider.GetRandomPrize());
    // The callback refers to locals of this test, so it is taken off before they go out of scope.
    NBKeltoEventManager::RemoveObserver(*listener, NBKeltoEvents::Car_Gained);
    // The flag starts as true, so this fails both when the car was already held and when no event
    // came.
    EXPECT_FALSE(heldWhenTold);
    EXPECT_TRUE(p.openCarIds->Contains(Sheriff));

    std::map<PrizeMachinePrizeType, int> kinds;
    for (int i = 0; i < 300; ++i) {
        const PrizeMachineObject* prize = provider.GetRandomPrize();
        ASSERT_NE(prize, nullptr);
        ++kinds[prize->PrizeType()];
        if (prize->PrizeType() == PrizeMachinePrizeType::Character) {
            EXPECT_NE(static_cast<const PrizeMachineItemCharacter*>(prize)->Character(), CarID::offroad_sheriff);
        }
    }
    // A kind that was never drawn is created here with a count of 0, so a missing kind fails the
    // check like any other.
    EXPECT_GT(kinds[PrizeMachinePrizeType::Coin], 0);
    EXPECT_GT(kinds[PrizeMachinePrizeType::Character], 0);
    EXPECT_GT(kinds[PrizeMachinePrizeType::UpgradePoint], 0);
}

// A small tree of our own under the provider of a booted game, with the sheriff owned.
struct DrawFixture : ::testing::Test {
    // The booted game is declared first and so destroyed last, after the prize objects that the
    // tests hang under its provider. The tree holds plain pointers to those members and owns none
    // of them.
    testing::GameBoot boot;
    PlayerDataObject* p = nullptr;
    ContentProvider* provider = nullptr;
    PrizeMachineComposite root;
    PrizeMachineItemCoins a, b, c;
    PrizeMachineItemCharacter tiger;

    void SetUp() override {
        p = &boot.ToMenu().PlayerData();
        // As long as the sheriff is not owned the shipped tree yields nothing else, so he is given
        // first to keep that rule out of these tests.
        p->openCarIds->Add(Sheriff);
        provider = ContentProvider::Instance();
        a.coinAmount = 1;
        b.coinAmount = 2;
        c.coinAmount = 3;
        // a and b keep the weight they start with, so c counts double: shares of 1, 1 and 2 out of
        // 4.
        c.SetWeight(2);
        tiger.character = CarID::tiger;
        provider->SetPrizes(&root);
    }
    // The provider keeps the address of root, a member of the fixture, and must let go of it
    // before the fixture is destroyed.
    void TearDown() override { provider->SetPrizes(nullptr); }
};

TEST_F(DrawFixture, ChildrenAreDrawnByWeight) {
    root.listOfPrizeObjects = {&a, &b, &c};
    std::map<const PrizeMachineObject*, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[provider->GetRandomPrize()];
    // Half of 4000 draws is 2000 with a standard deviation of about 32, and a quarter is 1000 with
    // about 27. The tolerances are more than four deviations wide, so chance hardly ever breaks
    // them, while equal weights, at about 1333 each, would.
    EXPECT_NEAR(drawn[&c], 2000, 150);
    EXPECT_NEAR(drawn[&a], 1000, 120);
    EXPECT_NEAR(drawn[&b], 1000, 120);
}

// A character won at the slot machine is never drawn again, though nothing told the provider.
TEST_F(DrawFixture, WhatIsOwnedIsLearntAgainBeforeEachDraw) {
    root.listOfPrizeObjects = {&tiger, &a};
    // Against a's single share the tiger wins about 1000 draws in 1001, so a draw that still
    // counted it after the purchase would show at once.
    tiger.SetWeight(1000);
    EXPECT_EQ(provider->GetRandomPrize(), &tiger);
    // The id goes straight into the profile with no event raised, so the provider can learn of it
    // only by looking at the profile when it draws.
    p->openCarIds->Add(static_cast<int>(CarID::tiger));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(provider->GetRandomPrize(), &a);
}

TEST_F(DrawFixture, NothingToWinGivesNoPrizeAndTheMachineChargesNothing) {
    PrizeMachineItemCoins zero;
    zero.SetWeight(0);
    struct Case {
        const char* what;
        std::vector<const PrizeMachineObject*> children;
    };
    // Two different ways to end up empty: a child that is left out because it is owned, and a
    // child that is still there but has no weight to be picked by.
    for (const Case& each : {Case{"everything owned", {&tiger}}, Case{"weights summing to 0", {&zero}}}) {
        p->openCarIds->Add(static_cast<int>(CarID::tiger));
        root.listOfPrizeObjects = each.children;
        EXPECT_EQ(provider->GetRandomPrize(), nullptr) << each.what;

        SceneObject* machine = Assets::Instantiate("Menus/PrizeMachine", {}, World::Find("Canvas"));
        ASSERT_NE(machine, nullptr);
        PrizeMachineUI& ui = *machine->Get<PrizeMachineUI>();
        machine->SetActive(true);
        // 300 coins would pay for a spin, which costs 100, so a refusal here cannot come from a
        // lack of money.
        p->SetCoins(300);
        p->freeSpins = 1;
        // The machine keeps a free-spin count of its own beside the profile's, so both are set.
        ui.SetFreeSpins(1);
        ui.OnClickPrizeMachineButton();
        EXPECT_FALSE(ui.Spinning()) << each.what;
        EXPECT_EQ(p->coins(), 300) << each.what;
        EXPECT_EQ(p->freeSpins, 1) << each.what;
        // With no free spin left on the machine, the second press would have to be paid in coins,
        // which covers the other way of paying.
        ui.SetFreeSpins(0);
        ui.OnClickPrizeMachineButton();
        EXPECT_EQ(p->coins(), 300) << each.what;
        // A price taken but not yet settled would show here even if the balance looked right.
        EXPECT_EQ(p->pendingCoins, 0) << each.what;
        SceneObject::Destroy(*machine);
        World::Frame(testing::GameBoot::Frame);
    }
}

TEST_F(DrawFixture, GrantsEachKindIntoTheProfile) {
    PrizeMachineItemArena arena;
    arena.arena = 98;
    PrizeMachineItemUpgradePoint points;
    points.character = CarID::formula;
    points.upgradePointAmount = 3;
    PrizeMachineItemSkinPart part;
    part.skinID = "NightformulaSkin";
    part.character = CarID::formula;
    part.skinGroup = SkinGroups::Car;
    // The booted profile may already hold coins, so the grant is measured as a difference.
    const int coins = p->coins();
    provider->GivePrize(c);
    EXPECT_EQ(p->coins(), coins + 3);
    provider->GivePrize(arena);
    EXPECT_TRUE(p->openLevelIds->Contains(98));
    // Both the whole table and the entry for this character may be absent before the first grant,
    // and either counts as 0 points. The key 4 is the formula's id 5 less one, not the sheriff's
    // car id of the same value.
    const int32_t* had = p->characterUpgradePoints ? p->characterUpgradePoints->Find(4) : nullptr;
    const int before = had ? *had : 0;
    // Each event must carry exactly a std::array<int, 2>; with another payload type any_cast
    // throws std::bad_any_cast.
    std::vector<std::array<int, 2>> told;
    auto observer = NBKeltoEventManager::AddObserver(
        [] { return std::string("test"); },
        [&](const NBEvent& event) { told.push_back(std::any_cast<std::array<int, 2>>(event.EventObject)); },
        NBKeltoEvents::Upgrade_Points_Gained);
    // The event names the character by its full id, so it carries 5 and 3, while the profile files
    // the same points under 4.
    provider->GivePrize(points);
    EXPECT_EQ(p->characterUpgradePoints->At(4), before + 3);  // by the character's id less one
    // In the shape the upgrade-point dialog's observer reads.
    EXPECT_EQ(told, (std::vector<std::array<int, 2>>{{static_cast<int>(CarID::formula), 3}}));
    provider->GivePrize(part);
    // The unlocked part is filed under the skin's id with the group's name appended, so each group
    // of one skin is unlocked on its own.
    EXPECT_TRUE(p->UnlockedParts->Contains("NightformulaSkinCar"));
    // A composite only groups other prizes and has nothing to grant itself, so giving one is
    // refused with an exception instead of being ignored.
    EXPECT_THROW(provider->GivePrize(static_cast<const PrizeMachineObject&>(root)), std::out_of_range);
}

TEST(ContentProvider, AtStartTheCoinsOfASpinThatNeverPaidOutComeBack) {
    testing::GameBoot boot;
    PlayerDataObject& p = boot.ToMenu().PlayerData();
    const int coins = p.coins();
    // This is the state a paid spin leaves when the game stops before the prize is given: the
    // price has left the balance and sits in pendingCoins.
    p.pendingCoins = 100;
    ContentProvider::Instance()->ReloadLockedItems();
    EXPECT_EQ(p.coins(), coins + 100);
    // Clearing matters as much as the refund: if the 100 stayed here, the next start would pay it
    // back again.
    EXPECT_EQ(p.pendingCoins, 0);
}

// The machine of the content on the menus' canvas, after the first-time flow.
struct MachineFixture : ::testing::Test {
    testing::GameBoot boot;
    PlayerDataObject* p = nullptr;
    SceneObject* machine = nullptr;
    PrizeMachineUI* ui = nullptr;
    std::vector<PrizeMachineStateChanged> told;

    void SetUp() override {
        p = &boot.ToMenu().PlayerData();
        p->gamePhase = GamePhase::EverythingOpen;
        p->openCarIds->Add(Sheriff);
        machine = Assets::Instantiate("Menus/PrizeMachine", {}, World::Find("Canvas"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use machine
        // without checking it again.
        ASSERT_NE(machine, nullptr);
        ui = machine->Get<PrizeMachineUI>();
        // The listener is added before the machine is activated, so that told holds the states
        // from the very beginning.
        ui->stateChangedDelegate.Add(*machine, [this](PrizeMachineStateChanged state) { told.push_back(state); });
        machine->SetActive(true);
        World::Frame(testing::GameBoot::Frame);
    }
    // Runs at most seconds times 60 frames, 480 by default, and stops as soon as the spin is over.
    // It returns false if the spin is still going at the limit, and true without running a frame
    // if nothing was spinning.
    bool RunUntilEnded(float seconds = 8) {
        for (int i = 0; i < seconds * 60 && ui->Spinning(); ++i) World::Frame(testing::GameBoot::Frame);
        return !ui->Spinning();
    }
};

TEST_F(MachineFixture, AFreeSpinPaysItsPrizeAndTouchesNoCoins) {
    p->freeSpins = 3;
    ui->SetFreeSpins(3);
    const int coins = p->coins();
    ui->OnClickPrizeMachineButton();
    ASSERT_TRUE(ui->Spinning());
    // The profile loses the free spin at the press, while the machine goes on showing 3 until the
    // prize is given. A game stopped in between therefore cannot use the same spin twice.
    EXPECT_EQ(p->freeSpins, 2);
    EXPECT_EQ(ui->FreeSpins(), 3);
    const PrizeMachineObject* prize = ui->PendingPrize();
    ASSERT_NE(prize, nullptr);
    // The draw may itself be coins, so its amount is added to the expected balance; for other
    // kinds the balance must stay as it was.
    const int coinPrize =
        prize->PrizeType() == PrizeMachinePrizeType::Coin ? static_cast<const PrizeMachineItemCoins*>(prize)->CoinAmount() : 0;
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(ui->FreeSpins(), 2);
    EXPECT_EQ(p->coins(), coins + coinPrize);
    EXPECT_EQ(p->pendingCoins, 0);
    // Comparing the whole list also rules out a state told twice or in the wrong order.
    EXPECT_EQ(told, (std::vector{PrizeMachineStateChanged::Started, PrizeMachineStateChanged::Ended}));
}

// A tap on the reel ends the loop at once, and the wind-down that follows is still the same spin: a second tap
// on the button then neither pays again nor draws again.
TEST_F(MachineFixture, TheSpinRefusesTapsUntilItsPrizeIsGivenEvenAfterASkip) {
    // After the first spin 200 coins remain, enough for another, so the refusal of the second tap
    // further down can only come from the running spin.
    p->SetCoins(300);
    ui->SetFreeSpins(0);
    ui->OnClickPrizeMachineButton();
    EXPECT_EQ(p->coins(), 200);
    EXPECT_EQ(p->pendingCoins, 100);
    // The skip acts on the loop, so the animation is first given time to get there.
    for (int i = 0; i < 50; ++i) World::Frame(testing::GameBoot::Frame);
    EXPECT_EQ(ui->CurrentState(), PrizeMachineAnimationState::Loop);
    const PrizeMachineObject* prize = ui->PendingPrize();
    ui->OnClickBackgroundButton();
    World::Frame(testing::GameBoot::Frame);
    EXPECT_EQ(ui->CurrentState(), PrizeMachineAnimationState::End);
    // Animating is already false although the spin is not over. If the button went by it, the next
    // tap would take another 100 coins and replace the prize.
    EXPECT_FALSE(ui->Animating());
    ui->OnClickPrizeMachineButton();
    EXPECT_EQ(p->coins(), 200);
    EXPECT_EQ(p->pendingCoins, 100);
    EXPECT_EQ(ui->PendingPrize(), prize);
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(p->pendingCoins, 0);
    // One Started and one Ended: neither the skip nor the refused tap may tell a state of its own.
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(MachineFixture, ClosingMidSpinStillGivesThePrizeAndWritesTheProfile) {
    p->freeSpins = 1;
    ui->SetFreeSpins(1);
    p->openCarIds->Remove(Sheriff);  // so that the prize is the sheriff
    ui->OnClickPrizeMachineButton();
    World::Frame(testing::GameBoot::Frame);
    ui->OnClickClose();
    // No frame runs after the close, so the prize has to be given inside OnClickClose itself and
    // cannot wait for the animation.
    EXPECT_FALSE(ui->Spinning());
    EXPECT_TRUE(p->openCarIds->Contains(Sheriff));
    EXPECT_EQ(ui->FreeSpins(), 0);
    EXPECT_EQ(told.back(), PrizeMachineStateChanged::Ended);
}

TEST_F(MachineFixture, WithoutCoinsOrFreeSpinsTheButtonCannotBeUsed) {
    // One coin short of the price of 100, the edge at which the button must still refuse.
    p->SetCoins(99);
    ui->SetFreeSpins(0);
    World::Frame(testing::GameBoot::Frame);
    EXPECT_FALSE(ui->HasCoinsToUse());
    // The handler is called directly, so it has to refuse by itself, whatever the button looks
    // like.
    ui->OnClickPrizeMachineButton();
    EXPECT_FALSE(ui->Spinning());
    EXPECT_EQ(p->coins(), 99);
}

// A skin part shows as its character wearing it on the prize cell, in place of the cell's picture; the next spin
// carries that thumbnail away with the reel and lands on its own prize's picture.
TEST_F(MachineFixture, ASkinPartShowsItsCharacterWearingItAndTheNextSpinTakesItAway) {
    PrizeMachineComposite root;
    PrizeMachineItemSkinPart part;
    part.skinID = "NightformulaSkin";
    part.character = CarID::formula;
    part.skinGroup = SkinGroups::Car;
    PrizeMachineItemCoins coins;
    coins.coinAmount = 50;
    root.listOfPrizeObjects = {&part};
    p->openCarIds->Add(static_cast<int>(CarID::formula));
    ContentProvider::Instance()->SetPrizes(&root);
    // One free spin for each of the two spins below, so neither depends on the coin balance.
    p->freeSpins = 2;
    ui->SetFreeSpins(2);

    ui->OnClickPrizeMachineButton();
    // The tree has a single child, so the draw is certain and the rest of the test can rely on
    // this prize.
    ASSERT_EQ(ui->PendingPrize(), &part);
    SceneObject* thumbnail = ui->PrizeThumbnail();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_FALSE(thumbnail->ActiveSelf()) << "hidden while the reel turns";
    ASSERT_TRUE(RunUntilEnded());
    UiImage* cell = machine->Find("Cabinet/Window/Glass/Reel/Cell3")->Get<UiImage>();
    EXPECT_TRUE(thumbnail->ActiveSelf());
    EXPECT_FALSE(cell->Enabled()) << "the thumbnail takes the cell's place";
    EXPECT_EQ(thumbnail->Parent(), cell->Owner().Parent()) << "it turns with the reel, inside its glass";
    EXPECT_EQ(thumbnail->Get<RectTransform>()->anchoredPosition, cell->Owner().Get<RectTransform>()->anchoredPosition);
    EXPECT_TRUE(p->UnlockedParts->Contains("NightformulaSkinCar"));

    // The provider holds the address of root, so changing the list is enough for the next draw and
    // SetPrizes is not needed again.
    root.listOfPrizeObjects = {&coins};
    ui->OnClickPrizeMachineButton();
    ASSERT_EQ(ui->PendingPrize(), &coins);
    // The machine drops its reference at the press, while the old object may stay on the reel
    // until it has turned away; that it is really gone is checked by name after the spin.
    EXPECT_EQ(ui->PrizeThumbnail(), nullptr);
    ASSERT_TRUE(RunUntilEnded());
    World::Frame(testing::GameBoot::Frame);
    EXPECT_EQ(machine->Find("Cabinet/Window/Glass/Reel/PrizeThumbnail"), nullptr) << "gone with the reel";
    EXPECT_TRUE(cell->Enabled());
    // The picture follows the amount: 50 coins show the sprite ending in 50.
    EXPECT_EQ(cell->sprite, "casino/coins50");
    // root is a local of this test, so the provider has to let go of it before the test returns.
    ContentProvider::Instance()->SetPrizes(nullptr);
}

}  // namespace
}  // namespace kelto
