/*
 * Builds the match scene's manager object when created, provided the current game mode is a ball
 * game. The scene component is found by its registered type name, so this code depends only on the
 * setup interface, through which the effect, speed and delay are handed over.
 */
#include "core/scenes/loader.h"

#include "core/game/game_services.h"
#include "core/utilities/debug.h"
#include "engine/base/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {


}  // namespace

KELTO_COMPONENT(Loader);

void Loader::Describe(Type<Loader>& type) {
    type.Field("helmetHitEffect", &Loader::helmetHitEffect)
        .Field("slowmotionSpeed", &Loader::slowmotionSpeed)
        .Field("newRoundDelay", &Loader::newRoundDelay);
}

void Loader::OnCreate() {
    // Made before the mode is checked, so the object exists, without a scene component, even when
    // a check below ends the function.
    SceneObject& manager = SceneObject::Create(SCENE_MANAGER_NAME);
    const GameServices* game = GameServices::Current();
    if (!game || !IsBallGame(game->MatchGameMode())) {
        Debug::LogError("GameMode in main scene is not football or koth or football mission");
        return;
    }
    const TypeInfo* type = TypeInfo::Find(FootballSceneType);
    Component* scene = type ? manager.Add(*type) : nullptr;
    if (!scene) {
        Log::Fault("the game has no football match scene");
        return;
    }
    // A scene component without the setup interface is still added, but gets none of the three
    // values.
    if (auto* setup = dynamic_cast<MatchSceneSetup*>(scene))
        setup->SetUp(helmetHitEffect, slowmotionSpeed, newRoundDelay);
}

}  // namespace kelto
