/*
 * Covers the privacy side of the settings: data requests, erasure, the advertising consent toggle,
 * the policy button and copying the version text. The fixture opens the settings screen, the tests
 * click its entries, and the results are read from the dialog shown and from the stored data
 * collection settings. Those settings are what the dialogs, labels and toggles share, and the
 * label and the toggle read them again when they are enabled. Frames run after a click before a
 * dialog is looked for.
 */
#include <gtest/gtest.h>

#include "core/game/player_settings.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/menu_boot.h"
#include "menus/privacy/data_erasure.h"
#include "menus/privacy/data_request_dialog.h"
#include "menus/privacy/privacy_buttons.h"
#include "menus/settings/settings_menu.h"
#include "services/analytics/data_collection_settings.h"

namespace kelto {
namespace {

using testing::MenuBoot;

TEST(DataRequestDialog, AnAddressNeedsANameADottedDomainAndAShortTopLevel) {
    for (auto [address, valid] : {std::pair{"player@example.org", true},
                                  {"first.last-name_2@mail.example.co", true},
                                  {"x@example.info", true},
                                  {"x@[10.0.0.1]", true},
                                  {"x@10.0.0.123", true},
                                  {"x@example", false},
                                  {"x@example.games", false},
                                  {"example.org", false},
                                  {"x y@example.org", false},
                                  {"", false}})
        EXPECT_EQ(DataRequestDialog::IsEmail(address), valid) << address;
}

/// The settings screen of a fresh install, with the dialog queue.
struct Privacy : MenuBoot {
    SettingsMenu* screen = nullptr;
    // Settles before the screen is fetched, so the switch to the settings is over when a test
    // makes its first click.
    Privacy() {
        handler->TransitionToNextScreen(Menus::Settings);
        Settle();
        screen = handler->GetMenu(Menus::Settings)->Get<SettingsMenu>();
    }
    // Null when nothing is shown or when the active dialog is not a T, so a test can use it as a
    // condition to wait on.
    template <class T>
    T* Showing() const {
        Dialog* active = Dialogs().ActiveDialog();
        return active ? dynamic_cast<T*>(active) : nullptr;
    }
    // The second of frames lets the closed dialog go and a queued one take its place.
    void ToTheNextDialog() {
        Dialogs().CloseDialog();
        Seconds(1);
    }
};

TEST(DataRequestDialog, WithoutADataServiceItSaysNothingWasSentAndChangesNothing) {
    Privacy menu;
    menu.screen->OnClickDataRequests();
    menu.Seconds(1);
    auto* dialog = menu.Showing<DataRequestDialog>();
    ASSERT_NE(dialog, nullptr);
    Text* error = dialog->Owner().Find("Frame/Error")->Get<Text>();
    // Nothing is filled in yet. The address is checked before the kind of request, so the two
    // messages come one after the other as the form is completed.
    dialog->SendRequest();
    EXPECT_EQ(error->text, "That is not a whole e-mail address.");
    EXPECT_EQ(error->color.a, 1);
    dialog->Owner().Find("Frame/Email")->Get<TextField>()->SetValue("player@example.org");
    dialog->SendRequest();
    EXPECT_EQ(error->text, "Choose what you are asking for.");
    dialog->OnClickDataErasure();
    EXPECT_EQ(dialog->RequestType(), "erasure");
    dialog->SendRequest();
    // The outcome arrives some frames after sending, so the test waits for the dialog and not for
    // a fixed time.
    ASSERT_TRUE(menu.RunUntil([&] { return menu.Showing<OkWithDescDialog>() != nullptr; }));
    Text* title = menu.Showing<OkWithDescDialog>()->Owner().Find("Frame/Heading/Label")->Get<Text>();
    EXPECT_EQ(title->text, "Request not sent");
    // A request that was not sent must not be recorded as made.
    EXPECT_FALSE(DataCollectionSettings::IsDataRemovalRequested());
}

TEST(DataRequestDialog, ChoosingErasureOnceItIsRequestedWithdrawsTheRequest) {
    Privacy menu;
    // Set before the dialog opens: with a removal already on record, the erasure choice stands for
    // its withdrawal.
    DataCollectionSettings::SetDataRemovalRequested(true);
    menu.screen->OnClickDataRequests();
    menu.Seconds(1);
    auto* dialog = menu.Showing<DataRequestDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->OnClickDataErasure();
    EXPECT_EQ(dialog->RequestType(), "cancelErasure");
    dialog->OnClickDataRetrieve();
    EXPECT_EQ(dialog->RequestType(), "retrieve");
    // The choices exclude each other, so picking retrieval takes the check off erasure.
    EXPECT_TRUE(dialog->Owner().Find("Frame/Choices/Retrieve/Check")->ActiveSelf());
    EXPECT_FALSE(dialog->Owner().Find("Frame/Choices/Erasure/Check")->ActiveSelf());
}

TEST(DataErasure, TheConfirmationStopsCollectionAndTheLabelThenTurnsItBackOn) {
    Privacy menu;
    auto* label = menu.screen->Owner().Find("List/Content/Erase")->Get<DataErasureLabel>();
    ASSERT_TRUE(label->OffersErasure());
    label->OnClick();
    menu.Seconds(1);
    auto* confirm = menu.Showing<ConfirmDataErasureDialog>();
    ASSERT_NE(confirm, nullptr);
    // Opening the confirmation records nothing; the request is made by the button inside it.
    EXPECT_FALSE(DataCollectionSettings::IsDataRemovalRequested());
    confirm->Owner().GetInChildren<DataErasureButton>()->OnClick();
    EXPECT_TRUE(DataCollectionSettings::IsDataRemovalRequested());
    EXPECT_FALSE(DataCollectionSettings::IsAllowedToCollectData());
    menu.Seconds(1);
    ASSERT_NE(menu.Showing<OkDialog>(), nullptr);
    menu.ToTheNextDialog();
    // The label reads the choice when it is enabled again.
    label->Owner().SetActive(false);
    label->Owner().SetActive(true);
    EXPECT_FALSE(label->OffersErasure());
    label->OnClick();
    EXPECT_FALSE(DataCollectionSettings::IsDataRemovalRequested());
    // A withdrawn request is stored as -1, not removed.
    EXPECT_EQ(PlayerSettings().GetInt(DataCollectionSettings::DATA_REMOVAL_REQUESTED), -1);
}

TEST(SettingsMenu, OffersNoSwitchForAdvertisingTheGameDoesNotShow) {
    Privacy menu;
    EXPECT_EQ(menu.screen->Owner().GetInChildren<AdsAgreementToggle>(true), nullptr);
}

TEST(AdsAgreementToggle, AFreshInstallConsentsAndAnErasureRequestOpensItOff) {
    Privacy menu;
    // The toggle where a screen would place it: on a button, with its two checks.
    SceneObject& row = Assets::Build(ContentNode::Parse(R"(
RectTransform: {sizeDelta: [100, 20]}
Image: {}
Button: {}
AdsAgreementToggle: {_toggledCheck: On, _unToggledCheck: Off}
children:
  On: {RectTransform: {}}
  Off: {RectTransform: {}}
)", "toggle.yaml"), "Toggle");
    // Placed under the open settings screen, so that the toggle sits in a live screen when its
    // state is read.
    row.SetParent(&menu.screen->Owner());
    auto* toggle = row.Get<AdsAgreementToggle>();
    EXPECT_TRUE(toggle->IsToggled());
    EXPECT_TRUE(row.Find("On")->ActiveSelf());
    toggle->OnClick();
    // Refused consent is stored as -1 and given consent as 1, so the stored number is checked and
    // not just the toggle's look.
    EXPECT_EQ(PlayerSettings().GetInt(DataCollectionSettings::CONSENT_GIVEN), -1);
    EXPECT_TRUE(row.Find("Off")->ActiveSelf());
    toggle->OnClick();
    EXPECT_EQ(PlayerSettings().GetInt(DataCollectionSettings::CONSENT_GIVEN), 1);
    // Stored consent stays at 1 here. Switching the row off and on makes the toggle read its state
    // again, and the erasure request then outweighs the consent.
    DataCollectionSettings::SetDataRemovalRequested(true);
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_FALSE(toggle->IsToggled());
    // Consent is still stored, so turning the toggle on changes nothing stored.
    toggle->OnClick();
    EXPECT_TRUE(toggle->IsToggled());
    EXPECT_EQ(PlayerSettings().GetInt(DataCollectionSettings::CONSENT_GIVEN), 1);
    // The toggle now shows on, yet the pending erasure request still rules targeted ads out.
    EXPECT_FALSE(DataCollectionSettings::IsAllowedToShowTargetedAds());
}

TEST(PrivacyPolicyButton, WithoutAnAddressTheGameSaysItSendsNothingOffTheMachine) {
    Privacy menu;
    ::testing::internal::CaptureStderr();
    menu.screen->OnClickPrivacy();
    const std::string logged = ::testing::internal::GetCapturedStderr();
    // The log is searched for the lower-case word "error", so other output on stderr does not fail
    // the test.
    EXPECT_EQ(logged.find("error"), std::string::npos) << "an address not set yet is no error: " << logged;
    menu.Seconds(1);
    auto* dialog = menu.Showing<OkWithDescDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner().Find("Frame/Heading/Label")->Get<Text>()->text, "Privacy policy");
    EXPECT_NE(dialog->Owner().Find("Frame/Body")->Get<Text>()->text.find("sends nothing off the machine"),
              std::string::npos);
}

/// Keeps copied text in memory, or refuses it.
class MemoryClipboard : public ClipboardHost {
public:
    explicit MemoryClipboard(bool works) : _works(works) {}
    // When refusing, it returns false and keeps the text it held, so a failed copy can be seen
    // from the unchanged contents.
    bool SetText(const std::string& text) override {
        if (_works) _text = text;
        return _works;
    }
    std::string Text() override { return _text; }

private:
    bool _works;
    std::string _text;
};

// The answer says what happened: copied, refused by the clipboard, or nothing to copy.
TEST(CopyToClipBoardButton, CopiesTheVersionAndSaysTrulyWhetherItWorked) {
    // "told" is the text the dialog must show and "held" what the clipboard must contain
    // afterwards, so a message that claims too much fails against the contents.
    struct Case {
        bool clipboardWorks, hasText;
        const char* told;
        const char* held;
    };
    for (const Case& row : {Case{true, true, "Copied to the clipboard.", "v 2.19.0"},
                            Case{false, true, "The clipboard could not take the text.", ""},
                            Case{true, false, "There is nothing to copy yet.", ""}}) {
        MenuBoot menus;
        // The clipboard takes ownership of the host. Each row gets a new, empty one, so text
        // copied in the first row cannot pass for a result in the next.
        Clipboard::Use(std::make_unique<MemoryClipboard>(row.clipboardWorks));
        SceneObject* settings = menus.handler->GetMenu(Menus::Settings);
        auto* version = settings->Find("Side/Info/Version")->Get<Text>();
        version->text = row.hasText ? "v 2.19.0" : "";
        settings->Find("Side/Info/Version/Copy")->Get<CopyToClipBoardButton>()->OnClick();
        menus.Seconds(1);
        auto* told = dynamic_cast<OkDialog*>(MenuBoot::Dialogs().ActiveDialog());
        ASSERT_NE(told, nullptr) << row.told;
        EXPECT_EQ(told->Owner().Find("Frame/Body")->Get<Text>()->text, row.told);
        EXPECT_EQ(Clipboard::Text(), row.held) << row.told;
        // Takes the memory clipboard out of use again, so that it does not outlast the row.
        Clipboard::Use(nullptr);
    }
}

}  // namespace
}  // namespace kelto
