/*
 * Holds the slot-machine screen and the switch between its two panels. The screen acts on
 * entering: it settles the onboarding gift before the base class runs, and later passes the entry
 * on to the machine found through `Drone2`. The switch keeps no state of its own; which panel is
 * showing is read from the shop object's active flag.
 */
#include "economy/casino/price_machine_menu.h"

#include <limits>

#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "economy/casino/casino_menu.h"
#include "economy/casino/probabilities_dialog.h"
#include "economy/coins/coin_count_updater.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "menus/screens/menu_background.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(PriceMachineMenu);
KELTO_COMPONENT(ShopMenuHandler);

void PriceMachineMenu::Describe(Type<PriceMachineMenu>& type) {
    type.Field("Drone2", &PriceMachineMenu::Drone2)
        .Operation("OnClickInfo", &PriceMachineMenu::OnClickInfo)
        .Operation("MakeDronesUninteractable", &PriceMachineMenu::MakeDronesUninteractable);
}

void PriceMachineMenu::WillEnterMenu() {
    GameManager* game = GameManager::Instance();
    // The profile is checked before the player data is read, since there may be no game or no
    // loaded profile yet.
    if (game && game->HasProfile() && game->PlayerData().gamePhase == CasinoPhase) {
        PlayerDataObject& p = game->PlayerData();
        // The phase moves on before the coins are paid, so entering the screen again fails the
        // test above and the 100 coins of the bet are given once.
        p.gamePhase = CasinoPhase + 1;
        AnalyticsManager::LogFirstTimeFlow(p.gamePhase);
        // The price of the first spin, from no place in particular.
        CoinCountUpdater::CoinsAddedFrom({std::numeric_limits<float>::quiet_NaN(), 0, 0});
        ResourceManager::AddCoins(CasinoMenu::Bet, "FirstTimeFlow");
    }
    if (MenuBackgroundScript* background = MenuBackgroundScript::Instance())
        background->SetBackground(KeltoType::Football, SpecialEventType::None);
    MenuScreenBase::WillEnterMenu();
}

void PriceMachineMenu::DidEnterMenu() {
    if (Drone2)
        if (CasinoMenu* casino = Drone2->Get<CasinoMenu>()) casino->DidEnterMenu();
}

void PriceMachineMenu::MakeDronesUninteractable() {
    if (Drone2)
        if (CasinoMenu* casino = Drone2->Get<CasinoMenu>()) casino->MakeButtonsInteractable(false);
}

void PriceMachineMenu::OnClickInfo() {
    if (ProbabilitiesDialog* dialog = DialogManager::GetDialog<ProbabilitiesDialog>()) dialog->Show();
}

void ShopMenuHandler::Describe(Type<ShopMenuHandler>& type) {
    type.Field("casino", &ShopMenuHandler::casino)
        .Field("shop", &ShopMenuHandler::shop)
        .Field("showShopButton", &ShopMenuHandler::showShopButton)
        .Field("showCasinoButton", &ShopMenuHandler::showCasinoButton)
        .Field("prizeMachineTitle", &ShopMenuHandler::prizeMachineTitle)
        .Operation("ShowCasino", &ShopMenuHandler::ShowCasino)
        .Operation("ShowShop", &ShopMenuHandler::ShowShop)
        .Operation("HideShopAndShowJustPrizeMachine", &ShopMenuHandler::HideShopAndShowJustPrizeMachine);
}

// Takes up the panel that was showing last. With no shop object this goes to ShowCasino, which
// then shows the machine alone.
void ShopMenuHandler::OnEnable() {
    if (shop && shop->ActiveSelf()) {
        ShowShop();
    } else {
        ShowCasino();
    }
}

// Sets every button found under `root` to the same value, whatever state a single button had
// before.
void ShopMenuHandler::SetButtonsInteractable(SceneObject& root, bool interactable) {
    for (Button* button : GameManager::GetAllComponentRecursively<Button>(root)) button->interactable = interactable;
}

void ShopMenuHandler::ShowCasino() {
    if (!shop) return HideShopAndShowJustPrizeMachine();
    if (casino) casino->SetActive(true);
    shop->SetActive(false);
    if (showShopButton)
        if (auto* button = showShopButton->Get<Button>()) button->interactable = true;
    // The button of the panel on show takes no taps and the other one does; ShowShop sets the pair
    // the other way round.
    if (showCasinoButton)
        if (auto* button = showCasinoButton->Get<Button>()) button->interactable = false;
    if (casino) SetButtonsInteractable(*casino, true);
}

void ShopMenuHandler::ShowShop() {
    // A request for a shop that does not exist ends at the machine, so the container is not left
    // without a panel.
    if (!shop) return HideShopAndShowJustPrizeMachine();
    if (casino) casino->SetActive(false);
    shop->SetActive(true);
    if (showShopButton)
        if (auto* button = showShopButton->Get<Button>()) button->interactable = false;
    if (showCasinoButton)
        if (auto* button = showCasinoButton->Get<Button>()) button->interactable = true;
}

// Also called from outside, by the daily spin's SetUp. ShowCasino and ShowShop change only whether
// the switch buttons take taps, not whether they are visible, so once hidden here they stay hidden
// through later calls of those two.
void ShopMenuHandler::HideShopAndShowJustPrizeMachine() {
    for (const Ref<SceneObject>& hidden : {showShopButton, showCasinoButton, prizeMachineTitle})
        if (hidden) hidden->SetActive(false);
    if (shop) shop->SetActive(false);
    if (casino) casino->SetActive(true);
}

}  // namespace kelto
