#pragma once
#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/math.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace kelto {

/// What reading content into new objects needs: where references are resolved, and where errors go.
class ReadContext {
public:
    /// `root` is the object whose tree paths in references start from.
    explicit ReadContext(SceneObject* root = nullptr) : root(root) {}
    SceneObject* root;
    /// Runs once the whole tree exists, so that references can find what they name.
    void Defer(std::function<void()> fixup) { _deferred.push_back(std::move(fixup)); }
    void RunDeferred();
    /// The content check gathers errors instead of stopping at the first.
    bool gatherErrors = false;
    std::vector<std::string> errors;
    void Report(const ContentError& error);
    /// The roots of the scene being read, for paths that start with "/".
    std::vector<SceneObject*> sceneRoots;
    /// The object a reference path names: "Child/Grandchild" from `from` (the root of the tree being read), "." for
    /// that root itself, "/Name/Child" from a root object of the scene being read or of the loaded scenes.
    SceneObject* FindPath(SceneObject* from, const std::string& path) const;

private:
    std::vector<std::function<void()>> _deferred;
};

/// While a tree is copied: references to objects inside it go to their copies, others stay.
class CopyContext {
public:
    void Add(const Object& original, Object& copy) { _map[original.GetHandle().index] = &copy; }
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto found = _map.find(original->GetHandle().index);
        return found == _map.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<uint32_t, Object*> _map;
};

/// Plain values copy as they are.
template <class V>
struct PlainCodec {
    static void Copy(V& to, const V& from, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
    static void Read(bool& v, const ContentNode& n, ReadContext&) { v = n.AsBool(); }
    static std::string Show(bool v) { return v ? "true" : "false"; }
    /// On from 0.5 up.
    static std::optional<ValueChannel<bool>> Channel(std::string_view part) {
        if (!part.empty()) return std::nullopt;
        return ValueChannel<bool>{[](const bool& v) { return v ? 1.f : 0.f; }, [](bool& v, float n) { v = n >= 0.5f; }};
    }
};
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> : PlainCodec<V> {
    static void Read(V& v, const ContentNode& n, ReadContext&) { v = static_cast<V>(n.AsInt64()); }
    static std::string Show(V v) { return std::to_string(v); }
    /// Rounded to the nearest whole number.
    static std::optional<ValueChannel<V>> Channel(std::string_view part) {
        if (!part.empty()) return std::nullopt;
        return ValueChannel<V>{[](const V& v) { return static_cast<float>(v); },
                               [](V& v, float n) { v = static_cast<V>(std::lround(n)); }};
    }
};
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> : PlainCodec<V> {
    static void Read(V& v, const ContentNode& n, ReadContext&) { v = static_cast<V>(n.AsDouble()); }
    static std::string Show(V v) { return fmt::format("{}", v); }
    static std::optional<ValueChannel<V>> Channel(std::string_view part) {
        if (!part.empty()) return std::nullopt;
        return ValueChannel<V>{[](const V& v) { return static_cast<float>(v); },
                               [](V& v, float n) { v = static_cast<V>(n); }};
    }
};
template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
    static void Read(std::string& v, const ContentNode& n, ReadContext&) { v = n.IsNull() ? "" : n.AsString(); }
    static std::string Show(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Vec2> : PlainCodec<Vec2> {
    static void Read(Vec2& v, const ContentNode& n, ReadContext&);
    static std::string Show(Vec2 v) { return fmt::format("[{}, {}]", v.x, v.y); }
    /// "x" or "y".
    static std::optional<ValueChannel<Vec2>> Channel(std::string_view part);
};
template <>
struct FieldCodec<Vec3> : PlainCodec<Vec3> {
    static void Read(Vec3& v, const ContentNode& n, ReadContext&);
    static std::string Show(Vec3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }
    /// "x", "y" or "z".
    static std::optional<ValueChannel<Vec3>> Channel(std::string_view part);
};
/// Colours are "#rrggbb", "#rrggbbaa", or [r, g, b, a] with parts from 0 to 1.
template <>
struct FieldCodec<Color> : PlainCodec<Color> {
    static void Read(Color& v, const ContentNode& n, ReadContext&);
    static std::string Show(Color v);
    /// "r", "g", "b" or "a".
    static std::optional<ValueChannel<Color>> Channel(std::string_view part);
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCodec<E> {
    static void Read(E& v, const ContentNode& n, ReadContext&) {
        const EnumTable* table = FindEnumTable(typeid(E));
        if (!table) n.Fail("this enum has no name table");
        if (auto value = table->ValueOf(n.AsString())) {
            v = static_cast<E>(*value);
            return;
        }
        n.Fail(fmt::format("'{}' is no member of {}", n.AsString(), table->typeName));
    }
    static std::string Show(E v) { return EnumName(v); }
};
template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(std::vector<V>& v, const ContentNode& n, ReadContext& context) {
        if (n.IsNull()) return v.clear();
        if (!n.IsList()) n.Fail("a list is expected here");
        v.clear();
        v.resize(n.items.size());
        for (size_t i = 0; i < n.items.size(); ++i) FieldCodec<V>::Read(v[i], n.items[i], context);
    }
    static void Copy(std::vector<V>& to, const std::vector<V>& from, const CopyContext& context) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldCodec<V>::Copy(to[i], from[i], context);
    }
    static std::string Show(const std::vector<V>& v) {
        std::string text = "[";
        for (size_t i = 0; i < v.size(); ++i) text += (i ? ", " : "") + FieldCodec<V>::Show(v[i]);
        return text + "]";
    }
};
template <class V>
struct FieldCodec<std::optional<V>> {
    static void Read(std::optional<V>& v, const ContentNode& n, ReadContext& context) {
        if (n.IsNull()) return v.reset();
        FieldCodec<V>::Read(v.emplace(), n, context);
    }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, const CopyContext& context) {
        if (!from) return to.reset();
        FieldCodec<V>::Copy(to.emplace(), *from, context);
    }
    static std::string Show(const std::optional<V>& v) { return v ? FieldCodec<V>::Show(*v) : "none"; }
};

/// Finds a component of a type on an object, through the description of `T`.
Object* FindComponentFor(SceneObject& object, std::type_index type);
const std::string& PathFor(const Object* object);

/// A reference to an object or component of the tree being read, by path (see `ReadContext::FindPath`).
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& v, const ContentNode& n, ReadContext& context) {
        if (n.IsNull() || (n.IsScalar() && n.scalar.empty())) return void(v = nullptr);
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            // A data asset is named, not reached by a path: `sharedMaterial: Materials/Ice`.
            const DataAsset* asset = Assets::LoadData(n.AsString(), false);
            if (!asset) n.Fail(fmt::format("there is no data asset '{}'", n.AsString()));
            auto* typed = dynamic_cast<const T*>(asset);
            if (!typed) n.Fail(fmt::format("'{}' is a data asset of another type", n.AsString()));
            v = const_cast<T*>(typed);
            return;
        }
        Ref<T>* slot = &v;
        const ContentNode node = n;
        ReadContext* reading = &context;
        SceneObject* from = context.root;
        context.Defer([slot, node, reading, from] {
            SceneObject* object = reading->FindPath(from, node.AsString());
            if (!object) node.Fail(fmt::format("nothing is at '{}'", node.AsString()));
            if constexpr (std::is_same_v<T, SceneObject>) {
                *slot = object;
            } else {
                Object* found = FindComponentFor(*object, typeid(T));
                if (!found) node.Fail(fmt::format("'{}' has no component of the field's type", node.AsString()));
                *slot = static_cast<T*>(found);
            }
        });
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyContext& context) { to = context.Map(from.Get()); }
    static std::string Show(const Ref<T>& v) { return v ? PathFor(v.Get()) : "none"; }
};

/// Structs described with KELTO_STRUCT read as maps of their fields.
void ReadStruct(const TypeInfo& type, void* value, const ContentNode& node, ReadContext& context);
void CopyStruct(const TypeInfo& type, void* to, const void* from, const CopyContext& context);
std::string ShowStruct(const TypeInfo& type, const void* value);

template <class V>
concept DescribedStruct = requires(Type<V>& t) { V::Describe(t); } && !std::is_base_of_v<Object, V>;

template <DescribedStruct V>
struct FieldCodec<V> {
    static const TypeInfo& Info() {
        const TypeInfo* info = TypeInfo::Find(typeid(V));
        if (!info) throw ContentError("a struct field's type is not registered with KELTO_STRUCT");
        return *info;
    }
    static void Read(V& v, const ContentNode& n, ReadContext& context) { ReadStruct(Info(), &v, n, context); }
    static void Copy(V& to, const V& from, const CopyContext& context) { CopyStruct(Info(), &to, &from, context); }
    static std::string Show(const V& v) { return ShowStruct(Info(), &v); }
};

}  // namespace kelto
