/*
 * Fills one side's character list and carries its centred item into the rest of the versus screen.
 * CreateList filters and sorts the catalogue into _cars, and CreateCell turns an index into a
 * cell, with index 0 held for the random item and _cars[index - 1] behind the others. ItemSelected
 * passes the centred cell to ApplySelection, which writes the match settings and updates portrait,
 * name and buttons. BuyCurrent starts a purchase whose follow-up rebuilds this list, returns to
 * the bought character and refreshes the other side. _cars and itemCount must change together,
 * since itemCount is _cars.size() + 1.
 */
#include "menus/versus/car_scroll_view.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/data/static_data_objects.h"
#include "core/game/game_manager.h"
#include "core/game/thumbnail_request.h"
#include "core/localization/localization_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "match/car/car_behavior.h"
#include "menus/screens/menu_handler.h"
#include "menus/versus/car_selection_menu.h"
#include "menus/versus/car_selection_scroll_view_item.h"
#include "menus/versus/picker_purchase.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(CarScrollView);

namespace {

// Changes only a leading ASCII a to z, so "random" becomes "Random", while an empty name or one
// starting with a multi-byte letter comes back as it was.
std::string UpperFirst(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

SceneObject* FirstChild(const SceneObject* object) {
    return object && !object->Children().empty() ? object->Children().front() : nullptr;
}
}  // namespace

void CarScrollView::Describe(Type<CarScrollView>& type) {
    type.Field("playerIndex", &CarScrollView::playerIndex)
        .Field("p1Portrait", &CarScrollView::p1Portrait)
        .Field("p2Portrait", &CarScrollView::p2Portrait)
        .Field("changeSkinButton", &CarScrollView::_changeSkinButton)
        .Field("modelScale", &CarScrollView::modelScale)
        .Operation("BuyCurrent", &CarScrollView::BuyCurrent)
        .Operation("SetDefaultP2Portrait", &CarScrollView::SetDefaultP2Portrait);
}

bool CarScrollView::Owns(int id) const {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return false;
    const auto& owned = game->PlayerData().openCarIds;
    return owned && owned->Contains(id);
}

void CarScrollView::CreateList() {
    Handler();
    _cars.clear();
    for (const CatalogueCar* entry : StaticDataObjects::Cars)
        if (const auto* car = dynamic_cast<const CarBehavior*>(entry); car && car->unlockedBy != UnlockedBy::None)
            _cars.push_back(car);
    // Owned characters come first, then lower theme, then lower id. With ids 3 (theme 2, owned), 5
    // (theme 1, locked) and 7 (theme 1, owned) the order is 7, 3, 5, at cell indexes 1, 2 and 3.
    std::stable_sort(_cars.begin(), _cars.end(), [this](const CarBehavior* x, const CarBehavior* y) {
        const bool ownsX = Owns(x->id), ownsY = Owns(y->id);
        if (ownsX != ownsY) return ownsX;
        if (x->theme != y->theme) return x->theme < y->theme;
        return x->id < y->id;
    });
    itemCount = static_cast<int>(_cars.size()) + 1;
    ItemCountChanged();
    SetListener(this);
    SetCurrentItem(0);
}

std::vector<int> CarScrollView::ListedIds() const {
    std::vector<int> ids;
    for (const CarBehavior* car : _cars) ids.push_back(car->id);
    return ids;
}

SceneObject* CarScrollView::CreateCell(int index) {
    if (!cellTemplate) return nullptr;
    const bool blue = IsBlue();
    const std::string side = blue ? "blue" : "red";
    SceneObject& made = Assets::Instantiate(*cellTemplate, {}, &Owner());
    auto* cell = made.Get<CarSelectionScrollViewItem>();
    if (!cell) {
        Log::Fault("A picker's cell template has no CarSelectionScrollViewItem");
        return &made;
    }
    if (index == 0) {
        // The random item turns through the bodies of the characters the player owns.
        std::vector<std::string> sprites;
        for (const CatalogueCar* entry : StaticDataObjects::Cars)
            if (const auto* car = dynamic_cast<const CarBehavior*>(entry); car && Owns(car->id))
                sprites.push_back("cars/" + car->nameKey + "/body_" + side);
        cell->CreateScrollViewItem(LocalizationManager::Text("random"), sprites, false, true, false, ItemType::Car,
                                   blue, 0);
        if (GameManager* game = GameManager::Instance())
            for (const CatalogueCar* entry : StaticDataObjects::Cars)
                if (const auto* car = dynamic_cast<const CarBehavior*>(entry); car && Owns(car->id))
                    if (SceneObject* model = game->GetThumbnail(ModelRequest(car->id, blue, false)))
                        cell->AddModelFrame(*model, modelScale);
        return &made;
    }
    const CarBehavior& car = *_cars[index - 1];
    const bool owned = Owns(car.id);
    const bool info = !owned && car.unlockedBy == UnlockedBy::Achievement && car.id != 90;
    cell->CreateScrollViewItem(LocalizationManager::Text(car.localizationKey),
                               {"cars/" + car.nameKey + "/body_" + side}, info, false, !owned, ItemType::Car, blue,
                               car.id);
    if (GameManager* game = GameManager::Instance())
        if (SceneObject* model = game->GetThumbnail(ModelRequest(car.id, blue, !owned)))
            cell->ShowModel(*model, modelScale);
    return &made;
}

// Used for the models inside the list, which carry the mask flag and the list's sorting order. The
// portrait's request in ApplySelection leaves both fields at their defaults.
ThumbnailRequest CarScrollView::ModelRequest(int id, bool blue, bool darken) const {
    ThumbnailRequest request;
    request.id = id;
    request.blue = blue;
    request.darken = darken;
    request.visibleInsideMask = true;
    request.sortingOrder = sortOrderAddition;
    return request;
}

void CarScrollView::OnEnable() {
    // Portrait, name and buttons follow the list again after the screen was away.
    if (itemCount == 0) return;
    // Goes through ItemSelected itself, so the choice is written to the match settings again and
    // the swap sound is requested too.
    if (SceneObject* item = ObjectAtIndex(CurrentItem(), true)) ItemSelected(*item, *this);
}

void CarScrollView::ItemSelected(SceneObject& item, ScrollViewBehavior&) {
    auto* cell = item.Get<CarSelectionScrollViewItem>();
    if (!cell) return;
    _current = Ref<CarSelectionScrollViewItem>(cell);
    Handler();
    ApplySelection(*cell);
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("char_swap", 0.4f, 1, 0, true);
}

void CarScrollView::ApplySelection(CarSelectionScrollViewItem& cell) {
    GameManager* game = GameManager::Instance();
    const bool random = cell.objectId == 0;
    // The conditional yields a reference, so one assignment serves both sides. A locked
    // character's id is written too; CarSelectionMenu::PlayAllowed is what keeps the match from
    // starting with it.
    if (game && WritesChoice()) (IsBlue() ? game->matchSettings.p1Car : game->matchSettings.p2Car) = cell.objectId;
    SceneObject* portrait = WritesChoice() ? (IsBlue() ? p1Portrait : p2Portrait).Get() : nullptr;
    if (portrait) {
        SceneObject* mystery = portrait->Find("Random");
        if (mystery) mystery->SetActive(random);
        SceneObject* holder = portrait->Find("Model");
        if (holder && random) {
            for (SceneObject* old : holder->Children()) SceneObject::Destroy(*old);
        } else if (holder && game) {
            ThumbnailRequest request;
            request.id = cell.objectId;
            request.blue = IsBlue();
            request.darken = cell.isLocked;
            if (SceneObject* model = game->GetThumbnail(request))
                CarSelectionScrollViewItem::ShowModelIn(*holder, *model, 1);
        }
    }
    _unlockedItemSelected = random || Owns(cell.objectId);
    Text* label = currentItemName.Get();
    if (label) label->text = cell.ItemName();
    auto* skin = _changeSkinButton ? _changeSkinButton->Get<Button>() : nullptr;
    if (_unlockedItemSelected) {
        ShowBuyButton(false);
        if (label) label->text = UpperFirst(label->text);
        // A skin belongs to one character, so the button stays off for random; ShowCustomSkinPopup
        // likewise returns for car 0.
        if (skin) skin->interactable = !random;
        return;
    }
    ShowBuyButton(true);
    // The price sits above the name, so a locked character is still named.
    if (label) label->text = UpperFirst(label->text);
    // The price text is the first child of the buy button, which is itself the first child of the
    // name label. Price gives 2000 for ids 1 to 14 and 0 for others, so id 20 would show "No Price
    // Found".
    if (SceneObject* price = FirstChild(FirstChild(label ? &label->Owner() : nullptr)))
        if (auto* text = price->Get<Text>())
            text->text = Price(cell.objectId) > 0 ? std::to_string(Price(cell.objectId)) : "No Price Found";
    if (skin) skin->interactable = false;
}

void CarScrollView::ShowBuyButton(bool show) {
    PickerScrollView::ShowBuyButton(FirstChild(currentItemName ? &currentItemName->Owner() : nullptr), show);
}

std::optional<PickerPurchase> CarScrollView::CharacterPurchase(int& id) const {
    std::optional<PickerPurchase> offer = LockedPurchase(&Price, id);
    if (!offer) return std::nullopt;
    offer->confirmationKey = "new_character";
    // LockedPurchase must have filled the id before this lambda is made, since the lambda copies
    // it; a later change to the caller's variable does not reach the purchase.
    offer->buy = [id] {
        GameManager* game = GameManager::Instance();
        return game && game->BuyCharacter(id);
    };
    return offer;
}

void CarScrollView::BuyCurrent() {
    int id = 0;
    std::optional<PickerPurchase> offer = CharacterPurchase(id);
    if (!offer) return;
    PickerPurchase& purchase = *offer;
    // Runs after the purchase, when this picker may be gone, hence the Ref test. Refresh sorts the
    // list anew and centres the random item, so SelectItem must follow it and look the character
    // up by id: its old index may now hold another one.
    purchase.afterBuy = [self = Ref<CarScrollView>(this), id] {
        if (!self) return;
        self->_unlockedItemSelected = true;
        self->Refresh();
        self->SelectItem(id);
        self->TellOtherSide();
    };
    PreparePurchase(purchase);
    purchase.Offer(*this, Handler());
}

// The other list still shows the character as locked until it is rebuilt. UnlockCar ignores its
// argument and calls Refresh, which also moves that side back to its random item.
void CarScrollView::TellOtherSide() {
    MenuHandler* handler = Handler();
    SceneObject* screen = handler ? handler->GetMenu(Menus::CarSelection) : nullptr;
    auto* versus = screen ? screen->Get<CarSelectionMenu>() : nullptr;
    if (!versus) return;
    if (CarScrollView* other = IsBlue() ? versus->RedPicker() : versus->BluePicker()) other->UnlockCar(0);
}

void CarScrollView::Refresh() {
    ScrollViewBehavior::Refresh();
    SetCurrentItem(0);
    // The cells are dropped before CreateList sorts _cars again, since a kept cell would show the
    // character that stood at its index before.
    ForgetCells();
    CreateList();
}

void CarScrollView::SelectItem(int carID) {
    // Cell i + 1 shows _cars[i], because the random item takes index 0. An id not listed leaves
    // the list where it is.
    for (int i = 0; i < static_cast<int>(_cars.size()); ++i)
        if (_cars[i]->id == carID) return GoToItem(i + 1);
}

// Puts player 2's portrait into the state ApplySelection gives it for random, without touching the
// match settings or the list.
void CarScrollView::SetDefaultP2Portrait() {
    SceneObject* portrait = p2Portrait.Get();
    if (!portrait) return;
    if (SceneObject* holder = portrait->Find("Model"))
        for (SceneObject* old : holder->Children()) SceneObject::Destroy(*old);
    if (SceneObject* mystery = portrait->Find("Random")) mystery->SetActive(true);
}

}  // namespace kelto
