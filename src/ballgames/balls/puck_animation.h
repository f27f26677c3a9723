#pragma once
#include "engine/scene/component.h"

namespace kelto {

class SimpleFrameAnimation;

/// The puck's spin: its frames turn only while it slides faster than 350 units/s, and hold otherwise.
class PuckAnimation : public Component {
public:
    static void Describe(Type<PuckAnimation>& type);
    static constexpr float SpinSpeed = 350;  // units/s

    void AddPuckTouching() { ++pucksTouching; }
    void ClearPucksTouching() { pucksTouching = 0; }
    int PucksTouching() const { return pucksTouching; }

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    Ref<SimpleFrameAnimation> anim;
    int pucksTouching = 0;  // stay reports from balls at either end since a ball last left one
    bool onGround = false;
    bool _activated = false;
};

/// One end of a puck. Lying on the ice, the puck shows this end's still frame; leaning on another puck, it shows
/// the frame of its lower end and draws over the one beneath.
class PuckTrigger : public Component {
public:
    static void Describe(Type<PuckTrigger>& type);
    int FrameToShow() const { return frameToShow; }

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    PuckAnimation* Puck() const;

    int frameToShow = 0;
    Ref<SimpleFrameAnimation> anim;
    Ref<SceneObject> otherSide;  // the opposite end, with a PuckTrigger of its own
};

}  // namespace kelto
