#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace kelto {

class SceneObject;
class Scene;
struct ContentNode;

/// Shared, read-only data that content describes: tuning, tweens, catalogues. Loaded once by name.
class DataAsset : public Object {
public:
    /// "Data/CarData5": the path below content/data without ".yaml".
    const std::string& AssetName() const { return _assetName; }
    std::string DebugName() const override { return _assetName; }

private:
    friend class Assets;
    std::string _assetName;
};

/// A template of objects, parsed once; each instance is a copy of one prototype built on first use.
class Template {
public:
    const std::string& Name() const { return _name; }
    /// The tree every instance copies. It runs no hooks and no lookup finds it.
    SceneObject& Prototype() const;

private:
    friend class Assets;
    std::string _name;
    mutable SceneObject* _prototype = nullptr;
};

/// Scenes, templates and data assets, as YAML under the content folder:
///   scenes/NAME.yaml     `overlays: [..]` and `objects: {Name: object}`
///   templates/PATH.yaml  one object
///   data/PATH.yaml       `TypeName: {fields}`
///   debug/templates/PATH.yaml, debug/data/PATH.yaml   the developers' content, seen by debug builds only, under
///                        the same kind of names; only it may carry the types described as `DebugTool`, and no other
///                        content may be like one of its templates or name one of its assets.
/// An object is a map of `like` (a template it extends), `tag`, `layer`, `active`, `at`, `angle`, `scale`,
/// `children` (a map by name) and one entry per component type with its fields.
/// The folder of the content that debug builds alone see.
inline constexpr const char* DebugContentFolder = "debug";

class Assets {
public:
    static void SetContentFolder(std::string folder);
    static const std::string& ContentFolder();

    /// None when there is no such template.
    static const Template* FindTemplate(std::string_view name);
    /// A copy of the template named "X(Clone)", at `position`; a fault and none when there is no such template.
    static SceneObject* Instantiate(std::string_view name, Vec3 position = {}, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const Template& from, Vec3 position = {}, SceneObject* parent = nullptr);
    /// The names of the templates in a folder and below it, sorted: "Cars/" gives "Cars/Car1", ...
    static std::vector<std::string> TemplatesIn(std::string_view folder);

    /// A data asset by name, or none (a fault) when it is missing or of another type.
    template <class T>
    static const T* Load(std::string_view name) {
        return dynamic_cast<const T*>(LoadData(name));
    }
    static const DataAsset* LoadData(std::string_view name, bool faultIfMissing = true);
    static std::vector<std::string> DataIn(std::string_view folder);

    static bool SceneExists(std::string_view name);

    /// Whether the template (or the data asset) of that name comes from the debug content; never in a release build.
    static bool IsDebugContent(std::string_view name, bool data);
    /// A content error when `node`, which names the template (or data asset) `name`, is release content and the
    /// named one is the developers'.
    static void CheckReleaseNames(const ContentNode& node, std::string_view name, bool data);
    /// Builds a scene's objects, and loads its overlays with it; the world's scene builder.
    static void BuildScene(const std::string& name, Scene& into);
    /// Builds an object and its children from a content node, as a root or under `parent`.
    static SceneObject& Build(const ContentNode& node, const std::string& name, SceneObject* parent = nullptr);

    /// A check of content the engine does not read itself, such as the game's texts: it returns its errors, each
    /// naming its file and line.
    using Check = std::function<std::vector<std::string>()>;
    /// `CheckAll` runs the checks added, in the order added, after its own.
    static void AddCheck(std::string what, Check check);

    /// Loads every scene, template and data asset, runs the added checks, and returns every error found, each with
    /// its file and line.
    static std::vector<std::string> CheckAll();
};

}  // namespace kelto
