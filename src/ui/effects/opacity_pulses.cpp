/*
 * Two pulses of alpha: an image bounces between two bounds by a fixed step a frame, and a text
 * outline follows a sine of real time, so only the first depends on the frame rate.
 */
#include "ui/effects/opacity_pulses.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(BlinkOpacity);
KELTO_COMPONENT(OutlinePulsing);

void BlinkOpacity::Describe(Type<BlinkOpacity>& type) {
    type.Field("minOpacity", &BlinkOpacity::minOpacity)
        .Field("maxOpacity", &BlinkOpacity::maxOpacity)
        .Field("blinkSpeed", &BlinkOpacity::blinkSpeed);
}

void BlinkOpacity::OnStart() {
    img = Get<UiImage>();
    // Starts midway between the bounds. With bounds 0.2 and 0.8 and a step of 0.25 it goes 0.5,
    // 0.75, 1.0, then back to 0.75.
    opacity = (minOpacity + maxOpacity) / 2;
}

void BlinkOpacity::OnFrame() {
    // It passes a bound by up to one step before it turns.
    if (opacity < minOpacity || opacity > maxOpacity) blinkSpeed = -blinkSpeed;
    opacity += blinkSpeed;
    img->color = img->color.WithAlpha(opacity);
}

void OutlinePulsing::Describe(Type<OutlinePulsing>& type) {
    type.Field("OutlineToPulse", &OutlinePulsing::OutlineToPulse, Required).Field("pulse", &OutlinePulsing::_pulse);
}

void OutlinePulsing::OnCreate() {
    _since = Time::RealNow();
    // Remembered because OnFrame sets the width to 0 while _pulse is off.
    if (OutlineToPulse) _outlineWidth = OutlineToPulse->outlineWidth;
}

void OutlinePulsing::OnFrame() {
    Text& text = *OutlineToPulse;
    text.outlineWidth = _pulse ? _outlineWidth : 0;
    // The absolute sine goes from clear to full and back about every 3.1 real seconds.
    if (_pulse)
        text.outlineColor =
            text.outlineColor.WithAlpha(std::abs(std::sin(static_cast<float>(Time::RealNow() - _since))));
}

}  // namespace kelto
