#pragma once
#include "engine/scene/component.h"

namespace kelto {

class RotateAroundSelfMovement;

/// The flag on the pole at the golf hole. While the pole lies tipped over, the flag first finishes a small rise and
/// then slides down to a low point; once the pole stands again it climbs back to where it started and bobs there.
/// Moves are in local units per frame, not per second, and keep the local z.
class GolfFlag : public Component {
public:
    static void Describe(Type<GolfFlag>& type);

    /// The pole's frame animation, once: a ball has dropped into the hole.
    void PlayPoleAnimation();

private:
    void OnEnable() override;
    void OnFrame() override;
    void MoveDown();
    void MoveUp();
    void MoveTowards(float x, float y, float step);
    bool NearHigh() const;

    float moveAmountX = 0, moveAmountY = 0;  // local units from the start to the low point
    Ref<RotateAroundSelfMovement> rasm;      // tips the pole; none: the flag never moves
    Ref<SceneObject> flag;                   // shows the cloth
    float lowPosX = 0, highPosX = 0, lowPosY = 0, highPosY = 0;
    float min = 25, max = 320;  // degrees of pole rotation between which it counts as tipped
    float origMoveSpeed = 2;
    float moveSpeed = 2;  // local units a frame
    bool moveABitDown = false;
    bool moveABitUp = true;
    bool _activated = false;
};

}  // namespace kelto
