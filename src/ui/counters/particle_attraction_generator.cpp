/*
 * Makes one copy of the particle template for each request, sets it up and lets its particles go
 * bit by bit in `Emit`. Movement and arrival are the work of the copy's `ParticleAttraction`. Each
 * system stays listed until `Stop` destroys them together, so `RunningEffects` also counts effects
 * whose particles have all arrived.
 */
#include "ui/counters/particle_attraction_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_codecs.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "ui/counters/particle_attraction.h"

namespace kelto {

KELTO_COMPONENT(ParticleAttractionGenerator);

void ParticleAttractionGenerator::Describe(Type<ParticleAttractionGenerator>& type) {
    type.Field("particleAttractionPrefab", &ParticleAttractionGenerator::particleAttractionPrefab, Required)
        .Field("EmitCurve", &ParticleAttractionGenerator::EmitCurve);
}

void ParticleAttractionGenerator::CreateParticleAttraction(RectTransform& target, Vec3 from, int particleCount,
                                                           std::function<void()> arrived) {
    if (!particleAttractionPrefab) {
        Log::Fault(DebugName() + ": no particle template");
        return;
    }
    SceneObject& effect = Assets::Instantiate(*particleAttractionPrefab, {});
    particleAttraction = effect.Get<ParticleAttraction>();
    system = effect.Get<ParticleSystem>();
    // A copy lacking either part is destroyed here, because it is not in the list yet and `Stop`
    // would not reach it.
    if (!particleAttraction || !system) {
        Log::Fault(particleAttractionPrefab->Name() + " needs a ParticleSystem and a ParticleAttraction");
        SceneObject::Destroy(effect);
        return;
    }
    particleAttraction->targetReachedDelegate = std::move(arrived);
    // Must come before `UpdatePosition`, which works out the goal from the target.
    particleAttraction->target = &target;
    particleAttraction->UpdatePosition(from);

    system->rateOverTime = static_cast<float>(std::max(particleCount + 10, 10));
    system->maxParticles = particleCount;
    system->duration = 1;
    system->startLifetime = {ParticleLifetime, ParticleLifetime};
    // Particles leave only by the emission routine, so that each stands for a known share of the gain.
    system->playOnAwake = false;
    system->Stop();

    // The routine gets its own reference, since the next effect overwrites `system`.
    Start(Emit(particleCount, system));
    onGoingParticleSystems.push_back(system);
}

Routine ParticleAttractionGenerator::Emit(int particleCount, Ref<ParticleSystem> emitting) {
    const float total = static_cast<float>(particleCount);
    float emitted = 0, t = 0;
    int whole = 0;
    // A destroyed or hidden effect ends its routine here, so `Stop` need not end it separately.
    while (emitted <= total && emitting && emitting->Owner().ActiveInHierarchy()) {
        t += 0.01f;  // per frame, whatever the frame's length
        const float n = std::min(EmitCurve.Evaluate(t) * total, total - emitted);
        emitted += n;
        // With 10 particles and a curve value of 0.04, `emitted` runs 0.4, 0.8, 1.2. Rounded up
        // that is 1, 1, 2, so one particle goes in the first frame, none in the second and one in
        // the third. The cap keeps the sum within the requested count.
        const int due = std::min(static_cast<int>(std::ceil(emitted)), particleCount);
        if (due != whole) {
            emitting->Emit(due - whole);
            whole = due;
        }
        co_await NextFrame();
    }
}

void ParticleAttractionGenerator::Stop() {
    for (const Ref<ParticleSystem>& running : onGoingParticleSystems) {
        // An effect may already be gone by other means, so each reference is checked.
        if (ParticleSystem* one = running.Get()) {
            one->Stop();
            SceneObject::Destroy(one->Owner());
        }
    }
    onGoingParticleSystems.clear();
}

}  // namespace kelto
