#pragma once
#include "menus/versus/car_scroll_view.h"

namespace kelto {

/// The character picker of the character-select popup: player 1's choice only, without an outfit button, and its
/// buy popup shows at once over the popup it stands in.
class CarSelectionScrollView : public CarScrollView {
public:
    using DescribedBase = CarScrollView;
    static void Describe(Type<CarSelectionScrollView>& type);

    static constexpr int PurchaseSortOrder = 2500;

protected:
    bool WritesChoice() const override { return IsBlue(); }
    void TellOtherSide() override {}
    void PreparePurchase(PickerPurchase& purchase) override;
};

}  // namespace kelto
