/*
 * Lets component and data fields point at templates and data assets by name. An empty or null
 * value clears the pointer; a name has to exist and be allowed for the file that uses it, or the
 * read fails at that node.
 */
#pragma once
#include "engine/assets/assets.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

/// A template field names the template: `ball: Balls/Classic`.
template <>
struct FieldCodec<const Template*> : PlainCodec<const Template*> {
    static void Read(const Template*& v, const ContentNode& n, ReadContext&) {
        if (n.IsNull() || n.AsString().empty()) return void(v = nullptr);
        // Finding a template does not build its prototype, so reading such a field stays cheap.
        v = Assets::FindTemplate(n.AsString());
        if (!v) n.Fail(fmt::format("there is no template '{}'", n.AsString()));
        Assets::CheckReleaseNames(n, n.AsString(), false);
    }
    static std::string Show(const Template* v) { return v ? v->Name() : "none"; }
};

/// A data asset field names the asset: `tuning: Cars/Formula`.
template <class T>
struct FieldCodec<const T*, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> : PlainCodec<const T*> {
    static void Read(const T*& v, const ContentNode& n, ReadContext&) {
        if (n.IsNull() || n.AsString().empty()) return void(v = nullptr);
        // A missing name is not logged here, since the failure below reports it with its place in
        // the content.
        const DataAsset* asset = Assets::LoadData(n.AsString(), false);
        if (!asset) n.Fail(fmt::format("there is no data asset '{}'", n.AsString()));
        Assets::CheckReleaseNames(n, n.AsString(), true);
        v = dynamic_cast<const T*>(asset);
        if (!v) n.Fail(fmt::format("'{}' is a data asset of another type", n.AsString()));
    }
    static std::string Show(const T* v) { return v ? v->AssetName() : "none"; }
};

}  // namespace kelto
