/*
 * Checks the language dialog and the buttons that open dialogs, in a game booted to its menus. An
 * opener object is built from a snippet of content, its button is clicked, and after half a second
 * of frames the dialog manager is asked which dialog is active. The language tests go on to
 * compare the offered languages with the text files on disk, switch to German, and close the
 * dialog in two ways. Frames have to run between an action and its check, as dialogs open and
 * close over time.
 */
#include "menus/dialogs/generic_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "characters/skins/customize_skin_dialog.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localized_label.h"
#include "economy/store/store_dialogs.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/scene/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/menu_boot.h"

namespace kelto {
namespace {

using testing::MenuBoot;
using Languages = LocalizationManager::Languages;

// Null both when no dialog is up and when the active one is of another kind, as a dynamic_cast of
// null gives null.
LanguageSettingsDialog* ShowingLanguageDialog() {
    return dynamic_cast<LanguageSettingsDialog*>(MenuBoot::Dialogs().ActiveDialog());
}

TEST(LanguageSettingsDialog, TheDialogButtonOpensItWithAButtonForEveryLanguageTheGameHasTextsOf) {
    MenuBoot boot;
    SceneObject& opener = Assets::Build(ContentNode::Parse(R"(
Button: {}
DialogButton: {dialogType: LanguageSettings}
)",
                                                           "opener.yaml"),
                                        "Opener");
    opener.Get<Button>()->onClick();
    MenuBoot::Seconds(0.5f);
    LanguageSettingsDialog* dialog = ShowingLanguageDialog();
    ASSERT_NE(dialog, nullptr);

    // A language counts as offered when its enum name equals the stem of a text file, so a new
    // .txt file without a button fails the test, and so does a button without a file.
    std::set<std::string> files, offered;
    for (const auto& entry : std::filesystem::directory_iterator("content/text"))
        if (entry.path().extension() == ".txt") files.insert(entry.path().stem().string());
    // The walk keeps its own stack, starting at the dialog's root. Buttons go into a vector and
    // not a set, so that two buttons for one language still show in the count below.
    std::vector<LanguageButton*> buttons;
    std::vector<SceneObject*> pending{&dialog->Owner()};
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        if (auto* button = object->Get<LanguageButton>()) buttons.push_back(button);
        for (SceneObject* child : object->Children()) pending.push_back(child);
    }
    for (LanguageButton* button : buttons) offered.insert(std::string(EnumName(button->Language())));
    EXPECT_FALSE(files.empty());
    EXPECT_EQ(offered, files);
    EXPECT_EQ(buttons.size(), files.size()) << "one button a language";

    // A choice switches the language and rebuilds the menus; the dialog stays up, now in that language.
    Text& heading = *dialog->Owner().Find("Frame/Heading/Label")->Get<Text>();
    EXPECT_EQ(heading.text, "Language");
    for (LanguageButton* button : buttons)
        if (button->Language() == Languages::German) button->Get<Button>()->onClick();
    MenuBoot::Seconds(1);
    EXPECT_EQ(LocalizationManager::Instance()->GetCurrentLanguage(), Languages::German);
    EXPECT_EQ(ShowingLanguageDialog(), dialog);
    EXPECT_EQ(heading.text, "Sprache");
}

TEST(DialogButton, OpensTheCoinPacksAndPlayerOnesFormulaSkins) {
    MenuBoot boot;
    for (const char* type : {"CoinIAP", "Player1Customization"}) {
        SCOPED_TRACE(type);
        SceneObject& opener = Assets::Build(
            ContentNode::Parse(std::string("Button: {}\nDialogButton: {dialogType: ") + type + "}\n", "opener.yaml"),
            "Opener");
        opener.Get<Button>()->onClick();
        MenuBoot::Seconds(0.5f);
        Dialog* shown = MenuBoot::Dialogs().ActiveDialog();
        ASSERT_NE(shown, nullptr) << "the button opened nothing";
        if (std::string(type) == "CoinIAP") {
            EXPECT_NE(dynamic_cast<CoinPackDialog*>(shown), nullptr);
        } else {
            auto* skins = dynamic_cast<CustomizeSkinDialog*>(shown);
            ASSERT_NE(skins, nullptr);
            EXPECT_EQ(skins->Character(), CarID::formula);
            EXPECT_TRUE(skins->IsPlayer1());
        }
        // Closed and given a second to go, so that the next type's check cannot find this dialog
        // still active.
        MenuBoot::Dialogs().CloseDialog();
        MenuBoot::Seconds(1);
    }
}

TEST(LanguageSettingsDialog, ItsCloseOperationAndTheBackKeyCloseIt) {
    MenuBoot boot;
    for (bool backKey : {false, true}) {
        // The Ref turns false once the dialog is gone, which is how the end of the loop tells a
        // destroyed dialog from a merely hidden one.
        Ref<LanguageSettingsDialog> dialog(DialogManager::GetDialog<LanguageSettingsDialog>());
        ASSERT_TRUE(dialog);
        dialog->Show();
        MenuBoot::Seconds(0.5f);
        ASSERT_EQ(ShowingLanguageDialog(), dialog.Get()) << backKey;
        if (backKey)
            EXPECT_TRUE(MenuBoot::Dialogs().CloseDialogWithBackButton());
        else
            EXPECT_TRUE(dialog->Call("OnClickClose"));
        MenuBoot::Seconds(1);
        EXPECT_FALSE(dialog) << backKey;
        EXPECT_FALSE(MenuBoot::Dialogs().IsShowingDialog()) << backKey;
    }
}

}  // namespace
}  // namespace kelto
