/*
 * Owns the scene objects and scenes, and runs each frame through a fixed sequence of systems,
 * component hooks and routines. All parts share one `WorldData`, reached through `W()`. New
 * components wait in a pending list until they are active, are then started and join the hook
 * lists. Requested destruction is queued and carried out at the end of the frame, and memory is
 * freed after the lists that point to it are mended. While the `building` count is above zero new
 * objects stay suspended, so that a whole tree exists before it is activated.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/frame_timing.h"
#include "engine/scene/internal/scheduler.h"
#include "engine/scene/internal/time_control.h"
#include "engine/scene/internal/world_internal.h"
#include "engine/scene/internal/world_state.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

/// The world's side of the scene classes' private state.
struct WorldAccess {
    static void Create(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c, bool stopRoutines);
    static void Destroy(Component& c);
    static void DestroyTree(SceneObject& object);
    static void Start(Component& c);
    static bool Runnable(const Component& c) { return c._started && c.ActiveAndEnabled(); }
    static bool Destroying(const Component& c) { return c._destroying; }
    static void MarkDestroying(Component& c) { c._destroying = true; }
    static uint64_t Sequence(const Component& c) { return c._sequence; }
    static void Activate(SceneObject& root);
    // The caller takes ownership: `MakeScene` and `KeptScene` both put the result straight into a
    // unique pointer.
    static Scene& NewScene(const std::string& name, int id) {
        auto& scene = *new Scene;
        scene._name = name;
        scene._id = id;
        return scene;
    }
    static bool Suspended(const SceneObject& o) { return o._suspended; }
    static bool IsPrototype(const SceneObject& o) { return o._prototype; }
    // The index is the object's slot in `WorldData::objects`; `DestroyTree` uses it to remove the
    // object without a search, so it must follow every move within that table.
    static void Registered(SceneObject& o, size_t index, bool suspended) {
        o._worldIndex = index;
        o._suspended = suspended;
    }
    static void MarkDestroying(SceneObject& o) { o.MarkDestroying(); }
    static SceneObject& Copy(const SceneObject& original, SceneObject* parent, CopyContext& map,
                             std::vector<std::pair<const Component*, Component*>>& components);
};

namespace {

enum ListedHook { PhysicsList, FrameList, LateFrameList, ListCount };

/// A component in a hook list, with what the list is sorted by: its type's hook order, then its creation.
struct Listed {
    Component* component;
    int order;
    uint64_t sequence;
    // Order -1 with sequence 9 comes before order 0 with sequence 2; the sequence counts only
    // between equal orders.
    bool operator<(const Listed& other) const {
        return order != other.order ? order < other.order : sequence < other.sequence;
    }
};

struct SceneSlot {
    std::unique_ptr<Scene> scene;
};

struct WorldData {
    // Not in creation order for long: removing an object moves the last one into its slot.
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    // Held apart from `scenes`, so loading another scene does not unload it.
    std::unique_ptr<Scene> kept;
    int nextSceneId = 1;
    // Components that have not started, in the order they were added, including those that wait
    // because they are inactive.
    std::vector<Component*> pendingStart;
    /// Components can only come to start when one that has not started is enabled: the count of such enables, and
    /// the pending components that were found waiting when it last stood at `enablesAtWait`. Enabling a component
    /// that has started (a shown panel, a particle burst) leaves the waiting ones as they were, and is not counted.
    uint64_t enables = 0;
    // Starts at the largest value, which the count of enables does not equal at the outset, so the
    // first pass is not skipped.
    uint64_t enablesAtWait = ~uint64_t{0};
    size_t waiting = 0;
    std::array<std::vector<Listed>, ListCount> hooks;
    bool hooksNeedSorting = false;
    // Handles rather than pointers, since an object may be gone by the time the queue is worked
    // through.
    std::vector<Handle> destroyObjects;
    std::vector<Handle> destroyComponents;
    // Destroyed objects rest here, still at their addresses, until `Bury` has removed their
    // components from the lists.
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    std::vector<std::unique_ptr<Component>> componentGraveyard;
    std::vector<std::pair<std::string, bool>> pendingLoads;
    struct System {
        int order;
        int id;
        std::function<void()> work;
    };
    std::map<FramePhase, std::vector<System>> systems;
    std::function<void(const std::string&, Scene&)> builder;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> loadedListeners;
    // Systems and scene listeners draw their ids from this one counter, so the two kinds do not
    // share a number.
    int nextCallbackId = 1;
    // A depth, not a flag: scene loads, copies and build scopes can nest, and activation waits
    // until the outermost one is done.
    int building = 0;
    bool drawing = true;
    bool timing = false;
    FrameTimes lastFrame;
    double lastLoadSeconds = 0;
};

WorldData& W() {
    // The world owns objects, so the table of object slots must outlive it: statics die in the reverse order of
    // their making, and a prototype can reach the world before any object exists.
    static const bool slotsFirst = (Object::Resolve({}), true);
    (void)slotsFirst;
    // Never destroyed: the application empties the world when it ends (World::Clear), and whatever a program leaves
    // in it at exit stays, since its components' destructors reach lists of cameras, drawables and textures that
    // other statics hold and that may already be gone by then.
    static WorldData* world = new WorldData;
    return *world;
}

// Ids count up from 1; 0 belongs to the kept scene.
Scene& MakeScene(const std::string& name) {
    auto scene = std::unique_ptr<Scene>(&WorldAccess::NewScene(name, W().nextSceneId++));
    Scene& made = *scene;
    W().scenes.push_back(std::move(scene));
    return made;
}

void RunSystems(FramePhase phase) {
    auto found = W().systems.find(phase);
    if (found == W().systems.end()) return;
    for (auto& system : found->second) Guarded(nullptr, system.work);
}

// Calls the hook on each runnable component of a sorted list. `Start` puts a component into all
// the lists whether or not it has the hook, and the check after the call weeds out those that do
// not use it.
template <class Method>
void RunListed(ListedHook list, Hook hook, Method method) {
    auto& components = W().hooks[list];
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].component;
        if (!c || !WorldAccess::Runnable(*c)) continue;
        Guarded(c, [&] { (c->*method)(); });
        // The entry is blanked, not erased, so the indices of this loop hold; `SortHooks` or
        // `Bury` removes it later.
        if (!UsesHook(*c, hook)) W().hooks[list][i].component = nullptr;
    }
}

void SortHooks() {
    if (!W().hooksNeedSorting) return;
    W().hooksNeedSorting = false;
    // By hook order, then creation: no two components tie, so the order is the same however it is reached.
    for (auto& list : W().hooks) {
        std::erase_if(list, [](const Listed& l) { return !l.component; });
        // Components that started since the last sort were added at the end of a sorted list: only they need
        // sorting, and then merging in.
        const auto sorted = std::is_sorted_until(list.begin(), list.end());
        // With orders and sequences (0,1), (0,2), (0,5) already sorted and (0,3), (-1,6) just
        // added, the sorted run ends before (0,3). The tail becomes (-1,6), (0,3), and merging
        // gives (-1,6), (0,1), (0,2), (0,3), (0,5).
        std::sort(sorted, list.end());
        std::inplace_merge(list.begin(), sorted, list.end());
    }
}

// Starts each pending component that is active and enabled, and keeps the others for a later pass.
// It ends in `SortHooks`, so the hook lists are in order before the frame's first hook runs.
void RunPendingStarts() {
    auto& pending = W().pendingStart;
    // Nothing new and nothing enabled since the last pass: what waited then waits still.
    if (pending.size() == W().waiting && W().enables == W().enablesAtWait) return SortHooks();
    // Taken before the loop: if an `OnStart` enables a component that was already put aside, the
    // count moves past this value and the next pass looks again.
    const uint64_t enablesBefore = W().enables;
    std::vector<Component*> waiting;
    // OnStart may make new components; they start in this same pass.
    for (size_t i = 0; i < pending.size(); ++i) {
        // Fetched by index each time, because an `OnStart` that adds components can make the
        // vector reallocate.
        Component* c = pending[i];
        if (WorldAccess::Destroying(*c)) continue;
        if (!c->ActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        WorldAccess::Start(*c);
    }
    pending = std::move(waiting);
    W().waiting = pending.size();
    W().enablesAtWait = enablesBefore;
    SortHooks();
}

/// Frees what was destroyed, once no list points at it any more.
void Bury() {
    // Lists only need mending once something is to be freed.
    if (W().componentGraveyard.empty() && W().graveyard.empty()) return;
    // This reads the component through the raw pointer, so the lists must be mended before the
    // graveyards are cleared.
    auto gone = [](Component* c) { return !c || WorldAccess::Destroying(*c); };
    for (auto& list : W().hooks) std::erase_if(list, [&](const Listed& l) { return gone(l.component); });
    std::erase_if(W().pendingStart, gone);
    W().componentGraveyard.clear();
    W().graveyard.clear();
}

void DestroyRequested() {
    // Destruction can ask for more destruction; run until nothing is left.
    while (!W().destroyObjects.empty() || !W().destroyComponents.empty()) {
        // The queue is taken out before it is walked, so requests made by an `OnDestroy` land in a
        // fresh one and are handled in the next round. Components go before objects: each leaves
        // its owner's list, so `DestroyTree` on that owner does not call its `OnDestroy` a second
        // time.
        auto components = std::exchange(W().destroyComponents, {});
        for (Handle h : components)
            if (auto* c = static_cast<Component*>(Object::Resolve(h))) WorldAccess::Destroy(*c);
        auto objects = std::exchange(W().destroyObjects, {});
        for (Handle h : objects)
            if (auto* o = static_cast<SceneObject*>(Object::Resolve(h))) WorldAccess::DestroyTree(*o);
    }
    Bury();
}

// Destroys the scene's trees at once, but their memory stays in the graveyard until the next
// `DestroyRequested`. `Roots` returns a copy, which is needed because `DestroyTree` edits the
// world's root list.
void UnloadSceneNow(Scene& scene) {
    for (SceneObject* root : scene.Roots()) WorldAccess::DestroyTree(*root);
    std::erase_if(W().scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    // The scene is already freed here, so only its address is compared. The most recently made of
    // the remaining scenes takes over, or none.
    if (W().active == &scene) W().active = W().scenes.empty() ? nullptr : W().scenes.back().get();
}

/// Adds the time since its last lap to a frame's step; reads the clock only while the world is timing.
class Laps {
public:
    // A null target means no timing, and every lap then returns without reading the clock.
    // Otherwise the old times are cleared first, because laps add up.
    explicit Laps(FrameTimes* into) : _into(into) {
        if (!_into) return;
        *_into = {};
        _last = std::chrono::steady_clock::now();
    }
    // A step may be lapped several times in a frame: two physics steps whose hooks take 1 ms and 2
    // ms give 3 ms for the physics hooks.
    void To(FrameStep step) {
        if (!_into) return;
        const auto now = std::chrono::steady_clock::now();
        (*_into)[step] += std::chrono::duration<double>(now - _last).count();
        _last = now;
    }

private:
    FrameTimes* _into;
    std::chrono::steady_clock::time_point _last;
};

// Unloads what was there unless the load is additive, lets the builder fill a new scene, then
// activates the result and tells the listeners. If the builder throws, the error is logged and
// whatever it had built is still activated.
void LoadNow(const std::string& name, bool additive) {
    const auto started = std::chrono::steady_clock::now();
    if (!additive) {
        for (Scene* scene : World::LoadedScenes()) UnloadSceneNow(*scene);
        // Frees the old scenes' objects before the new one is built, instead of at the end of the
        // frame.
        DestroyRequested();
        // What the last scene left of a step depends on how long it ran and how it scaled time; the new one's steps
        // fall on its own frames alike after any scene before it.
        TimeControl::RestartPhysicsSteps();
    }
    Scene* previous = W().active;
    Scene& scene = MakeScene(name);
    // Active while the builder runs, so that objects made there go into this scene.
    W().active = &scene;
    ++W().building;
    try {
        if (W().builder) W().builder(name, scene);
    } catch (const std::exception& error) {
        Log::Fault(fmt::format("scene {}: {}", name, error.what()));
    }
    --W().building;
    // An additive scene leaves the active one as it was, so that new objects keep going there.
    if (additive && previous) W().active = previous;
    // Every object of the scene and its overlays exists before the first OnCreate.
    if (W().building == 0) {
        // Walks a copy, since activation runs `OnCreate`, which may add or remove roots. Roots
        // that are not suspended were live before this load and are left alone.
        for (SceneObject* root : std::vector(W().roots))
            if (WorldAccess::Suspended(*root)) WorldAccess::Activate(*root);
    }
    // Covers unloading, building and activation, but not the listeners below.
    W().lastLoadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (auto& [id, listener] : W().loadedListeners) Guarded(nullptr, [&] { listener(name); });
}

}  // namespace

// Component life.

void WorldAccess::Create(Component& c) {
    if (c._created) return;
    // Set before the call, so that being enabled again from within `OnCreate` does not run it
    // twice.
    c._created = true;
    Guarded(&c, [&] { c.OnCreate(); });
}

// Runs `OnCreate` the first time the owner is active, even for a disabled component, and
// `OnEnable` only if the component is enabled as well.
void WorldAccess::Enable(Component& c) {
    if (!c._started) ++W().enables;
    if (c._destroying || !c._owner || !c._owner->ActiveInHierarchy()) return;
    Create(c);
    // Everything is checked again because `OnCreate` may have disabled or destroyed the component
    // or switched its object off. `_enabledCalled` pairs each `OnEnable` with one `OnDisable`.
    if (!c._enabled || c._enabledCalled || c._destroying || !c._owner->ActiveInHierarchy()) return;
    c._enabledCalled = true;
    Guarded(&c, [&] { c.OnEnable(); });
}

void WorldAccess::Disable(Component& c, bool stopRoutines) {
    if (stopRoutines) Scheduler::StopAll(c.GetHandle());
    // A component whose `OnEnable` has not run gets no `OnDisable`.
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    Guarded(&c, [&] { c.OnDisable(); });
}

void WorldAccess::Start(Component& c) {
    c._started = true;
    Guarded(&c, [&] { c.OnStart(); });
    const int order = c.GetType() ? c.GetType()->HookOrder() : 0;
    // The component joins every list without asking which hooks it has; `RunListed` drops it from
    // those it does not use. A component without a description gets the usual place, 0.
    for (auto& list : W().hooks) list.push_back({&c, order, c._sequence});
    W().hooksNeedSorting = true;
}

// The hooks run while the component still belongs to its owner: `OnDisable` if it was enabled,
// then `OnDestroy` if it was ever created. Afterwards it moves to the graveyard, where its address
// holds until `Bury`.
void WorldAccess::Destroy(Component& c) {
    if (!c._owner) return;
    SceneObject& owner = *c._owner;
    Disable(c, true);
    if (c._created) Guarded(&c, [&] { c.OnDestroy(); });
    c._destroying = true;
    // Stops routines once more, for those that `OnDisable` or `OnDestroy` may have begun.
    Scheduler::StopAll(c.GetHandle());
    auto& list = owner._components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            W().componentGraveyard.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

// Takes down an object with everything below it. The tree is made inactive first, then every
// component gets its `OnDestroy`, and only then is the tree detached and moved to the graveyard.
void WorldAccess::DestroyTree(SceneObject& object) {
    object.MarkDestroying();
    if (object._activeInHierarchy) object.UpdateActivity(false);
    // The list grows while it is walked, which puts each parent ahead of its children; `OnDestroy`
    // runs in that order.
    std::vector<SceneObject*> tree{&object};
    for (size_t i = 0; i < tree.size(); ++i)
        for (SceneObject* child : tree[i]->_children) tree.push_back(child);
    for (SceneObject* at : tree)
        for (auto& c : at->_components) {
            c->_destroying = true;
            if (c->_created) Guarded(c.get(), [&] { c->OnDestroy(); });
            Scheduler::StopAll(c->GetHandle());
        }
    if (object._parent) std::erase(object._parent->_children, &object);
    else std::erase(W().roots, &object);
    object._parent = nullptr;
    for (SceneObject* at : tree) {
        Scheduler::StopAll(at->GetHandle());
        auto& objects = W().objects;
        const size_t index = at->_worldIndex;
        // Passes over an object that no longer sits in its recorded slot, such as one already
        // moved to the graveyard.
        if (index >= objects.size() || objects[index].get() != at) continue;
        W().graveyard.push_back(std::move(objects[index]));
        // Fills the hole with the last object: removing B from A, B, C, D gives A, D, C, and D's
        // index changes from 3 to 1. The last object itself needs no move.
        if (index + 1 != objects.size()) {
            objects[index] = std::move(objects.back());
            objects[index]->_worldIndex = index;
        }
        objects.pop_back();
    }
}

// Lifts the suspension from the whole tree before activity is worked out, so no part is still held
// back when the hooks begin to run.
void WorldAccess::Activate(SceneObject& root) {
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* at = stack.back();
        stack.pop_back();
        at->_suspended = false;
        for (SceneObject* child : at->_children) stack.push_back(child);
    }
    root._activeInHierarchy = false;
    // A child follows its parent's state; an object without a parent counts as active ground
    // unless it is a prototype.
    root.UpdateActivity(root._parent ? root._parent->_activeInHierarchy : !root._prototype);
}

// Copies the shape of a tree: names, tags, transforms, and components of the same types. Field
// values are left to `Instantiate`, which works through the pairs gathered in `components` once
// all the copies exist and `map` knows them.
SceneObject& WorldAccess::Copy(const SceneObject& original, SceneObject* parent, CopyContext& map,
                               std::vector<std::pair<const Component*, Component*>>& components) {
    SceneObject& copy = SceneObject::Create(original._name, parent);
    map.Add(original, copy);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._localPosition = original._localPosition;
    copy._localRotation = original._localRotation;
    copy._localScale = original._localScale;
    copy.MarkTransformChanged();
    for (const auto& c : original._components) {
        if (c->_destroying) continue;
        const TypeInfo* type = c->GetType();
        Component* made = type ? copy.Add(*type) : nullptr;
        if (!made) continue;  // an undescribed component belongs to the engine's own bookkeeping
        // Written directly, without the enable hooks, because the copy is still suspended and
        // `Activate` will run them later.
        made->_enabled = c->_enabled;
        map.Add(*c, *made);
        components.emplace_back(c.get(), made);
    }
    for (const SceneObject* child : original._children)
        if (!child->_destroying) Copy(*child, &copy, map, components);
    return copy;
}

// The scene classes' entry points.

namespace world {
void Register(std::unique_ptr<SceneObject> object) {
    // The table's size before the push is the slot the object is about to take.
    WorldAccess::Registered(*object, W().objects.size(), W().building > 0);
    W().objects.push_back(std::move(object));
}
// The hooks run at once, but the memory stays valid until the next `DestroyRequested` buries it.
void DestroyNow(SceneObject& object) {
    WorldAccess::DestroyTree(object);
}
void RootsChanged() {}
namespace {
// Only counts up, so whoever remembers an earlier value can tell that the order has changed since.
std::uint64_t orderVersion = 0;
}  // namespace
void OrderChanged() {
    ++orderVersion;
}
std::uint64_t OrderVersion() {
    return orderVersion;
}
namespace {
std::uint64_t componentsAdded = 0;
}  // namespace
std::uint64_t ComponentsAdded() {
    return componentsAdded;
}
void ComponentAdded(Component& component) {
    ++componentsAdded;
    // A prototype's components never start; only their copies do.
    if (!WorldAccess::IsPrototype(component.Owner())) W().pendingStart.push_back(&component);
}
// The mark is set at once and the work is left for the end of the frame. Repeated requests stop at
// the mark, and searches such as `World::Roots` already leave the object out.
void RequestDestroy(SceneObject& object) {
    if (object.IsDestroying()) return;
    WorldAccess::MarkDestroying(object);
    W().destroyObjects.push_back(object.GetHandle());
}
// From here on the component can no longer be enabled, and a pending one is dropped instead of
// started.
void RequestDestroy(Component& component) {
    if (WorldAccess::Destroying(component)) return;
    WorldAccess::MarkDestroying(component);
    W().destroyComponents.push_back(component.GetHandle());
}
Scene* SceneForNewObjects() {
    return W().active;
}
// Made when first asked for. It is not in `scenes`, so `FindScene` and `LoadedScenes` do not show
// it.
Scene* KeptScene() {
    if (!W().kept) {
        W().kept.reset(&WorldAccess::NewScene("KeptAcrossScenes", 0));
    }
    return W().kept.get();
}
std::vector<SceneObject*>& RootList() {
    return W().roots;
}
void Enable(Component& component) {
    WorldAccess::Enable(component);
}
void Disable(Component& component) {
    WorldAccess::Disable(component, true);
}
}  // namespace world

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    for (SceneObject* root : W().roots)
        if (root->GetScene() == this && !root->IsDestroying()) roots.push_back(root);
    return roots;
}

// The frame.

void World::Frame(float realSeconds) {
    Laps laps(W().timing ? &W().lastFrame : nullptr);
    TimeControl::BeginFrame(realSeconds);
    RunSystems(FramePhase::Input);
    laps.To(FrameStep::Input);
    RunPendingStarts();
    laps.To(FrameStep::Starts);
    // Runs as often as the accumulated game time allows: from an empty accumulator, a frame of
    // 0.05 s with steps of 0.02 s runs twice and carries 0.01 s over to the next frame.
    while (TimeControl::NextPhysicsStep()) {
        // Covers the hooks, the solver and the contacts alike, so `Time::PhysicsNow` gives the
        // time of the step in all three.
        TimeControl::SetInPhysicsStep(true);
        RunListed(PhysicsList, Hook::PhysicsStep, &Component::OnPhysicsStep);
        laps.To(FrameStep::PhysicsHooks);
        RunSystems(FramePhase::PhysicsSolve);
        RunSystems(FramePhase::Contacts);
        TimeControl::SetInPhysicsStep(false);
        laps.To(FrameStep::PhysicsSolve);
    }
    TimeControl::EndPhysicsSteps();
    RunListed(FrameList, Hook::Frame, &Component::OnFrame);
    laps.To(FrameStep::FrameHooks);
    Scheduler::RunFrame();
    laps.To(FrameStep::Routines);
    RunSystems(FramePhase::Animate);
    laps.To(FrameStep::Animate);
    RunListed(LateFrameList, Hook::LateFrame, &Component::OnLateFrame);
    laps.To(FrameStep::LateFrame);
    RunSystems(FramePhase::Layout);
    laps.To(FrameStep::Layout);
    if (W().drawing) RunSystems(FramePhase::Draw);
    laps.To(FrameStep::Draw);
    RunSystems(FramePhase::Audio);
    laps.To(FrameStep::Audio);
    Scheduler::RunEndOfFrame();
    DestroyRequested();
    laps.To(FrameStep::EndOfFrame);
    // The queue is taken out first, so a load requested while these run waits for the next frame.
    auto loads = std::exchange(W().pendingLoads, {});
    for (auto& [name, additive] : loads) LoadNow(name, additive);
    laps.To(FrameStep::Loads);
}

void World::SetDrawing(bool on) {
    W().drawing = on;
}

bool World::Drawing() {
    return W().drawing;
}

// `Frame` looks at this once at its beginning, so a change made in the middle of a frame takes
// effect with the next one.
void FrameTiming::SetOn(bool on) {
    W().timing = on;
    W().lastFrame = {};
}

bool FrameTiming::On() {
    return W().timing;
}

const FrameTimes& FrameTiming::LastFrame() {
    return W().lastFrame;
}

// Measured on every load, whether or not frame timing is on.
double FrameTiming::LastLoadSeconds() {
    return W().lastLoadSeconds;
}

const char* FrameStepName(FrameStep step) {
    // Indexed by the step's value, so the names must stay in the order of `FrameStep`; a value
    // past the end gives "?".
    static constexpr std::array<const char*, FrameStepCount> names = {
        "input",  "starts",   "physics hooks", "physics solve", "frame hooks", "routines", "animate",
        "late frame", "layout", "draw", "audio", "end of frame", "loads"};
    const auto index = static_cast<size_t>(step);
    return index < names.size() ? names[index] : "?";
}

int World::AddSystem(FramePhase phase, int order, std::function<void()> work) {
    auto& list = W().systems[phase];
    const int id = W().nextCallbackId++;
    list.push_back({order, id, std::move(work)});
    // The stable sort keeps systems of equal order in the order they were added.
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return id;
}

// Looks through every phase, since the id does not tell which one the system belongs to; an
// unknown id changes nothing.
void World::RemoveSystem(int system) {
    for (auto& [phase, list] : W().systems) std::erase_if(list, [&](const auto& one) { return one.id == system; });
}

// Runs the draw systems even while `SetDrawing` has switched them off within the frame.
void World::Draw() {
    RunSystems(FramePhase::Draw);
}

// Takes effect at the end of the current or next frame, after its destruction is done; loads run
// in the order requested.
void World::LoadScene(std::string name, bool additive) {
    W().pendingLoads.emplace_back(std::move(name), additive);
}

// The load is finished on return, unless it is called during a build: then the new objects stay
// suspended until the outermost build activates them.
void World::LoadSceneNow(const std::string& name, bool additive) {
    LoadNow(name, additive);
}

void World::UnloadScene(const std::string& name) {
    if (Scene* scene = FindScene(name)) UnloadSceneNow(*scene);
}

Scene* World::ActiveScene() {
    return W().active;
}

Scene* World::FindScene(std::string_view name) {
    for (auto& scene : W().scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

// A list of its own, so a caller can unload scenes while walking it, as `LoadNow` does.
std::vector<Scene*> World::LoadedScenes() {
    std::vector<Scene*> scenes;
    for (auto& scene : W().scenes) scenes.push_back(scene.get());
    return scenes;
}

void World::SetSceneBuilder(std::function<void(const std::string&, Scene&)> builder) {
    W().builder = std::move(builder);
}

int World::OnSceneLoaded(std::function<void(const std::string&)> listener) {
    const int id = W().nextCallbackId++;
    W().loadedListeners.emplace_back(id, std::move(listener));
    return id;
}

void World::RemoveSceneLoadedListener(int listener) {
    std::erase_if(W().loadedListeners, [&](const auto& one) { return one.first == listener; });
}

std::vector<SceneObject*> World::Roots() {
    std::vector<SceneObject*> roots;
    for (SceneObject* root : W().roots)
        if (!root->IsDestroying() && !root->_prototype) roots.push_back(root);
    return roots;
}

// Climbs to the topmost ancestor and asks whether that one is in the root list. Inactive objects
// count as in the scene; prototypes and trees whose root is going do not.
bool World::InScene(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    if (root->IsDestroying() || root->_prototype) return false;
    return std::find(W().roots.begin(), W().roots.end(), root) != W().roots.end();
}

// Gives the child indices from the root down. The second child of the third child of the first
// root is gathered as 1, 2, 0 and reversed to 0, 2, 1. The root's index refers to the list the
// caller passes, and an object whose root is not in it has no place.
std::optional<std::vector<std::size_t>> World::PlaceInScene(const SceneObject& object,
                                                             const std::vector<SceneObject*>& roots) {
    std::vector<std::size_t> place;
    const SceneObject* at = &object;
    for (const SceneObject* parent = at->Parent(); parent; at = parent, parent = parent->Parent()) {
        const auto& siblings = parent->Children();
        place.push_back(static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    }
    const auto root = std::find(roots.begin(), roots.end(), at);
    if (root == roots.end()) return std::nullopt;
    place.push_back(static_cast<std::size_t>(root - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

// For "A/B/C" the roots named "A" are tried in turn and each is asked for "B/C". Several roots may
// share a name, so a failed search goes on to the next; inactive roots and results are passed
// over.
SceneObject* World::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : Roots()) {
        if (root->Name() != first || !root->ActiveInHierarchy()) continue;
        if (slash == std::string_view::npos) return root;
        SceneObject* found = root->Find(path.substr(slash + 1));
        if (found && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
}

SceneObject* World::FindByPathEnding(std::string_view ending, bool includeInactive) {
    std::vector<SceneObject*> stack;
    const auto roots = Roots();
    // Pushed in reverse, so that the stack gives them back in scene order; the children below are
    // handled the same way, and the first match is the topmost in the hierarchy.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        SceneObject* at = stack.back();
        stack.pop_back();
        if (at->IsDestroying() || (!includeInactive && !at->ActiveInHierarchy())) continue;
        const std::string path = at->Path();
        // The ending must begin at a name: "Door" fits "House/Door", where the character before it
        // is a slash, but not "TrapDoor".
        if (path == ending || (path.size() > ending.size() && path.ends_with(ending) &&
                               path[path.size() - ending.size() - 1] == '/'))
            return at;
        const auto& children = at->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

namespace {

/// Depth first, parents before their children; what is inactive or going is skipped with everything below it.
void CollectTagged(SceneObject& at, std::string_view tag, std::vector<SceneObject*>& found) {
    if (at.IsDestroying() || !at.ActiveInHierarchy()) return;
    if (at.HasTag(tag)) found.push_back(&at);
    for (SceneObject* child : at.Children()) CollectTagged(*child, tag, found);
}

}  // namespace

std::vector<SceneObject*> World::FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Roots()) CollectTagged(*root, tag, found);
    return found;
}

// Copies a tree in two passes, first the objects and components, then their fields, and activates
// it at the end. Inside a build or a larger copy it stays suspended, and the outer one activates
// it.
SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    CopyContext map;
    std::vector<std::pair<const Component*, Component*>> components;
    ++W().building;
    SceneObject& copy = WorldAccess::Copy(original, parent, map, components);
    copy.SetName(original.Name() + "(Clone)");
    // Fields are copied once every copy exists, so that inner references find their copies.
    for (auto& [from, to] : components) {
        const TypeInfo* type = from->GetType();
        for (const FieldInfo* field : type->AllFields()) {
            const TypeInfo* owner = field->declaredBy;
            // Each field works on the address of the type that declared it, which can differ from
            // the component's own address, so both sides are cast to that type. The constness is
            // dropped only because `Cast` takes a plain reference.
            field->copy(owner->Cast(*to), owner->Cast(const_cast<Component&>(*from)), map);
        }
    }
    --W().building;
    if (W().building == 0) WorldAccess::Activate(copy);
    return copy;
}

// Raises the count around the inner call so that it does not activate the copy: `OnCreate` and
// `OnEnable` then already see the final position.
SceneObject& World::Instantiate(const SceneObject& original, Vec3 position, SceneObject* parent) {
    ++W().building;
    SceneObject& copy = Instantiate(original, parent);
    copy.SetPosition(position);
    --W().building;
    if (W().building == 0) WorldAccess::Activate(copy);
    return copy;
}

// Makes a template to copy from. It is created suspended and taken off the root list, so scene
// searches do not reach it, while the world's object table still owns it.
SceneObject& World::CreatePrototype(std::string name) {
    ++W().building;
    SceneObject& object = SceneObject::Create(std::move(name));
    --W().building;
    std::erase(W().roots, &object);
    object._prototype = true;
    object._activeInHierarchy = false;
    object._scene = nullptr;
    return object;
}

World::BuildScope::BuildScope() {
    ++W().building;
}

// Only lowers the count; objects made within the scope stay suspended until someone activates
// them, for example through `ActivateNew`.
World::BuildScope::~BuildScope() {
    --W().building;
}

void World::ActivateNew(SceneObject& root) {
    if (W().building == 0) WorldAccess::Activate(root);
}

// Goes through the object table directly, so the calls follow neither the hook order nor the
// hierarchy.
void World::SendApplicationPause(bool paused) {
    for (auto& object : W().objects)
        for (auto& c : object->_components)
            if (c->ActiveAndEnabled() && UsesHook(*c, Hook::ApplicationPause))
                Guarded(c.get(), [&] { c->OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    for (auto& object : W().objects)
        for (auto& c : object->_components)
            if (c->ActiveAndEnabled() && UsesHook(*c, Hook::ApplicationQuit))
                Guarded(c.get(), [&] { c->OnApplicationQuit(); });
}

void World::Clear() {
    // Takes the whole root list, whichever scene a root belongs to, and walks a copy because
    // `DestroyTree` removes entries from it.
    for (SceneObject* root : std::vector(W().roots)) WorldAccess::DestroyTree(*root);
    W().scenes.clear();
    W().active = nullptr;
    // Comes last to carry out what the `OnDestroy` hooks requested and to free everything in the
    // graveyards.
    DestroyRequested();
}

}  // namespace kelto
