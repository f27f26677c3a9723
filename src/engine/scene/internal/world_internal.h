#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace kelto::world {

/// Engine-side entry points between the scene's classes; not for the game.
void Register(std::unique_ptr<SceneObject> object);
/// Destroys an object and its children now, with their OnDisable and OnDestroy.
void DestroyNow(SceneObject& object);
void RootsChanged();
/// Counts changes to where objects stand in the scene's order (a new parent, a new place among siblings), so that
/// what keeps objects in that order knows when to put them in order again.
void OrderChanged();
std::uint64_t OrderVersion();
void ComponentAdded(Component& component);
/// Counts components added anywhere, so that what remembers an object's components knows when to look again.
std::uint64_t ComponentsAdded();
void RequestDestroy(SceneObject& object);
void RequestDestroy(Component& component);
Scene* SceneForNewObjects();
Scene* KeptScene();
std::vector<SceneObject*>& RootList();

/// Runs OnCreate (once) and OnEnable for a component that has just become active and enabled.
void Enable(Component& component);
void Disable(Component& component);

}  // namespace kelto::world
