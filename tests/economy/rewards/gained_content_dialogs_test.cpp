/*
 * Checks the dialogs that announce a gained character, arena, skin or sum of coins. Most are
 * raised by an event carrying the id of what was gained; the coin dialog and a bare arena dialog
 * are shown by a direct call. A dialog appears only after the dim, and its button stays locked
 * until its elements have come in, so the tests step time before they look and again before they
 * press. The rule that picks a picture by amount is tested apart.
 */
#include "economy/rewards/gained_content_dialogs.h"

#include <gtest/gtest.h>

#include <any>
#include <array>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_boot.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// Gives null when no dialog is up or when the active one is of another type, so a test must assert
// on it before use.
template <class T>
T* Showing() {
    return dynamic_cast<T*>(MenuBoot::Dialogs().ActiveDialog());
}

TEST(SpriteForAmount, TheFirstThresholdThatReachesTheAmountAndTheLastPastThemAll) {
    const std::vector<std::string> sprites{"small", "middle", "big"};
    const std::vector<int> thresholds{100, 500, 1000};
    // A threshold includes its own amount: 100 still takes the first sprite, 101 goes on to the
    // one for 500, and 5000, past them all, takes the last.
    for (const auto& [amount, expected] :
         std::vector<std::pair<int, std::string>>{{50, "small"}, {100, "small"}, {101, "middle"}, {5000, "big"}})
        EXPECT_EQ(*SpriteForAmount(sprites, thresholds, amount), expected) << amount;
    // Three sprites against two thresholds give nothing, even though 50 would fit under the first;
    // lists of equal but zero length do the same.
    EXPECT_EQ(SpriteForAmount(sprites, {100, 500}, 50), nullptr);
    EXPECT_EQ(SpriteForAmount({}, {}, 50), nullptr);
}

TEST(CharacterPurchasedDialog, AGainedCharacterIsAnnouncedAndItsButtonWaitsForTheEntrance) {
    MenuBoot boot;
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Gained, 4);
    // The dim comes first, a quarter of a second.
    MenuBoot::Seconds(0.3f);
    auto* dialog = Showing<CharacterPurchasedDialog>();
    ASSERT_NE(dialog, nullptr);
    Button& ok = *dialog->Owner().Find("Frame/Buttons/OK")->Get<Button>();
    EXPECT_FALSE(ok.interactable) << "locked while the elements come in";
    EXPECT_EQ(dialog->Owner().Find("Frame/Name")->Get<Text>()->text, "Sheriff");
    EXPECT_EQ(dialog->Owner().Find("Frame/Car")->Get<UiImage>()->sprite, "casino/offroad_sheriff_blue_built");
    // Two seconds see the entrance through; only then can the button be pressed.
    MenuBoot::Seconds(2);
    EXPECT_TRUE(ok.interactable);
    EXPECT_TRUE(dialog->Owner().Find("Frame/Name")->ActiveSelf());
    ok.Press();
    MenuBoot::Seconds(1);
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr);
}

TEST(LevelPurchasedDialog, AGainedArenaShowsItsNameAndPicture) {
    MenuBoot boot;
    // The id alone decides name and picture: 52 gives the sprite levels/level52.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Level_Gained, 52);
    // The dim comes first, a quarter of a second.
    MenuBoot::Seconds(0.3f);
    auto* dialog = Showing<LevelPurchasedDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner().Find("Frame/Name")->Get<Text>()->text, "The gap");
    EXPECT_EQ(dialog->Owner().Find("Frame/Picture")->Get<UiImage>()->sprite, "levels/level52");
}

TEST(LevelPurchasedDialog, WithNothingToAnimateItsButtonUnlocksAtOnce) {
    // Else a dialog laid out without animated elements would never let the player go.
    MenuBoot boot;
    // The layout starts at the left margin inside the raw string because its indentation is its
    // structure. It names a close button but no animated elements, and it starts inactive, so Show
    // has to bring it up.
    SceneObject& bare = Assets::Build(ContentNode::Parse(R"(
active: false
Canvas: {sortOrder: 11}
LevelPurchasedDialog: {_closeButton: OK}
children:
  OK: {Image: {}, Button: {}}
)",
                                                         "bare.yaml"),
                                      "Bare");
    bare.Get<LevelPurchasedDialog>()->Show(52);
    MenuBoot::Seconds(0.5f);
    ASSERT_EQ(Showing<LevelPurchasedDialog>(), bare.Get<LevelPurchasedDialog>());
    EXPECT_TRUE(bare.Find("OK")->Get<Button>()->interactable);
    EXPECT_TRUE(bare.Find("OK")->ActiveSelf());
}

TEST(CoinsPurchasedDialog, ItsButtonRunsTheGiversActionAndCloses) {
    MenuBoot boot;
    auto* dialog = DialogManager::GetDialog<CoinsPurchasedDialog>();
    ASSERT_NE(dialog, nullptr);
    int ran = 0;
    // The action writes to ran by reference and counts its runs, so that a second run would show
    // as well as a missing one.
    dialog->Show(75, [&ran] { ++ran; });
    // The dim comes first, a quarter of a second.
    MenuBoot::Seconds(0.3f);
    ASSERT_EQ(Showing<CoinsPurchasedDialog>(), dialog);
    EXPECT_EQ(dialog->Owner().Find("Frame/Amount")->Get<Text>()->text, "+75");
    EXPECT_EQ(dialog->Owner().Find("Frame/Picture")->Get<UiImage>()->sprite, "casino/coins75");
    MenuBoot::Seconds(2);
    // The back key stands for the button here: it must run the giver's action once and close the
    // dialog.
    MenuBoot::BackKey();
    MenuBoot::Seconds(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr);
}

TEST(SkinGainedDialog, EachPreviewStandsApartAndTheSlotsStartOverOnceAllAreClosed) {
    MenuBoot boot;
    // The payload is three strings, the character's id, the skin and the group; the group chooses
    // the heading, as Effects gives the one about wheels.
    auto gain = [](const char* group) {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Skin_Gained,
                                           std::array<std::string, 3>{"5", "NightSkin", group});
    };
    gain("Effects");
    gain("Helmet");
    // The dim comes first, a quarter of a second.
    MenuBoot::Seconds(0.3f);
    // Both gains count at once although one dialog is showing; the second waits its turn.
    EXPECT_EQ(SkinGainedDialog::ItemCount(), 2);
    auto* first = Showing<SkinGainedDialog>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->PreviewSlot(), nullptr);
    // The slots lie 10000 apart along x, the first at -10000 and the second at -20000, so that one
    // preview does not appear in another's picture.
    EXPECT_FLOAT_EQ(first->PreviewSlot()->Position().x, -10000);
    EXPECT_EQ(first->Owner().Find("Frame/Heading/Label")->Get<Text>()->text, "New wheels!");

    for (int closed = 0; closed < 2; ++closed) {
        // Long enough for the entrance and, on the second pass, also for the first dialog to close
        // and the next to come up.
        MenuBoot::Seconds(1.5f);
        auto* showing = Showing<SkinGainedDialog>();
        ASSERT_NE(showing, nullptr);
        if (closed == 1) {
            EXPECT_FLOAT_EQ(showing->PreviewSlot()->Position().x, -20000);
        }
        showing->Owner().Find("Frame/Buttons/OK")->Get<Button>()->Press();
    }
    MenuBoot::Seconds(1);
    // The count has to return to 0, as it sets the next slot: the third gain then starts over at
    // -10000 instead of moving on to -30000.
    EXPECT_EQ(SkinGainedDialog::ItemCount(), 0);
    gain("Car");
    // The dim comes first, a quarter of a second.
    MenuBoot::Seconds(0.3f);
    auto* again = Showing<SkinGainedDialog>();
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->PreviewSlot()->Position().x, -10000);
}

}  // namespace
}  // namespace kelto
