/*
 * Polls a resource's value and turns each difference into gain or loss calls on the subclass.
 * `OnFrame` only refreshes `currentCount`; the loop in `UpdateData`, which `Init` starts, compares
 * it with `shownCount` and makes the calls. Both depend on `started`, which the loop sets once the
 * subclass can read its value.
 */
#include "ui/counters/count_updater.h"

#include "engine/animation/animation_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/counters/counter_profile.h"
#include "ui/counters/particle_attraction_generator.h"

namespace kelto {

KELTO_ABSTRACT(CountUpdater);

bool CountUpdater::UpdateCount = true;

void CountUpdater::Describe(Type<CountUpdater>& type) {
    type.Field("CurveOnChangeMore", &CountUpdater::CurveOnChangeMore)
        .Field("CurveOnChangeLess", &CountUpdater::CurveOnChangeLess)
        .Field("button", &CountUpdater::button)
        .Field("ParticleGenerator", &CountUpdater::ParticleGenerator)
        .Field("itemImage", &CountUpdater::itemImage);
}

Routine CountUpdater::Init() {
    Start(UpdateData());
    co_await NextFrame();
}

void CountUpdater::OnStart() {
    if (Button* press = button.Get()) press->onClick.Add(*this, [this] { Tapped(); });
}

void CountUpdater::ItemAdded(int amount) {
    // More arrivals than were buffered take this below zero, which `OnFrame` treats like an empty
    // buffer.
    itemBuffer -= amount;
}

void CountUpdater::ResetBuffer() {
    itemBuffer = 0;
}

void CountUpdater::StopParticles() {
    if (ParticleAttractionGenerator* generator = ParticleGenerator.Get()) generator->Stop();
}

void CountUpdater::OnFrame() {
    // While halted, `currentCount` stands still, so a value that goes from 50 to 30 to 80
    // meanwhile is told afterwards as one gain of 30.
    if (!started || !UpdateCount) return;
    if (const int now = GetCurrentCount(); now != currentCount) currentCount = now;
    OnUpdate();
    // Effects go as soon as nothing is in flight.
    if (itemBuffer <= 0) StopParticles();
}

// Several changes within a frame are told as one, from the last shown value to the latest.
Routine CountUpdater::UpdateData() {
    while (true) {
        if (!started) {
            if (CanStartUp()) {
                started = true;
                // Both counts start equal, so that the first reading is not told as a gain from
                // -1.
                currentCount = shownCount = GetCurrentCount();
                StartUp();
            }
        } else if (shownCount != currentCount) {
            const int old = shownCount;
            // Moved on before the calls, so `ShownCount` already gives the new value inside them.
            shownCount = currentCount;
            CountChanged(old, currentCount);
            const int diff = currentCount - old;
            if (diff > 0) {
                GainedItems(diff);
            } else {
                LostItems(diff);
                StopParticles();
            }
        }
        // Runs before the counter has started too.
        if (Button* shop = button.Get(); shop && CounterProfile::gamePhase)
            if (const std::optional<int> phase = CounterProfile::gamePhase()) shop->interactable = *phase >= ButtonPhase;
        co_await NextFrame();
    }
}

}  // namespace kelto
