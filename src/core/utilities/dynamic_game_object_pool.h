#pragma once
#include <vector>

#include "engine/scene/ref.h"

namespace kelto {

class SceneObject;

namespace Utils {

/// Inactive copies of a template object, handed out on request and grown by a fixed step when all are in use. An
/// entry is given back by deactivating it; one whose parent is inactive counts as free.
class DynamicGameObjectPool {
public:
    /// `growByIfFull` 0 grows by one. With no template (or a destroyed one) nothing can be made, and a full pool
    /// has nothing to hand out.
    DynamicGameObjectPool(SceneObject* seed, int initSize, int growByIfFull, SceneObject* parent = nullptr);

    /// A free entry, now active; none only when no entry can be made.
    SceneObject* AcquireObject();
    /// Adds one inactive copy.
    void AddObject();
    /// Forgets the entries, without destroying them.
    void Clear() { pool.clear(); }
    int Count() const { return static_cast<int>(pool.size()); }

private:
    std::vector<Ref<SceneObject>> pool;
    Ref<SceneObject> seed;
    Ref<SceneObject> parent;
    int growBy = 1;
};

}  // namespace Utils
}  // namespace kelto
