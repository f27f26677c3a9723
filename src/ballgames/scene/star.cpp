/*
 * Swaps the sprite of a UI image between two configured names and starts an optional tween on the
 * same object.
 */
#include "ballgames/scene/star.h"

#include "engine/assets/asset_codecs.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

KELTO_COMPONENT(Star);

void Star::Describe(Type<Star>& type) {
    type.Field("_inactiveStarSprite", &Star::_inactiveStarSprite)
        .Field("_activeStarSprite", &Star::_activeStarSprite)
        .Field("_scoreAnimation", &Star::_scoreAnimation)
        .Operation("EnableStar", &Star::EnableStar);
}

void Star::EnableStar(bool enable) {
    // Without an image on this object the swap is skipped, yet the tween below still starts.
    if (auto* image = Get<UiImage>()) image->sprite = enable ? _activeStarSprite : _inactiveStarSprite;
    if (_scoreAnimation) Start(_scoreAnimation->AnimationRoutine(Owner(), 0, {}));
}

}  // namespace kelto
