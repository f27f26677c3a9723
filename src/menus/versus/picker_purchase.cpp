#include "menus/versus/picker_purchase.h"

#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "menus/dialogs/popup.h"
#include "menus/screens/menu_handler.h"
#include "save/player_data_object.h"
#include "ui/carousels/scroll_view_behavior.h"

namespace kelto {

namespace {

/// Lets the picker take touches again, when it is still there.
std::function<void()> Release(ScrollViewBehavior& picker) {
    return [picker = Ref<ScrollViewBehavior>(&picker)] {
        if (picker) picker->touchEnabled = true;
    };
}

/// The buy popup after a purchase: the confirmation, closed by its one button.
void Confirm(Popup& popup, const std::string& titleKey, std::function<void()> release) {
    popup.SetTitle(LocalizationManager::Text(titleKey));
    if (SceneObject* button = popup.Button2()) {
        Popup::SetButtonImage(*button, "ui/button_green", "ui/button_green_pressed");
        // The label with its price gives way to the tick.
        for (const auto& child : button->Children()) child->SetActive(child->Name() == "Tick");
    }
    // Bought is bought: there is nothing left to say no to.
    if (SceneObject* refuse = popup.Button1()) refuse->SetActive(false);
    popup.SetButton2Action([popup = Ref<Popup>(&popup), release] {
        if (popup) popup->Hide();
        release();
    });
    if (auto* animator = popup.Owner().Get<Animator>()) animator->SetTrigger("Show");
    if (SceneObject* effect = popup.ParticleEffect()) effect->SetActive(true);
}

/// Too few coins: the way to more of them. The store's button waits for the store, so only closing is offered.
void OfferMoreCoins(MenuHandler& handler, const std::function<void()>& release) {
    Popup* popup = handler.GetPopup(Popups::OutOfCoins);
    if (!popup) return release();
    popup->OnDismissed.Add(*popup, release);
    popup->Init(
        LocalizationManager::Text("not_enough_coins"), LocalizationManager::Text("get_more_coins_to_buy_new_content"),
        "", "", "", std::nullopt, {0, 0},
        [popup = Ref<Popup>(popup), release] {
            release();
            if (popup) popup->Hide();
        },
        nullptr, -1);
    if (SceneObject* store = popup->Button2()) store->SetActive(false);
    handler.ShowPopup(*popup, false);
}
}  // namespace

std::string PickerPurchase::PriceText() const {
    return price ? std::to_string(*price) : std::string("No Price Found");
}

void PickerPurchase::Offer(ScrollViewBehavior& picker, MenuHandler* handler) const {
    GameManager* game = GameManager::Instance();
    if (!price || !handler || !game) return;
    picker.touchEnabled = false;
    picker.CancelAllTouches();
    const std::function<void()> release = Release(picker);
    if (game->PlayerData().coins() < *price) return OfferMoreCoins(*handler, release);
    Popup* popup = handler->GetPopup(Popups::DirectBuy);
    if (!popup) return release();
    // The back key hides a popup without its buttons; the picker takes touches again all the same.
    popup->OnDismissed.Add(*popup, release);
    const std::string priceText = std::to_string(*price);
    const LocalizationManager* texts = LocalizationManager::Instance();
    const std::string title =
        texts ? texts->GetFormattedString("use_x_coins_to_buy_y", {priceText, itemName}) : priceText + " " + itemName;
    Ref<Popup> self(popup);
    popup->Init(
        title, "", priceText, itemName, "", sprite.empty() ? std::nullopt : std::optional(sprite), {0, 0},
        [self, release] {
            release();
            if (self) self->Hide();
        },
        [self, release, buy = buy, afterBuy = afterBuy, key = confirmationKey, handler = Ref<MenuHandler>(handler)] {
            // A refused purchase is no new item: the player hears why instead of a confirmation.
            if (!buy || !buy()) {
                if (self) self->Hide();
                if (handler) return OfferMoreCoins(*handler, release);
                return release();
            }
            if (afterBuy) afterBuy();
            if (self) Confirm(*self, key, release);
        },
        -1);
    if (bypassQueue)
        if (auto* canvas = popup->Owner().Get<Canvas>()) canvas->sortOrder = sortOrder;
    handler->ShowPopup(*popup, bypassQueue);
}

}  // namespace kelto
