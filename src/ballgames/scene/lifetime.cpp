/*
 * Destroys the owning object after a set time, counted down frame by frame from enabling.
 */
#include "ballgames/scene/lifetime.h"

#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(Lifetime);

void Lifetime::Describe(Type<Lifetime>& type) {
    type.Field("LifetimeAfterEnable", &Lifetime::LifetimeAfterEnable);
}

void Lifetime::OnEnable() {
    Start(CountDown());
}

Routine Lifetime::CountDown() {
    time = LifetimeAfterEnable;
    // With zero or less the loop is skipped, so no frame is awaited.
    while (time > 0) {
        co_await NextFrame();
        time -= Time::Delta();
    }
    SceneObject::Destroy(Owner());
}

}  // namespace kelto
