#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class ParticleSystem;

/// Shows a start, an idle and an exit effect one after the other: each plays while its object is active. Each
/// phase's triple (x, y, z) is in game seconds: the start effect waits x then y, hands over to the idle one and
/// stays z longer; the idle one waits x, then for an exit (after at least y unless it loops), hands over and stays z
/// longer; the exit one shows for x + y + z.
class ParticleSystemSequencer : public Component {
public:
    static void Describe(Type<ParticleSystemSequencer>& type);

    /// Hides the three effects and begins the start phase; an earlier sequence's phases go on with their own steps.
    void StartNow();
    /// Lets the idle phase end.
    void ExitNow() { exitNow = true; }

private:
    void OnEnable() override;
    Routine StartPhase();
    Routine IdlePhase();
    Routine ExitPhase();
    static void Show(const Ref<ParticleSystem>& effect, bool shown);

    Ref<ParticleSystem> _start, _idle, _exit;
    Vec3 _startTimes{1, 1, 1}, _idleTimes{1, 1, 1}, _exitTimes{1, 1, 1};
    bool _idleLoops = true;  // the idle phase ends at the first frame that sees an exit asked for
    bool StartOnEnable = false;
    bool exitNow = false;
    Vec3 stime{1, 1, 1}, itime{1, 1, 1}, etime{1, 1, 1};
};

}  // namespace kelto
