#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/scene/object.h"

namespace kelto {

class SceneObject;
class Component;
class ReadContext;
class CopyContext;

enum FieldFlags : int {
    Optional = 0,
    /// Content must set it: the content check reports a node without it.
    Required = 1,
};

/// How animation reads and writes one number inside a value: the value itself for numbers and flags, a part ("x",
/// "a") of a vector or a colour.
template <class V>
struct ValueChannel {
    float (*get)(const V& value) = nullptr;
    void (*set)(V& value, float number) = nullptr;
};

/// One number of a field, bound to the field: animation drives it through the owner's address.
struct NumberChannel {
    std::function<float(const void* owner)> get;
    std::function<void(void* owner, float number)> set;
};

/// One field that content may set. Read, copied (with references into the copied tree remapped) and shown for the
/// driver, all through the same description.
struct FieldInfo {
    std::string name;
    int flags = 0;
    const TypeInfo* declaredBy = nullptr;
    std::function<void(void* owner, const ContentNode& node, ReadContext& context)> read;
    std::function<void(void* to, const void* from, const CopyContext& context)> copy;
    std::function<std::string(const void* owner)> show;
    /// The number at `part` of this field ("" for a number or flag, "x", "r", ... for a vector or colour), for
    /// animation; none when there is no such number, and unset for fields that hold no numbers.
    std::function<std::optional<NumberChannel>(std::string_view part)> channel;
};

/// An operation that content may call: buttons, animation events. Takes at most one argument, given as text.
struct OperationInfo {
    std::string name;
    std::function<void(void* owner, std::string_view argument)> call;
    const TypeInfo* declaredBy = nullptr;
};

/// A type as content knows it: its name, its base, its fields and operations, and how to make one.
class TypeInfo {
public:
    const std::string& Name() const { return _name; }
    const TypeInfo* Base() const { return _base; }
    bool IsA(const TypeInfo& other) const;
    bool IsComponent() const { return _component; }
    /// Searches the bases too.
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    /// Every field, the base's first.
    std::vector<const FieldInfo*> AllFields() const;
    /// Only for types that content can make (components, data assets).
    std::unique_ptr<Object> Create() const { return _create ? _create() : nullptr; }
    bool CanCreate() const { return static_cast<bool>(_create); }
    /// The address of this type's part of an object of this type (or of a derived one).
    void* Cast(Object& object) const { return _cast(&object); }
    /// Hooks of types with a lower place run first; 0 is the usual place, and then creation order decides.
    int HookOrder() const { return _hookOrder; }
    /// A developer's tool (or derived from one): only the debug content may carry it (`Assets`).
    bool IsDebugTool() const;

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static std::vector<const TypeInfo*> All();

private:
    template <class T>
    friend class Type;
    friend struct TypeRegistrar;
    friend struct TypeLinker;
    std::string _name;
    const TypeInfo* _base = nullptr;
    bool _component = false;
    int _hookOrder = 0;
    bool _debugTool = false;
    std::vector<FieldInfo> _fields;
    std::vector<OperationInfo> _operations;
    std::function<std::unique_ptr<Object>()> _create;
    std::function<void*(Object*)> _cast;
    std::type_index _cppType = typeid(void);
    std::type_index _baseType = typeid(void);
};

/// How a value of a field's type is read from content, copied, and shown. Specialised for the engine's value
/// types; enums use their name tables, and described structs their descriptions.
template <class V, class Enable = void>
struct FieldCodec;

/// The builder that a type's `Describe` fills.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    template <class Owner, class V>
    Type& Field(std::string name, V Owner::*member, int flags = Optional) {
        FieldInfo field;
        field.name = std::move(name);
        field.flags = flags;
        field.declaredBy = &_info;
        field.read = [member](void* owner, const ContentNode& node, ReadContext& context) {
            Edited(owner);
            FieldCodec<V>::Read(static_cast<T*>(owner)->*member, node, context);
        };
        field.copy = [member](void* to, const void* from, const CopyContext& context) {
            Edited(to);
            FieldCodec<V>::Copy(static_cast<T*>(to)->*member, static_cast<const T*>(from)->*member, context);
        };
        field.show = [member](const void* owner) { return FieldCodec<V>::Show(static_cast<const T*>(owner)->*member); };
        if constexpr (requires { FieldCodec<V>::Channel(std::string_view{}); }) {
            field.channel = [member](std::string_view part) -> std::optional<NumberChannel> {
                const std::optional<ValueChannel<V>> found = FieldCodec<V>::Channel(part);
                if (!found) return std::nullopt;
                const ValueChannel<V> value = *found;
                return NumberChannel{
                    [member, value](const void* owner) { return value.get(static_cast<const T*>(owner)->*member); },
                    [member, value](void* owner, float number) {
                        Edited(owner);
                        value.set(static_cast<T*>(owner)->*member, number);
                    }};
            };
        }
        _info._fields.push_back(std::move(field));
        return *this;
    }
    /// A field that also hands its owner to `then` once read, for checks that need the rest of the owner or its
    /// object; `then` may `Defer` them until the whole tree exists.
    template <class Owner, class V>
    Type& Field(std::string name, V Owner::*member, int flags,
                void (*then)(T& owner, const ContentNode& node, ReadContext& context)) {
        Field(std::move(name), member, flags);
        _info._fields.back().read = [member, then](void* owner, const ContentNode& node, ReadContext& context) {
            T& self = *static_cast<T*>(owner);
            Edited(owner);
            FieldCodec<V>::Read(self.*member, node, context);
            then(self, node, context);
        };
        return *this;
    }
    /// An operation without argument.
    template <class Owner>
    Type& Operation(std::string name, void (Owner::*method)()) {
        _info._operations.push_back(
            {std::move(name), [method](void* owner, std::string_view) { (static_cast<T*>(owner)->*method)(); }, &_info});
        return *this;
    }
    /// An operation with one argument, given as text by content and converted to the parameter's type.
    template <class Owner, class A>
    Type& Operation(std::string name, void (Owner::*method)(A)) {
        _info._operations.push_back({std::move(name), [method](void* owner, std::string_view argument) {
                                         (static_cast<T*>(owner)->*method)(ConvertArgument<std::decay_t<A>>(argument));
                                     },
                                     &_info});
        return *this;
    }
    /// Hooks of this type run before (negative) or after (positive) those of the usual place.
    Type& Order(int place) {
        _info._hookOrder = place;
        return *this;
    }
    /// A developer's tool: a debug build's content may carry it, the release content never (`Assets`).
    Type& DebugTool() {
        _info._debugTool = true;
        return *this;
    }

private:
    /// Counts a write to a field of an object; a described struct's fields count for the object that holds it.
    static void Edited(void* owner) {
        if constexpr (std::is_base_of_v<Object, T>) ++static_cast<Object*>(static_cast<T*>(owner))->_fieldEdits;
    }
    template <class A>
    static A ConvertArgument(std::string_view text);
    TypeInfo& _info;
};

template <class T>
template <class A>
A Type<T>::ConvertArgument(std::string_view text) {
    if constexpr (std::is_same_v<A, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<A, std::string_view>) {
        return text;
    } else if constexpr (std::is_same_v<A, bool>) {
        return text == "true" || text == "1";
    } else if constexpr (std::is_integral_v<A>) {
        return static_cast<A>(std::stoll(std::string(text.empty() ? "0" : text)));
    } else if constexpr (std::is_floating_point_v<A>) {
        return static_cast<A>(std::stod(std::string(text.empty() ? "0" : text)));
    } else {
        static_assert(sizeof(A) == 0, "operations take text, bool or number arguments");
    }
}

/// Registers a type at start-up. Used through the macros below.
struct TypeRegistrar {
    TypeRegistrar(std::string name, std::type_index cppType, std::type_index baseType, bool component,
                  std::function<std::unique_ptr<Object>()> create, std::function<void*(Object*)> cast,
                  std::function<void(TypeInfo&)> describe);
};

namespace detail {
template <class T>
concept HasBaseAlias = requires { typename T::DescribedBase; };
template <class T>
std::type_index BaseOf() {
    if constexpr (HasBaseAlias<T>) return typeid(typename T::DescribedBase);
    else return typeid(void);
}
}  // namespace detail

/// A component or data asset that content can make and set. A type derived from another described one names its
/// base with `using DescribedBase = Base;`, so that it has the base's fields and operations too.
#define KELTO_TYPE_IMPL(T, component)                                                                             \
    static const ::kelto::TypeRegistrar kelto_registrar_##T(                                                      \
        #T, typeid(T), ::kelto::detail::BaseOf<T>(), component, [] { return std::make_unique<T>(); },             \
        [](::kelto::Object* object) -> void* { return static_cast<T*>(object); },                                \
        [](::kelto::TypeInfo& info) {                                                                             \
            ::kelto::Type<T> type(info);                                                                          \
            T::Describe(type);                                                                                    \
        })
#define KELTO_COMPONENT(T) KELTO_TYPE_IMPL(T, true)
#define KELTO_DATA(T) KELTO_TYPE_IMPL(T, false)
/// A plain value type whose fields content sets in place, as a map.
#define KELTO_STRUCT(T)                                                                                           \
    static const ::kelto::TypeRegistrar kelto_registrar_##T(#T, typeid(T), typeid(void), false, nullptr, nullptr, \
                                                            [](::kelto::TypeInfo& info) {                         \
                                                                ::kelto::Type<T> type(info);                      \
                                                                T::Describe(type);                                \
                                                            })

}  // namespace kelto

namespace kelto {
/// A described type that content cannot make by itself: an abstract base of components or data assets.
#define KELTO_ABSTRACT(T)                                                                                         \
    static const ::kelto::TypeRegistrar kelto_registrar_##T(                                                      \
        #T, typeid(T), ::kelto::detail::BaseOf<T>(), std::is_base_of_v<::kelto::Component, T>, nullptr,           \
        [](::kelto::Object* object) -> void* { return static_cast<T*>(object); },                                \
        [](::kelto::TypeInfo& info) {                                                                             \
            ::kelto::Type<T> type(info);                                                                          \
            T::Describe(type);                                                                                    \
        })
}  // namespace kelto

// Describing a type reads its fields through their codecs, so every Describe needs them.
#include "engine/scene/field_codecs.h"  // IWYU pragma: export
