#pragma once
#include "core/events/nb_kelto_event_manager.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/scene_object.h"

namespace kelto::testing {

inline constexpr float Step = 0.02f;   // a physics step, in seconds
inline constexpr float FloorY = -100;  // the top of the floor

/// The game's content and physics, a flat ground floor 4000 units wide with its top at `FloorY`, and the event bus:
/// the stage that cars are tried on.
inline void BuildFloorStage() {
    Assets::SetContentFolder("content");
    Assets::Load<PhysicsSettings2D>("Physics")->Apply();
    SceneObject& floor = SceneObject::Create("Floor");
    floor.SetTag("Ground");
    floor.SetPosition({0, FloorY - 50});
    floor.Add<BoxCollider2D>().SetSize({4000, 100});
    SceneObject::Create("Events").Add<NBKeltoEventManager>();
}

}  // namespace kelto::testing
