/*
 * Turns the object by a step taken from the device's acceleration, read as degrees to add to its
 * angles. `OnFrame` and `Test` differ only in how they map the acceleration to axes and in whether
 * the z limits count; both leave the work to `Turn`.
 */
#include "devtools/behaviours/gyro_accelerometer_test.h"

#include <fmt/format.h>

#include "core/utilities/debug.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/ui/event_system.h"

namespace kelto {

KELTO_COMPONENT(GyroAccelerometerTest);

namespace {

Vec3 Acceleration() {
    const Input* input = EventSystem::CurrentInput();
    // Without an input the step is an empty vector, and `Turn` still runs and logs.
    return input ? input->Acceleration() : Vec3{};
}

/// Strictly between the limits' second and first parts.
bool Within(float angle, Vec2 limits) {
    return angle > limits.y && angle < limits.x;
}

}  // namespace

void GyroAccelerometerTest::Describe(Type<GyroAccelerometerTest>& type) {
    type.Field("rotateX", &GyroAccelerometerTest::rotateX)
        .Field("rotateY", &GyroAccelerometerTest::rotateY)
        .Field("rotateZ", &GyroAccelerometerTest::rotateZ)
        .Field("MinMaxX", &GyroAccelerometerTest::MinMaxX)
        .Field("MinMaxY", &GyroAccelerometerTest::MinMaxY)
        .Field("MinMaxZ", &GyroAccelerometerTest::MinMaxZ)
        .Operation("Test", &GyroAccelerometerTest::Test)
        .DebugTool();
}

void GyroAccelerometerTest::OnFrame() {
    const Vec3 a = Acceleration();
    // The parts are crossed: the acceleration's y turns about x and its x about y. The z step
    // stays 0, so its limits need no test.
    Turn({rotateY ? a.y : 0, rotateX ? a.x : 0, 0}, false);
}

void GyroAccelerometerTest::Test() {
    const Vec3 a = Acceleration();
    Turn({rotateX ? a.x : 0, rotateY ? a.y : 0, rotateZ ? a.z : 0}, true);
}

void GyroAccelerometerTest::Turn(Vec3 step, bool limitZ) {
    Vec3 angles = Owner().LocalRotation().Euler() + step;
    // Brings an angle down to 360 or less, so 725 becomes 5; exactly 360 and negative angles stay
    // as they are.
    for (float* angle : {&angles.x, &angles.y, &angles.z})
        while (*angle > 360) *angle -= 360;
    Debug::Log(fmt::format("Final: ({:.6f}, {:.6f}, {:.6f})", angles.x, angles.y, angles.z));
    if (Within(angles.x, MinMaxX)) step.x = 0;
    if (Within(angles.y, MinMaxY)) step.y = 0;
    if (limitZ && Within(angles.z, MinMaxZ)) step.z = 0;
    // The step is applied to the present rotation; `angles` serves only the log and the limit
    // tests.
    Owner().SetLocalRotation(Owner().LocalRotation() * Quat::FromEuler(step));
}

}  // namespace kelto
