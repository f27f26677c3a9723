/*
 * Declares the cover as an abstract component type without described fields.
 */
#include "core/scenes/transition_screen.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_ABSTRACT(TransitionScreen);

void TransitionScreen::Describe(Type<TransitionScreen>&) {}

}  // namespace kelto
