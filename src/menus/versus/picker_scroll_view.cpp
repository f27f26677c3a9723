/*
 * Keeps a picker's cells and prepares the purchase of the centred one. `ObjectAtIndex` has the
 * subclass make a cell on first demand and keeps it by index until `ForgetCells`. `ShowBuyButton`
 * ties the button to the subclass's `BuyCurrent`, and `LockedPurchase` gathers the price, name and
 * picture from the centred cell.
 */
#include "menus/versus/picker_scroll_view.h"

#include "engine/animation/animator.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "menus/screens/menu_handler.h"
#include "menus/versus/car_selection_scroll_view_item.h"
#include "ui/buttons/emerge_button_script.h"

namespace kelto {

KELTO_ABSTRACT(PickerScrollView);

void PickerScrollView::Describe(Type<PickerScrollView>& type) {
    type.Field("cellTemplate", &PickerScrollView::cellTemplate, Required)
        .Field("highlightImageObj", &PickerScrollView::highlightImageObj)
        .Operation("Highlight", &PickerScrollView::Highlight)
        .Operation("UnHighlight", &PickerScrollView::UnHighlight)
        .Operation("ResetAnimation", &PickerScrollView::ResetAnimation);
}

SceneObject* PickerScrollView::ObjectAtIndex(int index, bool loadIfNotInCache) {
    if (auto cached = _itemCache.find(index); cached != _itemCache.end() && cached->second) {
        auto* cell = cached->second->Get<CarSelectionScrollViewItem>();
        // Ownership is checked on each fetch, so a kept cell catches up after a purchase without
        // being rebuilt.
        if (cell && cell->isLocked && Owns(cell->objectId)) cell->ShowOwned();
        return cached->second.Get();
    }
    // `ListedCount` leaves out the random item, so an index equal to it is still valid: five
    // listed items make 0 to 5.
    if (!loadIfNotInCache || index < 0 || index > ListedCount()) return nullptr;
    SceneObject* made = CreateCell(index);
    // A failed creation is not kept, so the next request tries again.
    if (made) _itemCache[index] = Ref<SceneObject>(made);
    return made;
}

MenuHandler* PickerScrollView::Handler() {
    if (!_menuhandler) _menuhandler = Ref<MenuHandler>(World::FindObjectOfType<MenuHandler>());
    return _menuhandler.Get();
}

CarSelectionScrollViewItem* PickerScrollView::CurrentCell() const {
    return _current.Get();
}

void PickerScrollView::Highlight() {
    if (highlightImageObj) highlightImageObj->SetActive(true);
}

void PickerScrollView::UnHighlight() {
    if (highlightImageObj) highlightImageObj->SetActive(false);
}

void PickerScrollView::ResetAnimation() {
    if (highlightImageObj)
        if (auto* animator = highlightImageObj->Get<Animator>()) animator->SetTrigger("Reset");
}

void PickerScrollView::ShowBuyButton(SceneObject* buy, bool show) {
    if (!buy) return;
    if (auto* emerge = buy->Get<EmergeButtonScript>()) {
        if (show) {
            buy->SetActive(true);
            emerge->Show();
        } else if (emerge->Shown()) {
            // The object is left active here so that the button can sink; one that is not up is
            // switched off at once.
            emerge->Hide();
        } else {
            buy->SetActive(false);
        }
    } else {
        buy->SetActive(show);
    }
    if (auto* button = show ? buy->Get<Button>() : nullptr) {
        // Old handlers go first, or a button shown three times would call `BuyCurrent` three times
        // on one click.
        button->onClick.Clear();
        button->onClickCalls.clear();
        button->onClick.Add(*this, [this] { BuyCurrent(); });
    }
}

// Leaves `id` untouched when it returns none. An item priced 0 still yields a purchase, but
// without a price, and `Offer` then opens no popup.
std::optional<PickerPurchase> PickerScrollView::LockedPurchase(int (*price)(int), int& id) const {
    CarSelectionScrollViewItem* cell = _current.Get();
    if (!cell || _unlockedItemSelected) return std::nullopt;
    id = cell->objectId;
    PickerPurchase purchase;
    if (price(id) > 0) purchase.price = price(id);
    purchase.itemName = cell->ItemName();
    purchase.sprite = cell->CurrentSprite();
    return purchase;
}

void PickerScrollView::ForgetCells() {
    for (auto& [index, cell] : _itemCache)
        if (cell) SceneObject::Destroy(*cell);
    _itemCache.clear();
}

}  // namespace kelto
