#include "economy/rewards/menu_dialog_queue.h"

#include <array>

#include "characters/skins/character_upgrade_menu.h"
#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "economy/rewards/gained_content_dialogs.h"
#include "economy/store/store_dialogs.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "menus/dialogs/generic_dialogs.h"
#include "tournament/seasons/season_changed_dialog.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(MenuDialogQueue);

namespace {

template <class T>
T* Fresh() {
    T* dialog = DialogManager::GetDialog<T>();
    if (!dialog) Log::Fault(std::string("no dialog template carries a ") + typeid(T).name());
    return dialog;
}

}  // namespace

void MenuDialogQueue::Describe(Type<MenuDialogQueue>&) {}

void MenuDialogQueue::OnCreate() {
    if (!DialogQueue::Current()) DialogQueue::SetCurrent(this);
}

void MenuDialogQueue::OnDestroy() {
    if (DialogQueue::Current() == this) DialogQueue::SetCurrent(nullptr);
}

void MenuDialogQueue::Notice(NoticeLook look, const std::string& title, const std::string& text,
                             std::function<void()> onOk) {
    if (look != NoticeLook::Plain) {
        if (auto* dialog = Fresh<SeasonChangedDialog>()) {
            dialog->Show(title, text, std::move(onOk), look == NoticeLook::ThemedSeason);
            return;
        }
    }
    if (auto* dialog = Fresh<OkWithDescDialog>()) dialog->Show(title, text, std::move(onOk));
}

void MenuDialogQueue::CharacterPurchased(int carId) {
    if (auto* dialog = Fresh<CharacterPurchasedDialog>()) dialog->Show(carId);
}

void MenuDialogQueue::LevelPurchased(int levelId) {
    if (auto* dialog = Fresh<LevelPurchasedDialog>()) dialog->Show(levelId);
}

void MenuDialogQueue::MaximumTicketsPurchased(int maxTickets) {
    if (auto* dialog = Fresh<MaximumTicketsPurchasedDialog>()) dialog->Show(maxTickets);
}

void MenuDialogQueue::SkinGained(const std::string& carId, const std::string& skinId, const std::string& group) {
    if (auto* dialog = Fresh<SkinGainedDialog>()) dialog->Show(std::array<std::string, 3>{carId, skinId, group});
}

void MenuDialogQueue::UpgradePointGained(int carId, int points) {
    if (auto* dialog = Fresh<UpgradePointGainedDialog>()) dialog->Show(std::array<int, 2>{carId, points});
}

void MenuDialogQueue::UpdateAvailable(const std::string& text) {
    if (auto* dialog = Fresh<UpdateAvailableDialog>()) dialog->Show(text);
}

}  // namespace kelto
