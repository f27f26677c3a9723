#pragma once
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace kelto {
template <class T>
class Type;
}

namespace kelto {

/// A manager of which the game has one: the first to be made registers itself and is kept across scene loads;
/// a later copy, as a scene that holds one again brings along, destroys its whole object. A manager prepares
/// itself in `OnAwake`; one that overrides `OnCreate` calls this one's first.
template <class T>
class SingletonBase : public Component {
public:
    /// The registered manager; when none is, or it has been destroyed, the first active one in the loaded scenes,
    /// which is then registered (so it may be none).
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        T* found = World::FindObjectOfType<T>();
        _instance = Ref<T>(found);
        return found;
    }

    void OnCreate() override {
        // Reading `Instance` before this runs may have registered this very manager already: only a manager on
        // another object is a duplicate.
        T* live = _instance.Get();
        if (live && &live->Owner() != &Owner()) {
            SceneObject::Destroy(Owner());
            return;
        }
        _instance = Ref<T>(static_cast<T*>(this));
        Owner().KeepAcrossScenes();
        OnAwake();
    }

protected:
    /// Once, when this manager registers itself.
    virtual void OnAwake() {}

private:
    static inline Ref<T> _instance;
};

}  // namespace kelto
