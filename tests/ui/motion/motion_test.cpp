/*
 * Runs small movement components frame by frame and compares the object's place, angle or scale
 * with figures worked out by hand. Each object is built from a line or two of text, and the steps
 * are a fixed sixtieth of a second, so frame counts stand for times. Tests that stop the time
 * scale set it back to 1, since it is shared by whatever runs afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

/// Built hidden, so that its hooks see the fields, then shown.
SceneObject& Build(const std::string& yaml) {
    SceneObject& object = Assets::Build(ContentNode::Parse("active: false\n" + yaml, "motion.yaml"), "Mover");
    object.SetActive(true);
    return object;
}

/// Degrees from -180 to 180.
float Angle(const SceneObject& object) {
    return object.LocalAngle();
}

TEST(Wiggle, StaysInItsSquareAndSwingWhileOnlyAnItemGoesOnInAPause) {
    struct Case {
        const char* type;
        bool movesWhilePaused;
    };
    for (const Case c : {Case{"ConstantWiggleMovement", false}, {"ItemWiggleMovement", true}}) {
        // Starting away from zero shows that the wiggle is added to the authored place and angle
        // and does not replace them.
        SceneObject& object = Build("at: [100, 50]\nangle: 10\n" + std::string(c.type) + ": {curve: easeInOut}");
        float widest = 0, turned = 0;
        // Ten seconds give the swing time to come within 0.1 degree of its 3-degree limit, which
        // the lower bound below demands; the position only has to leave its start clearly.
        for (int i = 0; i < 600; ++i) {
            World::Frame(Frame);
            widest =
                std::max({widest, std::abs(object.LocalPosition().x - 100), std::abs(object.LocalPosition().y - 50)});
            turned = std::max(turned, std::abs(Angle(object) - 10));
        }
        EXPECT_LE(widest, 5.0001f) << c.type;
        EXPECT_GT(widest, 0.5f) << c.type;
        EXPECT_LE(turned, 3.0001f) << c.type;
        EXPECT_GT(turned, 2.9f) << c.type;
        Time::SetScale(0);
        const Vec3 before = object.LocalPosition();
        for (int i = 0; i < 30; ++i) World::Frame(Frame);
        EXPECT_EQ(object.LocalPosition() != before, c.movesWhilePaused) << c.type;
        Time::SetScale(1);
    }
}

TEST(RotateAroundSelfMovement, TurnsItsSpeedEachFrameAndTurnsBackPastItsLimits) {
    SceneObject& free = Build("RotateAroundSelfMovement: {speed: 2}");
    for (int i = 0; i < 10; ++i) World::Frame(Frame);
    EXPECT_NEAR(Angle(free), 20, 1e-3f);  // a frame's step, whatever the frame's length
    Time::SetScale(0);
    World::Frame(Frame);
    EXPECT_NEAR(Angle(free), 22, 1e-3f);  // it turns while paused unless told not to
    Time::SetScale(1);

    SceneObject& swing = Build("RotateAroundSelfMovement: {speed: 4, UseLimits: true, minAngle: -30, maxAngle: 30}");
    float highest = 0, lowest = 0;
    for (int i = 0; i < 60; ++i) {
        World::Frame(Frame);
        highest = std::max(highest, Angle(swing));
        lowest = std::min(lowest, Angle(swing));
    }
    // Steps of 4 from 0 reach 28, which is still inside, then 32, which is past the limit and
    // turns it round; the way down ends at -32 likewise. One trip up and down takes 24 frames, so
    // 60 cover both ends.
    EXPECT_NEAR(highest, 32, 1e-3f);  // it turns back at the first frame that finds it past 30
    EXPECT_NEAR(lowest, -32, 1e-3f);
}

TEST(SineMovement, DriftsLeftToItsBorderThenMirrorsAndDriftsRight) {
    SceneObject& object = Build("SineMovement: {}");
    World::Frame(Frame);
    EXPECT_NEAR(object.Position().x, -15 * Frame, 1e-4f);
    int framesLeft = 1;
    // The mirrored scale marks the turn; the limit on frames ends the loop if it never comes.
    while (object.LocalScale().x > 0 && framesLeft < 200) {
        World::Frame(Frame);
        ++framesLeft;
    }
    EXPECT_NEAR(framesLeft, 80, 1);  // 20 units at 15 a second
    EXPECT_EQ(object.LocalScale(), Vec3(-1, 1, 1));
    const float turnedAt = object.Position().x;
    World::Frame(Frame);
    EXPECT_GT(object.Position().x, turnedAt);
}

TEST(ShakeEffect, StepsByItsSpeedClampedAtTheEdgeOfItsRange) {
    SceneObject& object = Build("ShakeEffect: {horizontalDistance: 10, horizontalSpeed: 3}");
    std::vector<float> steps;
    float last = 0;
    for (int i = 0; i < 6; ++i) {
        World::Frame(Frame);
        steps.push_back(object.Position().x - last);
        last = object.Position().x;
    }
    // A distance of 10 spans -5 to 5 around the start. The positions are 3, 5, 2, -1, -4 and -5:
    // the second step is cut from 3 to 2 at the upper edge, and the last from 3 to 1 at the lower
    // one.
    EXPECT_EQ(steps, (std::vector<float>{3, 2, -3, -3, -3, -1}));
}

}  // namespace
}  // namespace kelto
