#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// A trigger that tells whether it touches ground ("Ground" or "FootballGoal").
class GroundHelper : public Component {
public:
    static void Describe(Type<GroundHelper>& type);
    bool OnGround() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<Collider>> _triggerColliders;
};

/// A trigger on a car body that tells its parent when it enters and leaves water (the layer "Water").
class BodyBehaviour : public Component {
public:
    static void Describe(Type<BodyBehaviour>& type);
    int waterEntries = 0;  // entries minus exits

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kelto
