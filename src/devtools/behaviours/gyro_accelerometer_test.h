#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

/// Turns its object by the device's acceleration, each axis within its limits.
class GyroAccelerometerTest : public Component {
public:
    static void Describe(Type<GyroAccelerometerTest>& type);

    /// The same with each axis driven by its own part of the acceleration.
    void Test();

private:
    void OnFrame() override;
    void Turn(Vec3 step, bool limitZ);

    bool rotateX = false, rotateY = false, rotateZ = false;
    Vec2 MinMaxX, MinMaxY, MinMaxZ;
};

}  // namespace kelto
