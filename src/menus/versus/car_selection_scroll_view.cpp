/*
 * Marks a character purchase to skip the popup queue and gives it canvas order 2500, which
 * `PickerPurchase::Offer` applies only while that flag is set.
 */
#include "menus/versus/car_selection_scroll_view.h"

#include "engine/scene/type.h"
#include "menus/versus/picker_purchase.h"

namespace kelto {

KELTO_COMPONENT(CarSelectionScrollView);

void CarSelectionScrollView::Describe(Type<CarSelectionScrollView>& type) {
    type.Field("sortOrderAddition", &CarSelectionScrollView::sortOrderAddition);
}

void CarSelectionScrollView::PreparePurchase(PickerPurchase& purchase) {
    purchase.bypassQueue = true;
    purchase.sortOrder = PurchaseSortOrder;
}

}  // namespace kelto
