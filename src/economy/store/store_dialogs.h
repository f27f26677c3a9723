#pragma once
#include <string>
#include <vector>

#include "economy/store/iap_manager.h"
#include "menus/dialogs/coin_pack_offer.h"
#include "ui/dialogs/dialog.h"

namespace kelto {

class Button;
class Text;

/// A buy button of one pack, placed in a dialog or a screen: its price labels show that no price is known, and a
/// tap raises `BuyItem` with the pack and where it stood (closing the dialog first when asked).
class IAPSlotDirectBuy : public Component {
public:
    static void Describe(Type<IAPSlotDirectBuy>& type);
    void Buy();
    const std::string& Location() const { return location; }

    Ref<Button> Interaction;
    std::vector<Ref<Text>> prices;
    SKUEnum SKU = SKUEnum::sku_custom;
    std::string location;
    bool TryToClosePopup = false;
    bool CheckIfAvailable = false;
    std::vector<Ref<SceneObject>> ObjectsToEnableIfIAPUnavailable, ObjectsToDisableIfIAPUnavailable;

private:
    void OnStart() override;
    void OnEnable() override;
};

/// The close button of an offer: closes the dialog and reports the offer as turned down.
class CloseSpecialOfferButton : public Component {
public:
    static void Describe(Type<CloseSpecialOfferButton>& type);
    void OnCloseDialogButtonOnClick();

    SKUEnum SKU = SKUEnum::sku_custom;
    std::string location;

private:
    void OnCreate() override;
};

/// What a tap on any buy button answers: purchases are not part of this version. It names the pack, charges
/// nothing and grants nothing.
class PurchasesUnavailableDialog : public DialogOf<PurchasesUnavailableDialog> {
public:
    static void Describe(Type<PurchasesUnavailableDialog>& type);
    void Show(const IAPInfo* pack);

protected:
    Routine ShowRoutine() override;

private:
    Ref<Text> _packName;
    Ref<Button> _closeButton;
};

/// The base of the dialogs that list packs with their buy buttons, in their template.
template <class T>
class PackListDialog : public DialogOf<T> {
public:
    void Show() { this->Queue(); }
    void OnClickClose();

protected:
    Routine ShowRoutine() override;
    Ref<Button> _closeButton;
};

/// The ticket packs, opened from the ticket counter.
class TicketPackDialog : public PackListDialog<TicketPackDialog> {
public:
    static void Describe(Type<TicketPackDialog>& type);
};

/// The coin packs, opened from the coin counter, the skin screen and the dialog buttons of that kind.
class CoinPackDialog : public PackListDialog<CoinPackDialog>, public CoinPackOffer {
public:
    static void Describe(Type<CoinPackDialog>& type);
    void ShowCoinPacks() override { Show(); }
};

/// The energy pack, opened from the energy counter and the out-of-energy dialog, with where it was asked for.
class EnergyPackDialog : public PackListDialog<EnergyPackDialog> {
public:
    static void Describe(Type<EnergyPackDialog>& type);
    void Show(const std::string& location);
};

/// A raised ticket maximum: the new maximum.
class MaximumTicketsPurchasedDialog : public DialogOf<MaximumTicketsPurchasedDialog> {
public:
    static void Describe(Type<MaximumTicketsPurchasedDialog>& type);
    void Show(int ticketAmount);

protected:
    Routine ShowRoutine() override;

private:
    Ref<Text> _maximum;
    Ref<Button> _closeButton;
};

/// Not enough energy for a round: when more comes, and the way to the energy pack.
class OutOfEnergyDialog : public DialogOf<OutOfEnergyDialog> {
public:
    static void Describe(Type<OutOfEnergyDialog>& type);
    void Show(int minutes);
    void SubscribeToButtons(bool subscribe);
    void OnBooleanButtonOnClick(bool value);
    void DestroyDialog() override;
    void CloseDialogWithBackButton() override;

protected:
    Routine ShowRoutine() override;

private:
    Ref<Text> Title, MoreEnergySoon, MoreEnergyNow;
    Ref<Button> _closeButton;
};

/// The starter pack's offer: its close button leads to the store, and either button completes the flow's step.
class StarterPackSpecialOfferDialog : public DialogOf<StarterPackSpecialOfferDialog> {
public:
    static void Describe(Type<StarterPackSpecialOfferDialog>& type);
    void Show();
    /// Phase 31 becomes 32, once.
    static void FirstTimeFlowStep();

protected:
    Routine ShowRoutine() override;

private:
    Ref<Button> _button, _closeButton;
    std::vector<Ref<SceneObject>> SetActiveFalse;
};

}  // namespace kelto
