/*
 * Pop starts a routine that writes the curve's value to the object's x and y scale once a frame.
 */
#include "ui/buttons/button_pop.h"

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ButtonPop);

void ButtonPop::Describe(Type<ButtonPop>& type) {
    type.Field("curve", &ButtonPop::curve).Operation("Pop", &ButtonPop::Pop);
}

void ButtonPop::Pop() {
    Start(Popping());
}

Routine ButtonPop::Popping() {
    for (float t = 0; t < PopTime; t += Time::Delta()) {
        // Time is normalised first: at 0.25 seconds the curve is read at 0.5.
        const float c = curve.Evaluate(t / PopTime);
        Owner().SetLocalScale({c, c, 1});
        co_await NextFrame();
    }
}

}  // namespace kelto
