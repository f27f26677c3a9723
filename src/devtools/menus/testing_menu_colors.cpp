/*
 * Describes the four colours to the engine by name, which ties each private field to the string it
 * is known under; the class itself offers getters alone.
 */
#include "devtools/menus/testing_menu_colors.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(TestingMenuColors);

void TestingMenuColors::Describe(Type<TestingMenuColors>& type) {
    type.Field("_activeButtonColor", &TestingMenuColors::_activeButtonColor)
        .Field("_inactiveButtonColor", &TestingMenuColors::_inactiveButtonColor)
        .Field("_activeLabelColor", &TestingMenuColors::_activeLabelColor)
        .Field("_inactiveLabelColor", &TestingMenuColors::_inactiveLabelColor);
}

}  // namespace kelto
