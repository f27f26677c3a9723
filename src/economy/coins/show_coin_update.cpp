/*
 * Shows a "+N" that grows and fades out. Show starts the ShowCounter routine, which sets size and
 * opacity through Apply each frame, while Reset cuts it short and hides the text.
 */
#include "economy/coins/show_coin_update.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(ShowCoinUpdate);

void ShowCoinUpdate::Describe(Type<ShowCoinUpdate>& type) {
    type.Field("maxSize", &ShowCoinUpdate::maxSize)
        .Field("secondsToScaleSize", &ShowCoinUpdate::secondsToScaleSize)
        .Field("secondsToFade", &ShowCoinUpdate::secondsToFade)
        .Field("startFadingAtSize", &ShowCoinUpdate::startFadingAtSize)
        .Operation("Reset", &ShowCoinUpdate::Reset);
}

void ShowCoinUpdate::OnCreate() {
    _text = Ref<Text>(Get<Text>());
}

void ShowCoinUpdate::Apply(float size, float alpha) {
    Owner().SetLocalScale({size, size, 1});
    if (!_text) return;
    _text->color = _color.WithAlpha(alpha);
    _text->outlineColor = _outlineColor.WithAlpha(alpha);
}

void ShowCoinUpdate::Show(int amount) {
    if (amount == 0 || !_text) return;
    // A negative amount brings its own minus sign.
    _text->text = amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
    // Stops the routine of an earlier amount, as two at once would fight over scale and colour.
    _running.Stop();
    _running = Start(ShowCounter());
}

Routine ShowCoinUpdate::ShowCounter() {
    _color = _text->color;
    _outlineColor = _text->outlineColor;
    float size = 1, alpha = 1;
    Apply(size, alpha);
    while (size < maxSize) {
        co_await NextFrame();
        // secondsToScaleSize is the time to grow by 1, not to reach maxSize: at 0.5, going from 1
        // to 3 takes one second.
        size += Time::Delta() / secondsToScaleSize;
        if (size > startFadingAtSize) alpha = std::max(0.f, alpha - Time::Delta() / secondsToFade);
        Apply(size, alpha);
    }
    // Ends fully transparent even if the growth finished before the fade did.
    Apply(maxSize, 0);
}

void ShowCoinUpdate::Reset() {
    _running.Stop();
    if (!_text) return;
    _color = _text->color;
    _outlineColor = _text->outlineColor;
    Apply(1, 0);
}

}  // namespace kelto
