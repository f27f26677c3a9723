/*
 * Answers what a scene object is to a prop by its tags, and finds the car or the bodies that go
 * with it. It keeps no state.
 */
#include "match/props/car_parts.h"

#include <string_view>

#include "engine/physics/rigidbody2d.h"
#include "match/car/car_behavior.h"

namespace kelto::CarParts {

bool IsPickupPart(const SceneObject& object) {
    for (std::string_view tag : {"Body", "Helmet", "Tyre", "Part"})
        if (object.HasTag(tag)) return true;
    return false;
}

bool IsAnyPart(const SceneObject& object) {
    return IsPickupPart(object) || object.HasTag("InvisibleTyre");
}

bool IsBall(const SceneObject& object) {
    return object.HasTag("Football") || object.HasTag("UntaggedBall");
}

CarBehavior* CarOf(const SceneObject& object) {
    return object.GetInParent<CarBehavior>();
}

std::vector<Rigidbody2D*> SiblingBodies(const SceneObject& part) {
    std::vector<Rigidbody2D*> bodies;
    const SceneObject* parent = part.Parent();
    // A piece without a parent stands alone, so only its own body can be returned.
    if (!parent) {
        if (auto* body = part.Get<Rigidbody2D>()) bodies.push_back(body);
        return bodies;
    }
    // Looks at direct children only, the piece itself among them; bodies nested deeper or switched
    // off are left out.
    for (SceneObject* child : parent->Children())
        if (auto* body = child->Get<Rigidbody2D>(); body && child->ActiveInHierarchy()) bodies.push_back(body);
    return bodies;
}

}  // namespace kelto::CarParts
