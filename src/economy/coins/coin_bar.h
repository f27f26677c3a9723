#pragma once

namespace kelto {

class RectTransform;
class SceneObject;

/// The width of a coin bar, which grows with the digits of its balance and keeps its store button at its end.
namespace CoinBar {

/// Units added to the base width for a balance of that size: 0 up to 999, then 10 more a digit, up to 40.
int ExtraWidth(int balance);
/// Sizes `bg` to the balance and moves `storeButton` to its left end; both must be given.
void Fit(RectTransform* bg, SceneObject* storeButton, float baseWidth, int balance);

constexpr float Height = 15;

}  // namespace CoinBar
}  // namespace kelto
