/*
 * Rolls the reel by sliding the strip and handing sprites down a fixed column of images, so a few
 * images serve a spin of any length. Spin arms the state, OnFrame advances clock and offset, Shift
 * renews the sprites for each full pitch travelled, and Place puts the result on screen.
 */
#include "economy/casino/wheel.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_COMPONENT(Wheel);

void Wheel::Describe(Type<Wheel>& type) {
    type.Field("strip", &Wheel::strip)
        .Field("images", &Wheel::images)
        .Field("pitch", &Wheel::pitch)
        .Field("picturesPerSecond", &Wheel::picturesPerSecond);
}

void Wheel::OnEnable() {
    // A reel left in mid-roll comes back standing, its middle picture centred.
    _running = false;
    _offset = 0;
    Place();
}

void Wheel::Decorate(std::vector<std::string> sprites) {
    _decorations = std::move(sprites);
    _nextDecoration = 0;
}

void Wheel::Spin(float seconds, std::string finalSprite) {
    _final = std::move(finalSprite);
    _timeLeft = seconds;
    _finalEntered = false;
    _shiftsToStop = 0;
    // An empty reel never starts, which Shift relies on when it takes images.size() - 1 and
    // images[0].
    _running = !images.empty();
}

void Wheel::ShowStill(const std::string& sprite) {
    _running = false;
    _offset = 0;
    if (images.empty()) return;
    if (UiImage* middle = images[static_cast<size_t>(Middle())].Get()) middle->sprite = sprite;
    Place();
}

std::string Wheel::MiddleSprite() const {
    if (images.empty()) return {};
    const UiImage* middle = images[static_cast<size_t>(Middle())].Get();
    return middle ? middle->sprite : std::string();
}

void Wheel::OnFrame() {
    if (!_running) return;
    // The multiplier scales the clock as well as the travel: at 2 the same number of pictures
    // passes in half the time.
    const float delta = Time::UnscaledDelta() * _multiplier;
    _timeLeft -= delta;
    _offset += delta * picturesPerSecond * pitch;
    // A slow frame can cover several pitches, and each needs its own Shift; _running is tested
    // again because Shift may stop the reel.
    while (_running && _offset >= pitch) {
        _offset -= pitch;
        Shift();
    }
    Place();
}

// Every picture moves one place down and a new one enters at the top.
void Wheel::Shift() {
    // Copies from the bottom up, since starting at the top would spread the first sprite over the
    // whole column.
    for (size_t i = images.size() - 1; i > 0; --i)
        if (images[i] && images[i - 1]) images[i]->sprite = images[i - 1]->sprite;
    std::string entering;
    if (!_finalEntered && _timeLeft <= 0) {
        _finalEntered = true;
        entering = _final;
        // With five images this is 2: the shift now under way lowers it to 1, the next to 0, and
        // the one after finds 0 just as the final picture reaches index 2.
        _shiftsToStop = Middle();
    } else if (!_decorations.empty()) {
        entering = _decorations[_nextDecoration++ % _decorations.size()];
    }
    if (images[0]) images[0]->sprite = entering;
    if (!_finalEntered) return;
    if (_shiftsToStop == 0) {
        _running = false;
        // Drops what is left of the frame's travel, so the final picture stands exactly centred.
        _offset = 0;
    } else {
        --_shiftsToStop;
    }
}

void Wheel::Place() {
    if (strip) strip->anchoredPosition.y = -_offset;
    const int middle = Middle();
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i])
            if (auto* rect = images[i]->Get<RectTransform>())
                rect->anchoredPosition = {0, static_cast<float>(middle - static_cast<int>(i)) * pitch};
}

}  // namespace kelto
