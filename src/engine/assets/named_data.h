#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

/// A described type's name as a template argument: `NamedData<"CarData">`.
template <size_t N>
struct TypeName {
    constexpr TypeName(const char (&text)[N]) { std::copy_n(text, N, name); }
    constexpr std::string_view View() const { return {name, N - 1}; }
    char name[N];
};

/// A data asset of the described type `Name` (or one derived from it), for an owner that holds the asset without
/// knowing its class: content must name an asset of that type, as for a `const T*` field, and code that knows the
/// class reads it with `As<T>()`.
template <TypeName Name>
struct NamedData {
    const DataAsset* asset = nullptr;

    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(asset);
    }
};

template <TypeName Name>
struct FieldCodec<NamedData<Name>> : PlainCodec<NamedData<Name>> {
    static void Read(NamedData<Name>& v, const ContentNode& n, ReadContext& context) {
        FieldCodec<const DataAsset*>::Read(v.asset, n, context);
        if (!v.asset) return;
        const TypeInfo* wanted = TypeInfo::Find(Name.View());
        const TypeInfo* type = TypeInfo::Find(std::type_index(typeid(*v.asset)));
        if (!wanted || !type || !type->IsA(*wanted)) {
            v.asset = nullptr;
            n.Fail(fmt::format("'{}' is a data asset of another type", n.AsString()));
        }
    }
    static std::string Show(const NamedData<Name>& v) { return FieldCodec<const DataAsset*>::Show(v.asset); }
};

}  // namespace kelto
