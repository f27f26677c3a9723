#pragma once
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace kelto {

class Component;
class Scene;
class TypeInfo;

/// `dynamic_cast<T*>(component)`, remembered per concrete type. Lookups cast every component they pass, and a cast
/// that fails walks the whole class tree comparing type names as strings; the answer only depends on the component's
/// concrete type, so each target type keeps it in a small table (lock-free: an entry is one word). A scene passes
/// a hundred and more concrete types through the common lookups, so a type may sit in any of a few slots after its
/// own: with one slot each, two types that share it would push each other out at every call.
template <class T, class C>
T* ComponentCast(C* component) {
    if (!component) return nullptr;
    // An entry is the concrete type's type_info address shifted up, and below it the offset from the component
    // to its T, or `NotA`. User-space addresses fit in 48 bits.
    static constexpr size_t Slots = 256, Ways = 4;
    static constexpr uint64_t NotA = 0x8000, Low = 0xFFFF;
    static std::atomic<uint64_t> table[Slots];
    const auto type = reinterpret_cast<uintptr_t>(&typeid(*component));
    const size_t slot = (type >> 4 ^ type >> 12) & (Slots - 1);
    size_t free = Slots;
    for (size_t way = 0; way < Ways; ++way) {
        const uint64_t entry = table[(slot + way) & (Slots - 1)].load(std::memory_order_relaxed);
        if (entry == 0) {
            free = (slot + way) & (Slots - 1);
            break;  // entries are only ever added, and the first free slot ends a type's run
        }
        if (entry >> 16 != type) continue;
        const uint64_t low = entry & Low;
        if (low == NotA) return nullptr;
        const auto offset = static_cast<std::ptrdiff_t>(static_cast<int16_t>(static_cast<uint16_t>(low)));
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
    T* cast = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0;
    if (type >> 48 == 0 && offset > INT16_MIN && offset <= INT16_MAX) {
        // A full run gives up one of its slots, chosen by the type, so that no two types take turns in one.
        if (free == Slots) free = (slot + (type >> 8) % Ways) & (Slots - 1);
        table[free].store(type << 16 | (cast ? static_cast<uint16_t>(static_cast<int16_t>(offset)) : NotA),
                          std::memory_order_relaxed);
    }
    return cast;
}

/// A thing in a scene: a name, a tag, a layer, an active flag, a transform, ordered children and components.
class SceneObject final : public Object {
public:
    /// Makes an object in the active scene, at the root. The world owns it; keep it by `Ref`.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    /// A physics and camera layer, 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// "Root/Child/Grandchild".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    Scene* GetScene() const { return _scene; }

    // Activity. An object is active in the hierarchy when it and all its parents are active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Asked to be destroyed: gone from lookups at once, freed at the end of the frame.
    bool IsDestroying() const { return _destroying; }
    /// Keeps the object, and its children, when single scenes are loaded.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return _keep; }

    // Hierarchy.
    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    SceneObject* Root();
    /// A child, or a descendant by "A/B/C"; inactive ones too.
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject& ancestor) const;

    // Transform: local values are relative to the parent. Angles are degrees.
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    /// Degrees about z, the turn in the plane.
    float LocalAngle() const { return _localRotation.Angle(); }
    void SetLocalAngle(float degrees) { SetLocalRotation(Quat::FromAngle(degrees)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// Both at once, as `SetPosition` then `SetRotation` would set them, telling the children once.
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    float Angle() const { return Rotation().Angle(); }
    void SetAngle(float degrees) { SetRotation(Quat::FromAngle(degrees)); }
    /// The product of the scales up the hierarchy, ignoring rotation.
    Vec3 LossyScale() const;
    const Matrix& LocalToWorld() const;
    const Matrix& WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Point(world); }
    /// The local axes in the world: right is +x, up is +y.
    Vec3 Right() const;
    Vec3 Up() const;
    /// Counts every change to this transform or a parent's; cheap to compare.
    uint64_t TransformVersion() const { return _transformVersion; }

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// Adds a component by the name content gives its type; none for an unknown name.
    Component* Add(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T>
    T* Get() const {
        for (auto& c : _components)
            if (auto* found = ComponentCast<T>(c.get()); found && !IsGone(*c)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (auto& c : _components)
            if (auto* one = ComponentCast<T>(c.get()); one && !IsGone(*c)) found.push_back(one);
        return found;
    }
    template <class T>
    bool Has() const {
        return Get<T>() != nullptr;
    }
    /// The first in this object or its descendants, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* found = Get<T>()) return found;
        for (auto* child : _children)
            if (auto* found = child->GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    /// The first in this object or its ancestors.
    template <class T>
    T* GetInParent() const {
        for (const SceneObject* at = this; at; at = at->_parent)
            if (auto* found = at->Get<T>()) return found;
        return nullptr;
    }

    /// Destroys the object and its children at the end of the frame, or after `delay` game seconds.
    static void Destroy(SceneObject& object, float delay = 0);
    /// Destroys at once; only for tearing down what the engine itself owns.
    static void DestroyImmediately(SceneObject& object);
    /// Whether a component of `Components()` is on its way out, so that no lookup finds it.
    static bool IsGone(const Component& component);

private:
    friend class World;
    friend class Component;
    friend struct WorldAccess;
    SceneObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActivity(bool parentActive);
    void MarkDestroying();
    void MarkTransformChanged();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* one = ComponentCast<T>(c.get()); one && !IsGone(*c)) found.push_back(one);
        for (auto* child : _children) child->CollectInChildren(found, includeInactive);
    }

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _keep = false;
    bool _prototype = false;  // only the source of copies: no hooks, no lookups
    bool _suspended = false;  // being built: its hooks wait until the whole tree exists
    size_t _worldIndex = 0;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1, 1, 1};
    // Worked out when first asked after a change: the physics write-back asks a parent's for every body it moves.
    mutable Matrix _world, _worldInverse;
    mutable Quat _worldRotation;
    enum Stale : uint8_t { WorldStale = 1, InverseStale = 2, RotationStale = 4, AllStale = 7 };
    mutable uint8_t _stale = AllStale;
    uint64_t _transformVersion = 0;  // bumped by every change of this transform or a parent's
};

}  // namespace kelto
