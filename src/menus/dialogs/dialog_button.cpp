/*
 * Opens one of four dialogs when the button on the same object is pressed. The click handler is
 * added on enable and removed on disable, and Open picks the dialog by the type set on the
 * component.
 */
#include "menus/dialogs/dialog_button.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "menus/dialogs/coin_pack_offer.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/versus/skin_customizer.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(DialogButton);
KELTO_ENUM(DialogType, CoinIAP, Player1Customization, GeneralSettings, LanguageSettings);

void DialogButton::Describe(Type<DialogButton>& type) {
    type.Field("dialogType", &DialogButton::_dialogType).Operation("Open", &DialogButton::Open);
}

void DialogButton::OnEnable() {
    if (auto* button = Get<Button>()) {
        // Removing first keeps a single handler even if one was still there; two would run Open
        // twice for one press.
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { Open(); });
    }
}

void DialogButton::OnDisable() {
    if (auto* button = Get<Button>()) button->onClick.Remove(*this);
}

void DialogButton::Open() {
    switch (_dialogType) {
        case DialogType::GeneralSettings:
            // As in the other cases, when the manager returns no such dialog the press does
            // nothing.
            if (auto* dialog = DialogManager::GetDialog<GeneralSettingsDialog>()) dialog->Show();
            break;
        case DialogType::LanguageSettings:
            if (auto* dialog = DialogManager::GetDialog<LanguageSettingsDialog>()) dialog->Show();
            break;
        case DialogType::CoinIAP:
            // Asked for by its interface, so this code needs no store header.
            if (auto* dialog = DialogManager::GetDialog<CoinPackOffer>()) dialog->ShowCoinPacks();
            break;
        case DialogType::Player1Customization:
            // The formula, player 1's first car, with nothing to do once it closes.
            if (auto* dialog = DialogManager::GetDialog<SkinCustomizer>()) dialog->Show(CarID::formula, true, {});
            break;
    }
}

}  // namespace kelto
