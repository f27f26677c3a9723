/*
 * Acts at set points in an object's life: some components load scenes or switch off collisions
 * when it is made or started, others count time until it goes. DestroyAfterTime counts down and
 * removes its object for good, leaving an effect if one is set. InactivateAfterDelay counts up and
 * only deactivates, so its OnEnable resets the timer, position and alpha for the next showing.
 */
#include "ui/layout/lifetime_components.h"

#include "engine/animation/animation_codecs.h"
#include "engine/assets/asset_codecs.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(IgnoreCollisionsBetweenChildren);
KELTO_COMPONENT(AddScenes);
KELTO_COMPONENT(AddSubsctractScene);
KELTO_COMPONENT(DestroyAfterTime);
KELTO_COMPONENT(InactivateAfterDelay);
KELTO_COMPONENT(GameObjectComponentToAdd);
KELTO_COMPONENT(EditorImage);

void IgnoreCollisionsBetweenChildren::Describe(Type<IgnoreCollisionsBetweenChildren>&) {}

void IgnoreCollisionsBetweenChildren::OnStart() {
    const std::vector<Collider*> colliders = Owner().GetAllInChildren<Collider>();
    // Starting j at i + 1 visits each pair once and never pairs a collider with itself: three
    // colliders give 0-1, 0-2 and 1-2.
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) Physics2D::IgnoreCollision(*colliders[i], *colliders[j]);
}

void AddScenes::Describe(Type<AddScenes>& type) {
    type.Field("scenesToAdd", &AddScenes::_scenesToAdd);
}

void AddScenes::OnCreate() {
    for (const std::string& scene : _scenesToAdd) World::LoadScene(scene, true);
}

void AddSubsctractScene::Describe(Type<AddSubsctractScene>& type) {
    type.Field("sceneName", &AddSubsctractScene::sceneName);
}

void AddSubsctractScene::OnFrame() {
    const Input* input = EventSystem::CurrentInput();
    // An empty scene name leaves both keys without effect.
    if (!input || sceneName.empty()) return;
    if (input->GetKeyDown("a")) World::LoadScene(sceneName, true);
    if (input->GetKeyDown("s")) World::UnloadScene(sceneName);
}

void DestroyAfterTime::Describe(Type<DestroyAfterTime>& type) {
    type.Field("TimeToDestroy", &DestroyAfterTime::TimeToDestroy)
        .Field("UseFixedUpdate", &DestroyAfterTime::UseFixedUpdate)
        .Field("DeathEffect", &DestroyAfterTime::DeathEffect);
}

DestroyAfterTime& DestroyAfterTime::SetTime(float time) {
    // Kept for later enablings, while _timeLeft changes the life already running. A time of 0 or
    // less is not kept in force: the next OnEnable goes back to TimeToDestroy.
    overrideTime = time;
    _timeLeft = time;
    return *this;
}

DestroyAfterTime& DestroyAfterTime::SetDeathEffect(const Template* effect) {
    DeathEffect = effect;
    return *this;
}

void DestroyAfterTime::OnEnable() {
    _timeLeft = overrideTime > 0 ? overrideTime : TimeToDestroy;
}

void DestroyAfterTime::OnFrame() {
    // UseFixedUpdate chooses which of the two callbacks ages the object, so time is not counted
    // twice.
    if (!UseFixedUpdate) Age(Time::Delta());
}

void DestroyAfterTime::OnPhysicsStep() {
    if (UseFixedUpdate) Age(Time::FixedDelta());
}

void DestroyAfterTime::Age(float seconds) {
    // An object already on its way out is not aged again, so a further step cannot leave a second
    // effect, and one destroyed by other code leaves none from here.
    if (Owner().IsDestroying()) return;
    _timeLeft -= seconds;
    if (_timeLeft > 0) return;
    // The owner's position is still read below, so this relies on the object outliving the Destroy
    // call.
    SceneObject::Destroy(Owner());
    if (DeathEffect) Assets::Instantiate(*DeathEffect, Owner().Position());
}

void InactivateAfterDelay::Describe(Type<InactivateAfterDelay>& type) {
    type.Field("fade", &InactivateAfterDelay::fade, Required)
        .Field("lifeTime", &InactivateAfterDelay::lifeTime)
        .Operation("SetGraphicsAlpha", &InactivateAfterDelay::SetGraphicsAlpha);
}

void InactivateAfterDelay::OnCreate() {
    // Each enabling returns the label here, undoing any movement during its last showing.
    _startPosition = Owner().Position();
    _text = Get<Text>();
}

void InactivateAfterDelay::OnEnable() {
    _timer = 0;
    Owner().SetPosition(_startPosition);
    SetGraphicsAlpha(1);
}

void InactivateAfterDelay::SetGraphicsAlpha(float alpha) {
    // The clamp keeps a curve that overshoots from giving an alpha outside 0 to 1.
    if (_text) _text->color = _text->color.WithAlpha(Clamp01(alpha));
}

void InactivateAfterDelay::OnFrame() {
    // Real seconds: a label lives as long in slow motion and in a pause.
    _timer += Time::UnscaledDelta();
    // The curve is read at the share of life gone: 0.5 seconds into a life of 2 reads it at 0.25.
    // A life of 0 or less reads it at 1, and the label hides in its first frame.
    SetGraphicsAlpha(fade.Evaluate(lifeTime > 0 ? _timer / lifeTime : 1));
    if (lifeTime <= _timer) Owner().SetActive(false);
}

void GameObjectComponentToAdd::Describe(Type<GameObjectComponentToAdd>&) {}

void EditorImage::Describe(Type<EditorImage>&) {}

}  // namespace kelto
