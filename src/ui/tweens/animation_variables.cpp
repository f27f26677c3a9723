/*
 * Ties the settings of a fade to their names in the asset data; all three are required, so a fade
 * has to state even an end value of 0.
 */
#include "ui/tweens/animation_variables.h"

#include "engine/animation/animation_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(AnimationVariablesScriptableObject);

void AnimationVariablesScriptableObject::Describe(Type<AnimationVariablesScriptableObject>& type) {
    type.Field("endValue", &AnimationVariablesScriptableObject::_endValue, Required)
        .Field("animationDuration", &AnimationVariablesScriptableObject::_animationDuration, Required)
        .Field("animationEasing", &AnimationVariablesScriptableObject::_animationEasing, Required);
}

}  // namespace kelto
