#pragma once
#include <map>
#include <string>
#include <vector>

#include "ui/carousels/scroll_view_behavior.h"

namespace kelto {

class CarBehavior;
class CarSelectionScrollViewItem;
class MenuHandler;
class Template;
struct PickerPurchase;
struct ThumbnailRequest;

/// A character picker of the versus screen, one per side: the random item, then the owned characters, then the
/// locked ones, each group by theme and id. The centred item goes into the match settings as the side's car (0 for
/// random), shows the side's portrait, and a locked one offers itself for coins.
class CarScrollView : public ScrollViewBehavior, public ScrollViewBehavior::Listener {
public:
    using DescribedBase = ScrollViewBehavior;
    static void Describe(Type<CarScrollView>& type);

    /// Random and owned characters may be played.
    bool UnlockedItemSelected() const { return _unlockedItemSelected; }
    /// Rebuilds every cell from the profile and centres the random item.
    virtual void Refresh();
    void UnlockCar(int) { Refresh(); }
    /// Scrolls to that character; nothing for one the list lacks.
    void SelectItem(int carID);
    void Highlight();
    void UnHighlight();
    void ResetAnimation();
    void SetDefaultP2Portrait();
    /// The listed character ids in display order.
    std::vector<int> ListedIds() const;
    bool IsBlue() const { return playerIndex == 1; }
    /// The centred cell, once one was reported.
    CarSelectionScrollViewItem* CurrentCell() const;
    /// The buy button's click on a locked character.
    void BuyCurrent();

    void ItemSelected(SceneObject& item, ScrollViewBehavior& sender) override;

    static constexpr int Price(int id) { return id >= 1 && id <= 14 ? 2000 : 0; }

protected:
    void OnEnable() override;
    void CreateList() override;
    SceneObject* ObjectAtIndex(int index, bool loadIfNotInCache) override;
    void ObjectHidden(SceneObject&) override {}
    /// Writes the choice and shows the portrait, the name and the buttons; the variants write less.
    virtual void ApplySelection(CarSelectionScrollViewItem& cell);
    virtual SceneObject* CreateCell(int index);
    /// The other side's picker on the versus screen, told of a purchase.
    virtual void TellOtherSide();
    /// How the buy popup shows.
    virtual void PreparePurchase(PickerPurchase&) {}
    /// Whether the choice goes into the match settings and the side's portrait.
    virtual bool WritesChoice() const { return true; }
    MenuHandler* Handler();
    ThumbnailRequest ModelRequest(int id, bool blue, bool darken) const;
    bool Owns(int id) const;
    void ShowBuyButton(bool show);

    const Template* cellTemplate = nullptr;
    int playerIndex = 1;  // 1 the blue side, any other the red side
    Ref<SceneObject> p1Portrait, p2Portrait, highlightImageObj;
    Ref<SceneObject> _changeSkinButton;
    float modelScale = 1;  // of the car in a cell
    int sortOrderAddition = 5;

    bool _unlockedItemSelected = true;
    Ref<MenuHandler> _menuhandler;
    std::vector<const CarBehavior*> _cars;  // the catalogue's, which lives as long as the game
    std::map<int, Ref<SceneObject>> _itemCache;
    Ref<CarSelectionScrollViewItem> _current;
};

}  // namespace kelto
