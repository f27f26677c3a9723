#pragma once
#include <vector>

namespace kelto {

class CarBehavior;
class Rigidbody2D;
class SceneObject;

/// The tags a car's pieces carry, and the car a piece belongs to; what every prop that reacts to cars asks.
namespace CarParts {

/// "Body", "Helmet", "Tyre" or "Part": the pieces of either side's car that pick things up.
bool IsPickupPart(const SceneObject& object);
/// The above and "InvisibleTyre": every piece a push reaches.
bool IsAnyPart(const SceneObject& object);
bool IsBall(const SceneObject& object);
/// The car among the object's parents, none for a loose piece.
CarBehavior* CarOf(const SceneObject& object);
/// Every child of the piece's parent that has a body: the whole car, when the piece is one of its direct parts.
std::vector<Rigidbody2D*> SiblingBodies(const SceneObject& part);

}  // namespace CarParts

}  // namespace kelto
