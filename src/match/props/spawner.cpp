/*
 * Puts objects made from templates into the arena. Spawner acts on start: it settles place and
 * angle, makes its object, then hides the sprite that marked the spot. ObjectSpawner acts on
 * creation and chooses between two templates by its enum value.
 */
#include "match/props/spawner.h"

#include "engine/assets/assets.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_ENUM(Spawnable, Ufo, EvilUfo);
KELTO_COMPONENT(Spawner);
KELTO_COMPONENT(ObjectSpawner);

void Spawner::Describe(Type<Spawner>& type) {
    type.Field("spawnThis", &Spawner::spawnThis)
        .Field("UseAdvancedPlacement", &Spawner::UseAdvancedPlacement)
        .Field("TargetPosition", &Spawner::TargetPosition)
        .Field("ScaleToSpawn", &Spawner::ScaleToSpawn)
        .Field("RotationToSpawn", &Spawner::RotationToSpawn);
}

void Spawner::OnStart() {
    // Advanced placement without a target falls back as a whole, angle included, so TargetPosition
    // is set before it is read below.
    if (!UseAdvancedPlacement || !TargetPosition) {
        TargetPosition = Owner();
        ScaleToSpawn = {1, 1, 1};
        RotationToSpawn = {};
    }
    if (spawnThis) {
        SceneObject& made = Assets::Instantiate(*spawnThis, TargetPosition->Position());
        made.SetAngle(RotationToSpawn.z);
    }
    // Outside the test above, so the marker disappears even when no template is set.
    if (auto* marker = Owner().Get<SpriteRenderer>()) marker->SetEnabled(false);
}

void ObjectSpawner::Describe(Type<ObjectSpawner>& type) {
    type.Field("itemToSpawn", &ObjectSpawner::itemToSpawn).Operation("SpawnObject", &ObjectSpawner::SpawnObject);
}

void ObjectSpawner::OnCreate() {
    SpawnObject();
}

void ObjectSpawner::SpawnObject() {
    const char* name = itemToSpawn == Spawnable::EvilUfo ? "SceneObjects/EvilUfo" : "SceneObjects/Ufo";
    if (const Template* saucer = Assets::FindTemplate(name)) Assets::Instantiate(*saucer, Owner().Position(), &Owner());
}

}  // namespace kelto
