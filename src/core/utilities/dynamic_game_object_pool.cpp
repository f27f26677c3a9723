/*
 * Keeps copies of a template and treats an inactive one as free. AcquireObject searches the
 * existing entries first and grows the pool only when that finds none.
 */
#include "core/utilities/dynamic_game_object_pool.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace kelto::Utils {

DynamicGameObjectPool::DynamicGameObjectPool(SceneObject* seed, int initSize, int growByIfFull, SceneObject* parent)
    : seed(seed), parent(parent), growBy(growByIfFull == 0 ? 1 : growByIfFull) {
    for (int i = 0; i < initSize; ++i) AddObject();
}

void DynamicGameObjectPool::AddObject() {
    SceneObject* original = seed.Get();
    if (!original) return;
    SceneObject& copy = World::Instantiate(*original);
    // Being inactive is what marks the new copy as free.
    copy.SetActive(false);
    if (SceneObject* under = parent.Get()) copy.SetParent(under, false);
    pool.emplace_back(copy);
}

SceneObject* DynamicGameObjectPool::AcquireObject() {
    for (const Ref<SceneObject>& entry : pool) {
        SceneObject* object = entry.Get();
        // A destroyed entry is skipped but keeps its place in the count.
        if (object && !object->ActiveInHierarchy()) {
            object->SetActive(true);
            return object;
        }
    }
    // With 4 entries in use and a step of 3, the new ones get indices 4 to 6; entry 4 is handed
    // out.
    const size_t first = pool.size();
    for (int i = 0; i < growBy; ++i) AddObject();
    if (first >= pool.size()) return nullptr;
    SceneObject* made = pool[first].Get();
    made->SetActive(true);
    return made;
}

}  // namespace kelto::Utils
