#pragma once
#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// How slippery and how bouncy a surface is; a data asset that many colliders share. Edits reach the shapes that
/// use it at the next physics step.
class PhysicsMaterial2D : public DataAsset {
public:
    static void Describe(Type<PhysicsMaterial2D>& type);

    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(float friction, float bounciness) : friction(friction), bounciness(bounciness) {}

    float Friction() const { return friction; }
    void SetFriction(float value) { friction = value; }
    /// 0 keeps none of the speed of an impact, 1 keeps all of it.
    float Bounciness() const { return bounciness; }
    void SetBounciness(float value) { bounciness = value; }

private:
    float friction = 0.4f;
    float bounciness = 0;
};

}  // namespace kelto
