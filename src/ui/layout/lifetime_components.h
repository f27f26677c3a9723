#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class Template;
class Text;

/// Switches off collisions between every two colliders of its object and its children: a car's own parts.
class IgnoreCollisionsBetweenChildren : public Component {
public:
    static void Describe(Type<IgnoreCollisionsBetweenChildren>& type);

private:
    void OnStart() override;
};

/// Loads more scenes into the running one when it is made, in the order listed.
class AddScenes : public Component {
public:
    static void Describe(Type<AddScenes>& type);

private:
    void OnCreate() override;

    std::vector<std::string> _scenesToAdd;
};

/// For trying scenes out: A loads a scene into the running one, S unloads it.
class AddSubsctractScene : public Component {
public:
    static void Describe(Type<AddSubsctractScene>& type);

private:
    void OnFrame() override;

    std::string sceneName;
};

/// Removes its object some time after it is enabled, and may leave an effect where it was.
class DestroyAfterTime : public Component {
public:
    static void Describe(Type<DestroyAfterTime>& type);

    /// The life from the next enabling on, and from now.
    DestroyAfterTime& SetTime(float time);
    /// Copied at the object's position when its time runs out.
    DestroyAfterTime& SetDeathEffect(const Template* effect);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Age(float seconds);

    float TimeToDestroy = 1;  // game seconds
    bool UseFixedUpdate = false;
    float overrideTime = -1;  // none below 0
    float _timeLeft = 1;
    const Template* DeathEffect = nullptr;
};

/// A floating label that fades by a curve over its life in real seconds, then hides, ready to be shown again.
class InactivateAfterDelay : public Component {
public:
    static void Describe(Type<InactivateAfterDelay>& type);
    void SetGraphicsAlpha(float alpha);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    AnimationCurve fade;  // alpha over the life, 0 to 1
    float lifeTime = 1;   // real seconds
    Vec3 _startPosition;
    float _timer = 0;
    Ref<Text> _text;
};

/// Marks objects for tools; no behaviour.
class GameObjectComponentToAdd : public Component {
public:
    static void Describe(Type<GameObjectComponentToAdd>& type);
};

class EditorImage : public Component {
public:
    static void Describe(Type<EditorImage>& type);
};

}  // namespace kelto
