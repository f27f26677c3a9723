#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// Removes its object a fixed time of play after each activation; effects and passing objects carry it.
class Lifetime : public Component {
public:
    static void Describe(Type<Lifetime>& type);

private:
    void OnEnable() override;
    Routine CountDown();

    float LifetimeAfterEnable = 1;  // seconds
    float time = 0;                 // seconds left
};

}  // namespace kelto
