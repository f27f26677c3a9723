/*
 * Registers the four control names under the keys by which data can set them; a
 * default-constructed object carries the names from its member initialisers.
 */
#include "match/input/input_settings.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(InputSettings);

void InputSettings::Describe(Type<InputSettings>& type) {
    type.Field("p1HorizontalAxisName", &InputSettings::_p1HorizontalAxisName)
        .Field("p1JumpButtonName", &InputSettings::_p1JumpButtonName)
        .Field("p2HorizontalAxisName", &InputSettings::_p2HorizontalAxisName)
        .Field("p2JumpButtonName", &InputSettings::_p2JumpButtonName);
}

}  // namespace kelto
