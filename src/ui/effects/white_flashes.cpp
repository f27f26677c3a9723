/*
 * Both components drive the alpha of a white image from `OnFrame`. `FlashWhite` keeps its state in
 * the image's own alpha and steps it down until it is gone. `PulseWhite` cycles through fade, rest
 * and rise, chosen by its flags and `wait`, with `t` as the progress of the current phase, and
 * scales the parent along with the fade.
 */
#include "ui/effects/white_flashes.h"

#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace kelto {

KELTO_COMPONENT(FlashWhite);
KELTO_COMPONENT(PulseWhite);

void FlashWhite::Describe(Type<FlashWhite>& type) {
    type.Field("flash", &FlashWhite::flash, Required)
        .Field("decreaseAmount", &FlashWhite::decreaseAmount)
        .Field("forceFlash", &FlashWhite::forceFlash)
        .Operation("Flash", &FlashWhite::Flash);
}

void FlashWhite::Flash() {
    flashed = true;
    flash->color = colors::White;
}

void FlashWhite::OnStart() {
    flash->color = colors::White.WithAlpha(0);
}

void FlashWhite::OnFrame() {
    if (forceFlash) {
        // Cleared at once, so that setting it gives one flash. The fade below runs in the same
        // frame, so the first alpha left is 0.95 by default.
        forceFlash = false;
        Flash();
    }
    if (!flashed) return;
    float alpha = flash->color.a - decreaseAmount;
    if (alpha <= 0) {
        alpha = 0;
        // Ends the writes to the image until the next flash.
        flashed = false;
    }
    flash->color = colors::White.WithAlpha(alpha);
}

void PulseWhite::Describe(Type<PulseWhite>& type) {
    type.Field("flash", &PulseWhite::flash, Required)
        .Field("decreaseAmount", &PulseWhite::decreaseAmount)
        .Operation("Flash", &PulseWhite::Flash)
        .Operation("Stop", &PulseWhite::Stop);
}

void PulseWhite::OnStart() {
    Show(0);
    t = 0;
    // The pulse works from the scale read here: a parent at 2 swells to 2.1. Without a parent only
    // the overlay changes.
    if (SceneObject* parent = Owner().Parent()) normalScale = parent->LocalScale();
    parentScale = normalScale;
    maxSize = normalScale * Swell;
}

void PulseWhite::Flash() {
    pulse = true;
    Show(1);
    pulseToZero = true;
    ScaleParent(maxSize);
    stopped = false;
    wait = 0;
    t = 0;
}

void PulseWhite::Stop() {
    stopped = true;
    Show(0);
    t = 0;
    ScaleParent(normalScale);
    pulse = false;
}

void PulseWhite::OnFrame() {
    if (stopped) return;
    const float dt = Time::Delta();
    if (pulse && wait <= 0) {
        t += decreaseAmount * dt;
        if (pulseToZero) {
            Show(Lerp(1, 0, t));
            ScaleParent(Lerp(maxSize, normalScale, t));
        }
        if (pulseToHalf) {
            Show(Lerp(0, 1, t));
            if (alpha >= 0.5f) {
                // The rise is quick; the fade after it goes at the normal rate again.
                decreaseAmount *= 0.5f;
                wait = 0;
                t = 0;
                pulseToZero = true;
                pulseToHalf = false;
                Show(1);
                ScaleParent(maxSize);
            }
        }
        // The fade gets here when `t` reaches 1, after about 0.83 seconds at the default rate. `t`
        // returns to 0 for the rise.
        if (alpha <= 0) {
            pulseToZero = false;
            wait = Rest;
            t = 0;
        }
    }
    if (wait > 0) {
        wait -= dt;
        if (wait <= 0) {
            pulseToHalf = true;
            // Doubled for the rise alone: at 2.4 a second, half opacity takes about 0.21 seconds.
            decreaseAmount *= 2;
        }
    }
}

void PulseWhite::Show(float value) {
    alpha = value;
    flash->color = colors::White.WithAlpha(value);
}

void PulseWhite::ScaleParent(Vec3 scale) {
    parentScale = scale;
    if (SceneObject* parent = Owner().Parent()) parent->SetLocalScale(scale);
}

}  // namespace kelto
