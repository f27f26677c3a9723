/*
 * Steps one image's alpha down and up, with the sign of fadeSpeed as the direction, and changes
 * the sprite at the clear end, where the swap cannot be seen.
 */
#include "ui/effects/image_cycles.h"

#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace kelto {

KELTO_COMPONENT(ZoomInOutWheel);

void ZoomInOutWheel::Describe(Type<ZoomInOutWheel>& type) {
    type.Field("currentImage", &ZoomInOutWheel::currentImage, Required)
        .Field("imgArray", &ZoomInOutWheel::imgArray)
        .Field("fadeSpeed", &ZoomInOutWheel::fadeSpeed)
        .Field("stayStillTime", &ZoomInOutWheel::stayStillTime);
}

void ZoomInOutWheel::OnFrame() {
    UiImage& image = *currentImage;
    float alpha = image.color.a;
    if (alpha >= 1 && stayStillCounter < stayStillTime)
        stayStillCounter += Time::Delta();
    else
        alpha -= fadeSpeed;
    // This also runs on each frame of the hold and flips the sign. If the hold ends with the sign
    // pointing up, the next step is clamped to 1 and flips it again, so the fade starts one frame
    // later.
    if (alpha <= 0 || alpha >= 1) {
        fadeSpeed = -fadeSpeed;
        if (alpha <= 0) {
            alpha = 0;
            stayStillCounter = 0;
            if (!imgArray.empty()) {
                // Wraps round: three sprites go 1, 2, 0.
                imgIndex = (imgIndex + 1) % static_cast<int>(imgArray.size());
                image.sprite = imgArray[static_cast<size_t>(imgIndex)];
            }
        } else {
            alpha = 1;
        }
    }
    image.color = colors::White.WithAlpha(alpha);
}

}  // namespace kelto
