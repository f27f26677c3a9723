#pragma once
#include "core/game_phase.h"
#include "menus/screens/menu_screen.h"

namespace kelto {

/// The slot-machine screen, a tab of the navigation bar. Entering it in the onboarding's casino phase moves the
/// phase on and gives the coins of one spin.
class PriceMachineMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<PriceMachineMenu>& type);

    void WillEnterMenu() override;
    void DidEnterMenu() override;
    /// Locks the panel of the screen's machine.
    void MakeDronesUninteractable();
    /// Opens the odds dialog.
    void OnClickInfo();

    static constexpr int CasinoPhase = GamePhase::CasinoTab;

private:
    Ref<SceneObject> Drone2;  // the object holding the screen's `CasinoMenu`
};

/// Switches a machine's container between the slot-machine panel and the shop panel. Without a shop panel (the
/// store comes later, and the drone after a match has none) it shows the machine alone.
class ShopMenuHandler : public Component {
public:
    static void Describe(Type<ShopMenuHandler>& type);

    void ShowCasino();
    void ShowShop();
    void HideShopAndShowJustPrizeMachine();
    static void SetButtonsInteractable(SceneObject& root, bool interactable);

private:
    void OnEnable() override;

    Ref<SceneObject> casino, shop;
    Ref<SceneObject> showShopButton, showCasinoButton, prizeMachineTitle;
};

}  // namespace kelto
