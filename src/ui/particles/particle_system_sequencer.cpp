/*
 * Chains three coroutines, one for each effect. A phase shows its effect, waits, starts the next
 * phase and only then waits out its tail and hides its own effect, so neighbouring effects
 * overlap. StartNow sets the chain going, and the exit flag is what the idle phase polls to know
 * when to move on.
 */
#include "ui/particles/particle_system_sequencer.h"

#include "engine/render/components/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
KELTO_COMPONENT(ParticleSystemSequencer);

void ParticleSystemSequencer::Describe(Type<ParticleSystemSequencer>& type) {
    type.Field("start", &ParticleSystemSequencer::_start, Required)
        .Field("idle", &ParticleSystemSequencer::_idle, Required)
        .Field("exit", &ParticleSystemSequencer::_exit, Required)
        .Field("startTimes", &ParticleSystemSequencer::_startTimes)
        .Field("idleTimes", &ParticleSystemSequencer::_idleTimes)
        .Field("exitTimes", &ParticleSystemSequencer::_exitTimes)
        .Field("idleLoops", &ParticleSystemSequencer::_idleLoops)
        .Field("StartOnEnable", &ParticleSystemSequencer::StartOnEnable)
        .Operation("StartNow", &ParticleSystemSequencer::StartNow)
        .Operation("ExitNow", &ParticleSystemSequencer::ExitNow);
}

void ParticleSystemSequencer::OnEnable() {
    if (StartOnEnable) StartNow();
}

void ParticleSystemSequencer::Show(const Ref<ParticleSystem>& effect, bool shown) {
    effect->Owner().SetActive(shown);
}

void ParticleSystemSequencer::StartNow() {
    // Drops an exit asked for before this start. One asked for during the start phase is kept and
    // takes effect once the idle phase reaches its check.
    exitNow = false;
    for (const Ref<ParticleSystem>* effect : {&_idle, &_start, &_exit})
        if (*effect) Show(*effect, false);
    stime = _startTimes;
    itime = _idleTimes;
    etime = _exitTimes;
    Start(StartPhase());
}

namespace {

/// Counts game time frame by frame; a wait of none or less costs no frame.
Routine GameTime(float seconds) {
    // Time is added before the frame is yielded: 0.05 s at 0.02 s a frame takes three frames.
    // While game time stands still, the wait does not advance.
    for (float t = 0; t < seconds;) {
        t += Time::Delta();
        co_await NextFrame();
    }
}

}  // namespace

Routine ParticleSystemSequencer::StartPhase() {
    // A copy of its own, so a running phase keeps its waits when StartNow refills the shared
    // times.
    const Vec3 times = stime;
    Show(_start, true);
    Routine lead = GameTime(times.x + times.y);
    co_await lead;
    // Started before the tail so that both effects show during it: with times of 1, 1, 1 the start
    // effect shows for about 3 s and the idle one joins after about 2.
    Start(IdlePhase());
    Routine tail = GameTime(times.z);
    co_await tail;
    Show(_start, false);
}

Routine ParticleSystemSequencer::IdlePhase() {
    const Vec3 times = itime;
    Show(_idle, true);
    Routine lead = GameTime(times.x);
    co_await lead;
    float waited = 0;
    // Without an exit request this goes on for good. If the idle effect does not loop and y is 1,
    // a request at 0.3 s is held until 1 s has been waited; a looping one leaves at the next
    // check.
    while (!(exitNow && (waited >= times.y || _idleLoops))) {
        waited += Time::Delta();
        co_await NextFrame();
    }
    Start(ExitPhase());
    Routine tail = GameTime(times.z);
    co_await tail;
    Show(_idle, false);
}

Routine ParticleSystemSequencer::ExitPhase() {
    const Vec3 times = etime;
    Show(_exit, true);
    Routine whole = GameTime(times.x + times.y + times.z);
    co_await whole;
    Show(_exit, false);
}

}  // namespace kelto
