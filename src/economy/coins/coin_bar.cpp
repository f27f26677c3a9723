/*
 * Turns a balance into a bar width and places the store button to match.
 */
#include "economy/coins/coin_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace kelto::CoinBar {

// Zero and negative balances add nothing; 12345 has five digits and adds 20.
int ExtraWidth(int balance) {
    if (balance <= 999) return 0;
    if (balance <= 9999) return 10;
    if (balance <= 99999) return 20;
    if (balance <= 999999) return 30;
    return 40;
}

// If either object is missing, neither is changed. A base of 30 and a balance of 12345 give a
// width of 50 and put the button at x -53.
void Fit(RectTransform* bg, SceneObject* storeButton, float baseWidth, int balance) {
    if (!bg || !storeButton) return;
    const float width = baseWidth + static_cast<float>(ExtraWidth(balance));
    bg->sizeDelta = {width, Height};
    storeButton->SetLocalPosition({-3 - width, 0, 0});
}

}  // namespace kelto::CoinBar
