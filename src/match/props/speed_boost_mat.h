#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// A speed pad set in the floor: a wheel on it spins twice as fast, and keeps some of that for a moment after it
/// leaves (the wheel lets the factor decay).
class SpeedBoostMat : public Component {
public:
    static void Describe(Type<SpeedBoostMat>& type);

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static void Tint(Collider& wheel, Color color);

    float boostAmount = 1000000;
    float torqueAmount = 10000;  // kept for the templates; the wheel's factor is the boost
    bool debugColorsEnabled = false;
};

}  // namespace kelto
