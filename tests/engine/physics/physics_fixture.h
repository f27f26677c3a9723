/*
 * Builds small physics scenes for tests and advances them in frames of fixed length. The makers
 * create an object, place it, add its collider and hand back a reference, so a test can go on
 * changing it before any frame runs. A listening component, added to either side of an expected
 * contact, logs what it hears for the test to count afterwards.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto::testing {

// Tests turn frame counts into seconds with this value: 50 frames are one second.
inline constexpr float Step = 0.02f;

/// Runs frames of one physics step each.
inline void RunSteps(int count) {
    for (int i = 0; i < count; ++i) World::Frame(Step);
}

// The ball is dynamic unless told otherwise, so it falls as soon as frames run with gravity on.
inline SceneObject& MakeBall(std::string name, Vec2 at, float radius, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    SceneObject& ball = SceneObject::Create(std::move(name));
    ball.SetPosition(at);
    ball.Add<Rigidbody2D>().SetBodyType(type);
    ball.Add<CircleCollider2D>().SetRadius(radius);
    return ball;
}

/// A static floor whose top is at y = 0.
inline SceneObject& MakeFloor(float width = 2000) {
    SceneObject& floor = SceneObject::Create("Floor");
    // The box is 20 high and centred on its position, so a centre at -10 puts its top at 0 and its
    // underside at -20.
    floor.SetPosition({0, -10});
    floor.Add<BoxCollider2D>().SetSize({width, 20});
    return floor;
}

/// Writes down every contact hook it hears, as "enter Floor" and the like.
struct Listener : Component {
    std::vector<std::string> heard;
    // Filled on collision enter alone, so it can be shorter than the list of heard names.
    std::vector<Collision> collisions;
    void OnCollisionEnter(const Collision& hit) override {
        heard.push_back("enter " + hit.other->Name());
        collisions.push_back(hit);
    }
    void OnCollisionExit(const Collision& hit) override { heard.push_back("exit " + hit.other->Name()); }
    void OnTriggerEnter(Collider& other) override { heard.push_back("trigger enter " + other.Name()); }
    void OnTriggerStay(Collider& other) override { heard.push_back("trigger stay " + other.Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("trigger exit " + other.Name()); }
    // Compares whole entries: asking for "enter Ball" does not count "trigger enter Ball".
    int Count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
};

}  // namespace kelto::testing
