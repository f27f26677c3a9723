#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

/// Lets its collider pass through the listed objects: a ramp's edge and the floor it leans on.
class IgnoreCollisions : public Component {
public:
    static void Describe(Type<IgnoreCollisions>& type);

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> ignoreCollisionObjects;
};

/// Puts its sprite on a sorting layer and order; a copy mirrored for player 2's side is dressed red.
class ChangeRendererMaterial : public Component {
public:
    static void Describe(Type<ChangeRendererMaterial>& type);

private:
    void OnStart() override;

    std::string sortingLayerName = "ArenaObjects";
    int sortingOrder = 3;
};

/// Slides along its anchor line as far, in proportion, as its target has moved from its own anchor: the arm of a
/// lift that follows the platform.
class DistanceMover : public Component {
public:
    static void Describe(Type<DistanceMover>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Vec2 anchor, targetAnchor;
    Ref<SceneObject> target;
    float _defaultDistance = 0, _targetDefaultDistance = 0;
    Vec2 _unit, _anchorLocalPosition, _targetAnchorLocalPosition;
};

}  // namespace kelto
