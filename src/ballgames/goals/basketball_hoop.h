#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kelto {

class Collider;
class Routine;

/// One of the two triggers of a basket. A ball belongs to whichever trigger of the pair it reached first and stays
/// listed there while it touches it; the goal under the basket counts only a ball its trigger lists, so a basket
/// whose goal is wired to the upper trigger counts only balls that drop in from above.
class BasketballHoopCollider : public Component {
public:
    static void Describe(Type<BasketballHoopCollider>& type);

    /// The balls held now, in order of entry.
    const std::vector<Ref<Collider>>& Balls() const { return balls; }
    bool Holds(const Collider& ball) const;
    void SetPair(BasketballHoopCollider& other) { pair = other; }
    /// Shows the trigger's own sprite while it holds a ball, every frame from now on.
    void CheckDebug();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine ShowWhileHolding();

    std::vector<Ref<Collider>> balls;
    Ref<BasketballHoopCollider> pair;
    bool DebugMode = false;
    Ref<Collider> thisCollider;
    bool _activated = false;
};

/// The rim: it rings when a ball or a car meets it.
class HoopBehaviour : public Component {
public:
    static void Describe(Type<HoopBehaviour>& type);

private:
    void OnCollisionEnter(const Collision& hit) override;
};

/// The backboard: it thuds when a ball meets it.
class BasketBackBehaviour : public Component {
public:
    static void Describe(Type<BasketBackBehaviour>& type);

private:
    void OnCollisionEnter(const Collision& hit) override;
};

/// Sits on a basket's goal and leaves every ball alone: the hoop pair does the denying. It only finds the goal's
/// collider in its parent when none is set.
class BasketballGoalDenier : public Component {
public:
    static void Describe(Type<BasketballGoalDenier>& type);
    Collider* Goal() const { return goal.Get(); }

private:
    void OnEnable() override;
    Ref<Collider> goal;
    bool _activated = false;
};

}  // namespace kelto
