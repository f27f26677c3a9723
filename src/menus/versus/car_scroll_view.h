#pragma once
#include <map>
#include <string>
#include <vector>

#include "menus/versus/picker_scroll_view.h"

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
class CarScrollView : public PickerScrollView {
public:
    using DescribedBase = PickerScrollView;
    static void Describe(Type<CarScrollView>& type);

    /// Rebuilds every cell from the profile and centres the random item.
    virtual void Refresh();
    void UnlockCar(int) { Refresh(); }
    /// Scrolls to that character; nothing for one the list lacks.
    void SelectItem(int carID);
    void SetDefaultP2Portrait();
    /// The listed character ids in display order.
    std::vector<int> ListedIds() const;
    bool IsBlue() const { return playerIndex == 1; }
    /// The buy button's click on a locked character.
    void BuyCurrent() override;

    void ItemSelected(SceneObject& item, ScrollViewBehavior& sender) override;

    static constexpr int Price(int id) { return id >= 1 && id <= 14 ? 2000 : 0; }

protected:
    void OnEnable() override;
    void CreateList() override;
    /// Writes the choice and shows the portrait, the name and the buttons; the variants write less.
    virtual void ApplySelection(CarSelectionScrollViewItem& cell);
    SceneObject* CreateCell(int index) override;
    /// The other side's picker on the versus screen, told of a purchase.
    virtual void TellOtherSide();
    /// How the buy popup shows.
    virtual void PreparePurchase(PickerPurchase&) {}
    /// Whether the choice goes into the match settings and the side's portrait.
    virtual bool WritesChoice() const { return true; }
    ThumbnailRequest ModelRequest(int id, bool blue, bool darken) const;
    bool Owns(int id) const override;
    int ListedCount() const override { return static_cast<int>(_cars.size()); }
    void ShowBuyButton(bool show);
    /// The purchase of the centred character while it is locked, bought through the game manager; `id` is set to
    /// the character's. None when what is centred may be played. The caller says what follows the purchase.
    std::optional<PickerPurchase> CharacterPurchase(int& id) const;

    int playerIndex = 1;  // 1 the blue side, any other the red side
    Ref<SceneObject> p1Portrait, p2Portrait;
    Ref<SceneObject> _changeSkinButton;
    float modelScale = 1;  // of the car in a cell
    int sortOrderAddition = 5;

    std::vector<const CarBehavior*> _cars;  // the catalogue's, which lives as long as the game
};

}  // namespace kelto
