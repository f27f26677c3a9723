#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// Gives a turning sprite prop thickness: darker copies of its sprites stacked behind it a unit apart, and a black
/// one a unit below, all turning with it. Needs a `RotationMovement` on the same object.
class SpriteEffect3D : public Component {
public:
    static void Describe(Type<SpriteEffect3D>& type);

private:
    void OnStart() override;
    void MakeLayer(int sortingOrder, float grey, float offset, float speed);

    float depthDim = 0.1f;  // kept for content; the greys are fixed
    bool useGreenInline = true;
};

}  // namespace kelto
