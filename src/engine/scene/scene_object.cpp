/*
 * Maintains the tree of scene objects: its links, the activity that follows from them, and the
 * transforms. Roots stand in the world's root list and other objects in their parent's
 * `_children`, so each relinking changes both ends. Local position, rotation and scale are the
 * stored truth; setting one marks the whole subtree stale, and world values are worked out again
 * when asked for. Activity flows downwards through `UpdateActivity`, which enables or disables
 * components on the way. The world owns the objects and carries out their destruction.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/internal/world_internal.h"
#include "engine/scene/internal/scheduler.h"
#include "engine/scene/internal/world_state.h"
#include "engine/scene/type.h"

namespace kelto {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Defined here because destroying the `unique_ptr<Component>` list needs the complete type, which
// the header only declares.
SceneObject::~SceneObject() = default;

// The new object goes to the world before it is linked. Under a parent it takes over that parent's
// scene and prototype flag, so a child added to a prototype stays without activity as well.
SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto made = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject& object = *made;
    object._scene = world::SceneForNewObjects();
    world::Register(std::move(made));
    if (parent) {
        object._parent = parent;
        object._scene = parent->_scene;
        object._prototype = parent->_prototype;
        parent->_children.push_back(&object);
    } else {
        world::RootList().push_back(&object);
    }
    // Set directly rather than through `UpdateActivity`, as there are no components or children to
    // tell yet.
    object._activeInHierarchy = !object._prototype && !object._suspended && (!parent || parent->_activeInHierarchy);
    return object;
}

void SceneObject::SetLayer(int layer) {
    // Out-of-range numbers go to the nearest end: 40 becomes 31 and -1 becomes 0.
    _layer = std::clamp(layer, 0, 31);
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

// Under an inactive parent this only stores the flag; it takes effect when the parent becomes
// active.
void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActivity(_parent ? _parent->_activeInHierarchy : !_prototype);
}

void SceneObject::UpdateActivity(bool parentActive) {
    const bool now = parentActive && _activeSelf && !_prototype && !_suspended;
    // Children depend on this object only through this value, so when it is unchanged the whole
    // subtree can be skipped.
    if (now == _activeInHierarchy) return;
    // Stored before any component is told, so that `Attach` called meanwhile already goes by the
    // new state.
    _activeInHierarchy = now;
    // Components first when going down, so that a parent's OnDisable still sees its children active.
    if (!now) {
        for (auto& component : _components) world::Disable(*component);
        // A copy of the list is walked, so that children moved or added along the way do not upset
        // the loop.
        for (SceneObject* child : std::vector(_children)) child->UpdateActivity(false);
    } else {
        for (size_t i = 0; i < _components.size(); ++i) world::Enable(*_components[i]);
        for (SceneObject* child : std::vector(_children)) child->UpdateActivity(true);
    }
}

// Works on the whole tree: called on a child, it keeps the root and the siblings too. Only the
// root carries `_keep`, while every object in the tree changes scene.
void SceneObject::KeepAcrossScenes() {
    SceneObject* root = Root();
    root->_keep = true;
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* at = stack.back();
        stack.pop_back();
        at->_scene = world::KeptScene();
        for (SceneObject* child : at->_children) stack.push_back(child);
    }
}

// Moves the object under a new parent, or to the root for null. A parent that is the object itself
// or one of its descendants is refused silently, with nothing changed.
void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    for (SceneObject* up = parent; up; up = up->_parent)
        if (up == this) return;  // a loop would make the object its own ancestor
    // Read before relinking, because these values are worked out through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    if (_parent) {
        std::erase(_parent->_children, this);
    } else {
        std::erase(world::RootList(), this);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        // A kept object holds on to its scene; otherwise the whole subtree moves to the new
        // parent's.
        if (!_keep && parent->_scene != _scene) {
            std::vector<SceneObject*> stack{this};
            while (!stack.empty()) {
                SceneObject* at = stack.back();
                stack.pop_back();
                at->_scene = parent->_scene;
                for (SceneObject* child : at->_children) stack.push_back(child);
            }
        }
    } else {
        world::RootList().push_back(this);
    }
    world::RootsChanged();
    world::OrderChanged();
    if (keepWorldPosition) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 under a parent scaled 2 gives local scale 3. On an axis where the parent's
        // scale is 0, the world value is used as it is.
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    } else {
        // The local values stay, but under another parent they give other world values, so the
        // cached ones are void.
        MarkTransformChanged();
    }
    // Comes last, so that components enabled or disabled by the move find the object in its final
    // place.
    UpdateActivity(parent ? parent->_activeInHierarchy : !_prototype);
}

SceneObject* SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index] : nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : world::RootList();
    auto at = std::find(siblings.begin(), siblings.end(), this);
    return at == siblings.end() ? 0 : static_cast<int>(at - siblings.begin());
}

// The index counts places after the object has been taken out: in A, B, C, moving A to 1 gives B,
// A, C, and any index from 2 up puts it last.
void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : world::RootList();
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    if (!_parent) world::RootsChanged();
    world::OrderChanged();
}

SceneObject* SceneObject::Root() {
    SceneObject* at = this;
    while (at->_parent) at = at->_parent;
    return at;
}

// Takes the first child that matches each part and does not go back: with two children named "A",
// where only the second has a "B", "A/B" finds nothing. An empty path gives none, not this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (SceneObject* child : at->_children)
            if (child->_name == name && !child->_destroying) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* at = _parent; at; at = at->_parent)
        if (at == &ancestor) return true;
    return false;
}

// Goes through the whole subtree even where it is already stale, since the version must count each
// change. The cost of a setter therefore grows with the number of descendants.
void SceneObject::MarkTransformChanged() {
    _stale = AllStale;
    ++_transformVersion;
    for (SceneObject* child : _children) child->MarkTransformChanged();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkTransformChanged();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    MarkTransformChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkTransformChanged();
}

const Matrix& SceneObject::LocalToWorld() const {
    // Asking the parent climbs only as far as the first ancestor whose matrix is still current.
    if (_stale & WorldStale) {
        const Matrix local = Matrix::Compose(_localPosition, _localRotation, _localScale);
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _stale &= ~WorldStale;
    }
    return _world;
}

const Matrix& SceneObject::WorldToLocal() const {
    if (_stale & InverseStale) {
        _worldInverse = LocalToWorld().Inverse();
        _stale &= ~InverseStale;
    }
    return _worldInverse;
}

Vec3 SceneObject::Position() const {
    if (!(_stale & WorldStale)) return _world.origin;
    // The origin of the world matrix without making the rest of it: the very sums it would be made from.
    return _parent ? _parent->LocalToWorld().Point(_localPosition) : _localPosition;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat SceneObject::Rotation() const {
    if (_stale & RotationStale) {
        // Built from the rotations alone and not taken from the matrix, so scale does not enter
        // into it.
        _worldRotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
        _stale &= ~RotationStale;
    }
    return _worldRotation;
}

void SceneObject::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left:
    // for 90 degrees about z under a parent at 30, the local turn is 60.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    _localRotation = _parent ? _parent->Rotation().Inverse() * rotation : rotation;
    MarkTransformChanged();
}

Vec3 SceneObject::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

Vec3 SceneObject::Right() const {
    return Rotation() * Vec3{1, 0, 0};
}

Vec3 SceneObject::Up() const {
    return Rotation() * Vec3{0, 1, 0};
}

Component* SceneObject::Add(const TypeInfo& type) {
    // The check also makes the downcast below valid, since `Create` returns a plain `Object`.
    if (!type.IsComponent() || !type.CanCreate()) return nullptr;
    std::unique_ptr<Object> made = type.Create();
    auto* component = static_cast<Component*>(made.release());
    Attach(std::unique_ptr<Component>(component));
    return component;
}

// Owner and list entry are in place before the world hears of the component. On an inactive object
// it is not enabled here; `UpdateActivity` does that when the object becomes active.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._owner = this;
    _components.push_back(std::move(component));
    world::ComponentAdded(added);
    if (_activeInHierarchy) world::Enable(added);
}

bool SceneObject::IsGone(const Component& component) {
    return component._destroying;
}

void SceneObject::MarkDestroying() {
    _destroying = true;
    for (SceneObject* child : _children) child->MarkDestroying();
}

void SceneObject::Destroy(SceneObject& object, float delay) {
    if (delay <= 0) {
        world::RequestDestroy(object);
        return;
    }
    // A delayed destruction rides on the game clock, like any delayed call.
    Ref<SceneObject> target(object);
    // The object is the host of its own delayed call, so `RunFrame` drops the call if the object
    // has gone by then, and `CancelInvokes` with its handle calls the destruction off.
    Scheduler::Invoke(
        object.GetHandle(),
        [target] {
            if (SceneObject* alive = target.Get()) world::RequestDestroy(*alive);
        },
        delay);
}

void SceneObject::DestroyImmediately(SceneObject& object) {
    world::DestroyNow(object);
}

}  // namespace kelto
