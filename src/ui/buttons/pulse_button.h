#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Swings its object's scale between `min` and `max` (absolute scales) until it is disabled, which puts back the
/// scale it had at its first frame.
class PulseButton : public Component {
public:
    static void Describe(Type<PulseButton>& type);

    /// Ignored while already pulsing.
    void Pulse();

    float max = 1.5f;
    float min = 1;
    float stepSize = 0.2f;  // scale a game second
    bool DoOnEnable = false;

protected:
    void OnStart() override;
    void OnEnable() override;

public:
    /// Also called directly to stop a pulse without disabling the object.
    void OnDisable() override;

private:
    Routine Pulsing();

    Vec3 origVector;
    Vec3 stepVector{1, 1, 1};
    bool pulse = false;
    bool grow = true;
    Vec3 scale{1, 1, 1};  // keeps its value between pulses
    bool started = false;
};

}  // namespace kelto
