#pragma once
#include "engine/scene/component.h"

namespace kelto {

class SpriteRenderer;

/// The light of a speed pad: it brightens when a wheel rolls on, stays lit while it is there and fades out after.
class SpeedLightScript : public Component {
public:
    static void Describe(Type<SpeedLightScript>& type);

    enum class State { Fading = -1, Off = 0, Brightening = 1, Lit = 2 };
    State CurrentState() const { return state; }
    float Alpha() const;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine Timer();
    Routine UpdateColor();
    void Apply();
    void Finish();

    Ref<SpriteRenderer> rend;
    Color def{1, 1, 1, 0};
    State state = State::Off;
    bool routineRunning = false;
    float soundTimer = 0;  // game seconds of the half-second cool-down
};

}  // namespace kelto
