#pragma once
#include <functional>
#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace kelto {

struct Collision;
class Collider;
enum class Hook : uint32_t;
template <class T>
class Type;

/// Behaviour attached to a scene object. The engine calls the hooks that a type overrides, in creation order
/// unless its description gives it an earlier or later place. No frame or physics hook reaches a component before
/// its `OnStart`. Never call the hooks of this base class: they tell the engine that a type does not use them.
class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    /// Shorthands for the owner's.
    const std::string& Name() const { return _owner->Name(); }
    bool HasTag(std::string_view tag) const { return _owner->HasTag(tag); }
    template <class T>
    T* Get() const {
        return _owner->Get<T>();
    }
    std::string DebugName() const override;

    /// An enabled component on an active object gets its hooks.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool ActiveAndEnabled() const;
    bool Started() const { return _started; }

    /// Runs the routine's first step now, then once a frame, until it ends, stops or this component's object is
    /// deactivated or destroyed.
    RoutineHandle Start(Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAllRoutines();
    /// Calls `action` after `seconds` of game time, also while the object is inactive; dropped if this dies first.
    void Invoke(std::function<void()> action, float seconds);
    void CancelInvokes();
    /// Calls an operation that this type's description lists, by name; false when there is none.
    bool Call(std::string_view operation, std::string_view argument = {});

    /// Destroys this component at the end of the frame.
    static void Destroy(Component& component);

    // Hooks. OnCreate and OnEnable run at once on instantiation or activation; OnDisable also runs on destruction,
    // scene unloading and quitting.
    virtual void OnCreate();
    virtual void OnEnable();
    virtual void OnStart();
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnDisable();
    virtual void OnDestroy();
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationQuit();

private:
    friend class SceneObject;
    friend class World;
    friend bool UsesHook(const Component& component, Hook hook);
    friend struct WorldAccess;
    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _started = false;
    bool _created = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroying = false;
    uint64_t _sequence = 0;  // creation order
    uint32_t _unusedHooks = 0;  // bits of `Hook` that the type turned out not to override
};

}  // namespace kelto
