#pragma once
#include <map>

#include "menus/versus/picker_purchase.h"

#include "ui/carousels/scroll_view_behavior.h"

namespace kelto {

class CarSelectionScrollViewItem;
class MenuHandler;
class Template;

/// What the pickers of the versus screen share: one cell of the cell template for each listed item, made when it
/// is first needed and kept (a kept cell of an item bought since shows it owned), the centred cell, the highlight
/// frame and the menu handler. Item 0 is the random one; the listed items follow it.
class PickerScrollView : public ScrollViewBehavior, public ScrollViewBehavior::Listener {
public:
    using DescribedBase = ScrollViewBehavior;
    static void Describe(Type<PickerScrollView>& type);

    /// Random and owned items may be played.
    bool UnlockedItemSelected() const { return _unlockedItemSelected; }
    /// The centred cell, once one was reported.
    CarSelectionScrollViewItem* CurrentCell() const;
    void Highlight();
    void UnHighlight();
    void ResetAnimation();
    /// The buy button's click on a locked item.
    virtual void BuyCurrent() = 0;

protected:
    SceneObject* ObjectAtIndex(int index, bool loadIfNotInCache) override;
    void ObjectHidden(SceneObject&) override {}
    /// The cell of list position `index` (0 the random item), made from `cellTemplate`.
    virtual SceneObject* CreateCell(int index) = 0;
    virtual bool Owns(int id) const = 0;
    /// Items after the random one.
    virtual int ListedCount() const = 0;
    MenuHandler* Handler();
    /// Shows or hides the centred item's buy button (rising and sinking where it can), which then buys what is
    /// centred whatever it bought before.
    void ShowBuyButton(SceneObject* buy, bool show);
    /// The purchase of the centred item while it is locked, with its price (`price` of its id, none at 0), name
    /// and picture; `id` is set to the item's. None when what is centred may be played.
    std::optional<PickerPurchase> LockedPurchase(int (*price)(int), int& id) const;
    /// Destroys every kept cell, so that a new list makes them anew.
    void ForgetCells();

    const Template* cellTemplate = nullptr;
    Ref<SceneObject> highlightImageObj;

    bool _unlockedItemSelected = true;
    Ref<MenuHandler> _menuhandler;
    std::map<int, Ref<SceneObject>> _itemCache;
    Ref<CarSelectionScrollViewItem> _current;
};

}  // namespace kelto
