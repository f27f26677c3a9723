/*
 * Cycles through the pictures found under an object, once for UI images and once for sprites.
 * OnStart collects them and leaves just the first enabled. On each update OnFrame passes its list,
 * indexes and timer to the shared Blink, which steps on when the timer runs out and returns the
 * progress of the cross-fade; OnFrame then turns that into two opacities.
 */
#include "ui/sprites/child_blinkers.h"

#include "engine/base/math.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace kelto {
namespace {

template <class Drawn>
void SetAlpha(const Ref<Drawn>& drawn, float alpha) {
    if (drawn) drawn->color = drawn->color.WithAlpha(alpha);
}

/// The shared cycle: the timer runs down; at 0 the next one takes over, and the fraction of the cross-fade done is
/// returned.
template <class Drawn>
float Blink(std::vector<Ref<Drawn>>& all, int& current, int& previous, float& timer, float blinkTime, float fadeTime) {
    timer -= Time::Delta();
    if (timer <= 0) {
        // Adding keeps the overshoot, so the average rate holds.
        timer += blinkTime;
        // The faded picture stays enabled until here, and must be disabled before `previous` is
        // overwritten.
        if (all[static_cast<size_t>(previous)]) all[static_cast<size_t>(previous)]->SetEnabled(false);
        previous = current;
        current = (current + 1) % static_cast<int>(all.size());
        if (Ref<Drawn>& next = all[static_cast<size_t>(current)]) {
            next->SetEnabled(true);
            SetAlpha(next, 0);
        }
    }
    // With a blinkTime of 0.1 and a fadeTime of 0.02, a timer at 0.09 gives 0.01 / 0.02 = 0.5,
    // half way.
    return fadeTime > 0 ? Clamp01((blinkTime - timer) / fadeTime) : 1;
}

}  // namespace

KELTO_COMPONENT(ChildBlinker);
KELTO_COMPONENT(ChildSpriteBlinker);

void ChildBlinker::Describe(Type<ChildBlinker>& type) {
    type.Field("blinkTime", &ChildBlinker::blinkTime).Field("fadeTime", &ChildBlinker::fadeTime);
}

void ChildBlinker::OnStart() {
    for (UiImage* image : Owner().GetAllInChildren<UiImage>()) {
        image->SetEnabled(false);
        _images.emplace_back(image);
    }
    if (_images.empty()) return;
    // The timer starts at 0, so the first update already steps: with four images, from current 0
    // and previous 3 to current 1 and previous 0.
    _previous = static_cast<int>(_images.size()) - 1;
    _images[static_cast<size_t>(_current)]->SetEnabled(true);
}

void ChildBlinker::OnFrame() {
    // Blink wraps its index by the list's size, so an empty list must not reach it.
    if (_images.empty()) return;
    const float f = Blink(_images, _current, _previous, _timer, blinkTime, fadeTime);
    SetAlpha(_images[static_cast<size_t>(_current)], f);
    SetAlpha(_images[static_cast<size_t>(_previous)], 1 - f);
}

void ChildSpriteBlinker::Describe(Type<ChildSpriteBlinker>& type) {
    type.Field("blinkTime", &ChildSpriteBlinker::blinkTime)
        .Field("fadeTime", &ChildSpriteBlinker::fadeTime)
        .Field("maxOpacity", &ChildSpriteBlinker::maxOpacity);
}

void ChildSpriteBlinker::OnStart() {
    for (SpriteRenderer* sprite : Owner().GetAllInChildren<SpriteRenderer>()) {
        sprite->SetEnabled(false);
        _sprites.emplace_back(sprite);
    }
    if (_sprites.empty()) return;
    _previous = static_cast<int>(_sprites.size()) - 1;
    _sprites[static_cast<size_t>(_current)]->SetEnabled(true);
}

void ChildSpriteBlinker::OnFrame() {
    if (_sprites.empty()) return;
    const float f = Blink(_sprites, _current, _previous, _timer, blinkTime, fadeTime);
    SetAlpha(_sprites[static_cast<size_t>(_current)], f * maxOpacity);
    // The two opacities add up to maxOpacity: at 0.8 and f = 0.25 they are 0.2 and 0.6.
    SetAlpha(_sprites[static_cast<size_t>(_previous)], maxOpacity - f * maxOpacity);
}

}  // namespace kelto
