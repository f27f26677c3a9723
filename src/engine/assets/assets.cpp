/*
 * Turns the YAML files of the content folder into templates, data assets and scenes. Lookups first
 * make sure the folder's names are indexed; a file is then parsed, the template it is `like` is
 * merged under it, and objects and their fields are built from the resulting nodes. Work that
 * field reads put off runs at the end, once the whole tree exists. One database holds the index
 * and the caches, so templates and data assets are made once and shared, while a scene's file is
 * read again at each load.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/assets/content_node.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/layers.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace kelto {
namespace fs = std::filesystem;
namespace {


/// A `like` chain longer than this is a loop.
constexpr int MaxLikeDepth = 32;

// The maps compare with `std::less<>`, so a `string_view` finds its entry without a string being
// made. Their entries stay where they are when others are added, which the references and pointers
// handed out rely on.
struct Database {
    std::string folder = "content";
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
    std::map<std::string, ContentNode, std::less<>> resolved;  // template nodes with `like` merged in
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> data;
    bool indexed = false;
    bool indexedAsDebug = false;  // whether the index holds the debug content
    std::vector<std::string> templateNames, dataNames, sceneNames;
    // The names that come from the debug content, and a debug file that a release one of its name hides.
    std::set<std::string, std::less<>> debugTemplates, debugData;
    std::vector<std::string> indexErrors;
    std::vector<std::pair<std::string, Assets::Check>> checks;  // what each checks, and how
    /// Scenes are read again at every load: the text each file had when last parsed, and what it parsed to.
    std::map<std::string, std::pair<std::string, std::shared_ptr<const ContentNode>>, std::less<>> parsedScenes;
};

Database& D() {
    // Data assets are objects, so the table of object slots must outlive the database that owns them.
    static const bool slotsFirst = (Object::Resolve({}), true);
    (void)slotsFirst;
    // Function statics are destroyed in the reverse order of their construction, so the table
    // touched above is still there when this one goes.
    static Database database;
    return database;
}

// Names are paths below the folder with forward slashes and no extension:
// `templates/Balls/Classic.yaml` is `Balls/Classic`. A folder that is not there gives an empty
// list. The result is sorted because `Listed` does a binary search.
std::vector<std::string> NamesBelow(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return names;
    for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file() || it->path().extension() != ".yaml") continue;
        // Lexically: the walk's paths start with the folder, and resolving links in every one made the start
        // ask the system thousands of times.
        std::string name = it->path().lexically_relative(folder).replace_extension().generic_string();
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// The debug content's names of one kind joined to the release ones; a release name keeps its file.
void AddDebugNames(Database& d, const std::string& kind, std::vector<std::string>& names,
                   std::set<std::string, std::less<>>& debugNames) {
    for (std::string& name : NamesBelow(d.folder + "/" + DebugContentFolder + "/" + kind)) {
        if (std::binary_search(names.begin(), names.end(), name)) {
            // Kept as text for `CheckAll` instead of being thrown, so a clash of names does not
            // stop the program from starting.
            d.indexErrors.push_back(fmt::format("{}/{}/{}.yaml:1: {}/{}.yaml has that name already", DebugContentFolder,
                                                kind, name, kind, name));
            continue;
        }
        // The set takes its copy first, as the move on the next line leaves `name` without its
        // text.
        debugNames.insert(name);
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
}

// Every lookup by name calls this, so it returns at once while the index still fits the build kind
// and the folder. The folder is not watched: a file added after the walk stays unknown until the
// index is made again.
void Index() {
    Database& d = D();
    const bool debug = IsDebugBuild();
    if (d.indexed && d.indexedAsDebug == debug) return;
    d.indexed = true;
    d.indexedAsDebug = debug;
    d.templateNames = NamesBelow(d.folder + "/templates");
    d.dataNames = NamesBelow(d.folder + "/data");
    d.sceneNames = NamesBelow(d.folder + "/scenes");
    d.debugTemplates.clear();
    d.debugData.clear();
    d.indexErrors.clear();
    // A release build never sees the developers' content, whether or not its files lie beside the rest.
    if (debug) {
        AddDebugNames(d, "templates", d.templateNames, d.debugTemplates);
        AddDebugNames(d, "data", d.dataNames, d.debugData);
    }
}

// Goes by the file a node was read from. Fields merged in from a template keep their own file, so
// a field inherited from debug content still counts as debug content. A node without a file counts
// as release content.
bool FromDebugContent(const ContentNode& node) {
    return node.file && node.file->starts_with(std::string(DebugContentFolder) + "/");
}

bool Listed(const std::vector<std::string>& names, std::string_view name) {
    return std::binary_search(names.begin(), names.end(), name, std::less<>());
}

// Gives the path to open and, in `relative`, the path without the content folder, which messages
// show and `FromDebugContent` tests. The index must be up to date, as the sets of debug names
// choose between the two places; scenes have no debug place.
std::string ContentPath(const std::string& kind, std::string_view name, std::string& relative) {
    const Database& d = D();
    const bool debug = (kind == "templates" && d.debugTemplates.contains(name)) || (kind == "data" && d.debugData.contains(name));
    relative =
        debug ? fmt::format("{}/{}/{}.yaml", DebugContentFolder, kind, name) : fmt::format("{}/{}.yaml", kind, name);
    return D().folder + "/" + relative;
}

ContentNode ParseContent(const std::string& kind, std::string_view name) {
    std::string relative;
    const std::string path = ContentPath(kind, name, relative);
    return ContentNode::ParseFile(path, relative);
}

/// A scene's nodes, shared with the next load while its file stays the same: the same text parses to the same
/// nodes, and a load only reads them.
std::shared_ptr<const ContentNode> ParseScene(std::string_view name) {
    std::string relative;
    const std::string path = ContentPath("scenes", name, relative);
    // The file is read at every load and its text compared, so an edited scene takes effect at the
    // next load, while an unchanged one costs no parse.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(fmt::format("{}: cannot be read", relative));
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    auto& parsed = D().parsedScenes;
    if (auto found = parsed.find(path); found != parsed.end() && found->second.first == text)
        return found->second.second;
    auto node = std::make_shared<const ContentNode>(ContentNode::Parse(text, relative));
    // The key is the full path, so equal scene names in two content folders stay apart. Replacing
    // an entry does not harm a caller still reading the old nodes, since its shared pointer keeps
    // them alive.
    parsed.insert_or_assign(path, std::pair{std::move(text), node});
    return node;
}

const ContentNode& ResolvedTemplate(std::string_view name, int depth = 0);

/// A node with the template it is `like` laid under it.
ContentNode Resolve(const ContentNode& node, int depth) {
    const ContentNode* like = node.Find("like");
    if (!like) return node;
    // A template enters the cache only once it is fully resolved, so a loop such as A like B like
    // A never meets a finished entry. It goes one deeper with each link, from 0, and fails here at
    // depth 33.
    if (depth > MaxLikeDepth) node.Fail("'like' goes round in a loop");
    Index();
    if (!Listed(D().templateNames, like->AsString()))
        like->Fail(fmt::format("there is no template '{}' to be like", like->AsString()));
    Assets::CheckReleaseNames(*like, like->AsString(), false);
    // This is a copy, so laying fields over it leaves the cached template as it was.
    ContentNode merged = ResolvedTemplate(like->AsString(), depth + 1);
    // The node's own fields go over the template's, field by field as `Merge` lays them, without a copy of it.
    if (!merged.IsMap()) {
        // A template with no fields, such as an empty file, has nothing to lay under the node.
        merged = node;
        std::erase_if(merged.fields, [](auto& f) { return f.first == "like"; });
    } else {
        // A key that both have keeps the template's place, and a new one goes to the end: `layer,
        // scale` under `scale, angle` gives `layer, scale, angle`. `BuildInto` applies fields in
        // this order, so inherited components are added before the node's new ones.
        for (const auto& [key, value] : node.fields) {
            if (key == "like") continue;
            if (ContentNode* mine = merged.Find(key)) mine->Merge(value);
            else merged.fields.emplace_back(key, value);
        }
    }
    // Errors about the merged node as a whole should point at the file that wrote `like`, not at
    // the template.
    merged.file = node.file;
    merged.line = node.line;
    return merged;
}

// The reference stays valid while more templates are resolved, so callers can build from it even
// as their children add entries. When resolving throws, nothing is cached and the next call tries
// again.
const ContentNode& ResolvedTemplate(std::string_view name, int depth) {
    auto found = D().resolved.find(name);
    if (found != D().resolved.end()) return found->second;
    ContentNode resolved = Resolve(ParseContent("templates", name), depth);
    return D().resolved.emplace(std::string(name), std::move(resolved)).first->second;
}

// Two numbers leave z at 0.
Vec3 ReadPosition(const ContentNode& n) {
    if (!n.IsList() || n.items.size() < 2 || n.items.size() > 3) n.Fail("a position is [x, y] or [x, y, z]");
    return {n.items[0].AsFloat(), n.items[1].AsFloat(), n.items.size() == 3 ? n.items[2].AsFloat() : 0.f};
}

// One number scales all axes, while two leave z unscaled: `2` gives (2, 2, 2), but `[2, 3]` gives
// (2, 3, 1).
Vec3 ReadScale(const ContentNode& n) {
    if (n.IsScalar()) return Vec3::All(n.AsFloat());
    if (!n.IsList() || n.items.size() < 2 || n.items.size() > 3) n.Fail("a scale is a number, [x, y] or [x, y, z]");
    return {n.items[0].AsFloat(), n.items[1].AsFloat(), n.items.size() == 3 ? n.items[2].AsFloat() : 1.f};
}

// Sets the fields of a component or data asset that has just been made. Each problem goes to the
// context by itself, so a context that gathers errors can go on to the next field and list them
// all.
void ReadFields(const TypeInfo& type, Object& object, const ContentNode& fields, ReadContext& context) {
    if (fields.IsNull()) return;
    if (!fields.IsMap()) fields.Fail(fmt::format("the fields of {} are a map", type.Name()));
    for (const auto& [key, value] : fields.fields) {
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            context.Report(ContentError(fmt::format("{}: {} has no field '{}'", value.Where(), type.Name(), key)));
            continue;
        }
        try {
            // The field may come from a base type, so the object is first cast to the type that
            // declares it.
            field->read(field->declaredBy->Cast(object), value, context);
        } catch (const ContentError& error) {
            context.Report(error);
        }
    }
    // Asks only whether the name is present, so a required field whose value failed to read is not
    // reported a second time as missing.
    for (const FieldInfo* field : type.AllFields())
        if ((field->flags & Required) && !fields.Find(field->name))
            context.Report(ContentError(fmt::format("{}: {} needs '{}'", fields.Where(), type.Name(), field->name)));
}

// Declared ahead because the two functions call each other, once for each level of children.
void BuildInto(const ContentNode& raw, SceneObject& object, ReadContext& context, int depth);

SceneObject& BuildTree(const ContentNode& raw, const std::string& name, SceneObject* parent, ReadContext& context,
                       int depth) {
    // The object is created under its parent before it is filled, so its fields are read with the
    // object already in its place in the tree.
    SceneObject& object = SceneObject::Create(name, parent);
    BuildInto(raw, object, context, depth);
    return object;
}

void BuildInto(const ContentNode& raw, SceneObject& object, ReadContext& context, int depth) {
    // Only a node made `like` a template is merged into a new one; the others are read where they lie, as a copy
    // would copy every object below them again at every level.
    std::optional<ContentNode> merged;
    // Both branches are lvalues, so the reference binds without a copy. `merged` must outlive it,
    // which is why it is declared outside the expression.
    const ContentNode& node = raw.Find("like") ? merged.emplace(Resolve(raw, depth)) : raw;
    // An object made `like` a template is that template's root: its references, and those of the overrides laid on
    // it, start from it, as they would in a copy of the template.
    SceneObject* const outerRoot = context.root;
    if (!context.root || raw.Find("like")) context.root = &object;
    // Puts the outer root back on every way out, exceptions included, so the siblings that follow
    // see the right one. Without an outer root, this object stays the root after the return; that
    // is why `BuildScene` clears the root before each object.
    struct RestoreRoot {
        ReadContext& context;
        SceneObject* root;
        ~RestoreRoot() {
            if (root) context.root = root;
        }
    } restore{context, outerRoot};
    if (node.IsNull()) return;
    if (!node.IsMap()) node.Fail("an object is a map");
    // Each field has its own try, so one bad field does not hide the rest from a context that
    // gathers errors.
    for (const auto& [key, value] : node.fields) {
        try {
            if (key == "like" || key == "children") continue;
            if (key == "tag") object.SetTag(value.AsString());
            else if (key == "layer") {
                const int layer = Layers::FromName(value.AsString());
                if (layer < 0) value.Fail(fmt::format("there is no layer '{}'", value.AsString()));
                object.SetLayer(layer);
            } else if (key == "active") object.SetActive(value.AsBool());
            else if (key == "at") object.SetLocalPosition(ReadPosition(value));
            else if (key == "angle") object.SetLocalAngle(value.AsFloat());
            else if (key == "scale") object.SetLocalScale(ReadScale(value));
            else {
                const TypeInfo* type = TypeInfo::Find(key);
                if (!type || !type->IsComponent()) value.Fail(fmt::format("there is no component type '{}'", key));
                if (!type->CanCreate()) value.Fail(fmt::format("{} cannot be made by itself", key));
                // Tests the value's file rather than the merged node's, since the two can differ
                // after a `like`.
                if (type->IsDebugTool() && !FromDebugContent(value))
                    value.Fail(fmt::format("{} is a developer's tool, which only the debug content may carry", key));
                // A list gives several components of one type: `WheelJoint2D: [{...}, {...}]`.
                if (value.IsList()) {
                    for (const ContentNode& one : value.items) ReadFields(*type, *object.Add(*type), one, context);
                } else {
                    ReadFields(*type, *object.Add(*type), value, context);
                }
            }
        } catch (const ContentError& error) {
            context.Report(error);
        }
    }
    // Children come after the object's own fields, so the parent's components are in place when a
    // child is built. A bare `children:` is null and has no fields to walk.
    if (const ContentNode* children = node.Find("children")) {
        if (!children->IsMap() && !children->IsNull()) children->Fail("children are a map by name");
        for (const auto& [childName, child] : children->fields) BuildTree(child, childName, &object, context, 0);
    }
}

std::unique_ptr<DataAsset> BuildData(std::string_view name, ReadContext& context) {
    const ContentNode node = Resolve(ParseContent("data", name), 0);
    const std::pair<std::string, ContentNode>* entry = nullptr;
    // The one key besides `like` names the type, and its value holds the fields. A second such key
    // fails at its own line.
    for (const auto& field : node.fields)
        if (field.first != "like") {
            if (entry) field.second.Fail("a data asset has one type");
            entry = &field;
        }
    if (!node.IsMap() || !entry) node.Fail("a data asset is `TypeName: {fields}`");
    const TypeInfo* type = TypeInfo::Find(entry->first);
    if (!type || type->IsComponent() || !type->CanCreate())
        entry->second.Fail(fmt::format("there is no data asset type '{}'", entry->first));
    std::unique_ptr<Object> made = type->Create();
    // `made` keeps ownership until the cast has succeeded, so an object of another type is still
    // freed when this fails. Only then does it pass to `owned`.
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    if (!asset) entry->second.Fail(fmt::format("{} is no data asset", entry->first));
    made.release();
    std::unique_ptr<DataAsset> owned(asset);
    ReadFields(*type, *owned, entry->second, context);
    // Run before the return, so `LoadData` caches an asset that is already complete.
    context.RunDeferred();
    return owned;
}

}  // namespace

// Built at the first use and kept, so the cost of a template falls on its first instance. The root
// is named by the last part of the path: `Balls/Classic` gives `Classic`, and a name without a
// slash is used whole.
SceneObject& Template::Prototype() const {
    if (!_prototype) {
        SceneObject& root = World::CreatePrototype(_name.substr(_name.rfind('/') + 1));
        // Set before the build, so a call for the same prototype during it gets this object
        // instead of starting another.
        _prototype = &root;
        ReadContext context(&root);
        BuildInto(ResolvedTemplate(_name), root, context, 0);
        context.RunDeferred();
    }
    return *_prototype;
}

void Assets::SetContentFolder(std::string folder) {
    Database& d = D();
    d.folder = std::move(folder);
    // Only marks the index as stale; the next lookup walks the new folder.
    d.indexed = false;
}

const std::string& Assets::ContentFolder() {
    return D().folder;
}

// Gives the same pointer for a name each time, and null for a name not in the index. A template
// found here holds just its name until `Prototype` is called, so finding one does not show that
// its file is valid.
const Template* Assets::FindTemplate(std::string_view name) {
    Index();
    auto found = D().templates.find(name);
    if (found != D().templates.end()) return found->second.get();
    if (!Listed(D().templateNames, name)) return nullptr;
    auto made = std::make_unique<Template>();
    made->_name = std::string(name);
    return D().templates.emplace(std::string(name), std::move(made)).first->second.get();
}

// A name from the game's code may be wrong, so this logs a fault and returns null, and the caller
// must check for that. The overload taking a template has no such case.
SceneObject* Assets::Instantiate(std::string_view name, Vec3 position, SceneObject* parent) {
    const Template* found = FindTemplate(name);
    if (!found) {
        Log::Fault(fmt::format("there is no template '{}'", name));
        return nullptr;
    }
    return &Instantiate(*found, position, parent);
}

SceneObject& Assets::Instantiate(const Template& from, Vec3 position, SceneObject* parent) {
    return World::Instantiate(from.Prototype(), position, parent);
}

// Matches the beginning of the names, so `Balls/` lists that folder and those below it, in sorted
// order.
std::vector<std::string> Assets::TemplatesIn(std::string_view folder) {
    Index();
    std::vector<std::string> found;
    for (const std::string& name : D().templateNames)
        if (name.starts_with(folder)) found.push_back(name);
    return found;
}

// Builds an asset at its first use and then hands the same one to all callers. `faultIfMissing`
// covers only a name that is not indexed: an error in the file itself is logged either way. A
// failed build is not cached, so the next call reads the file again.
const DataAsset* Assets::LoadData(std::string_view name, bool faultIfMissing) {
    Index();
    auto found = D().data.find(name);
    if (found != D().data.end()) return found->second.get();
    if (!Listed(D().dataNames, name)) {
        if (faultIfMissing) Log::Fault(fmt::format("there is no data asset '{}'", name));
        return nullptr;
    }
    ReadContext context;
    std::unique_ptr<DataAsset> asset;
    try {
        asset = BuildData(name, context);
    } catch (const ContentError& error) {
        Log::Fault(error.what());
        return nullptr;
    }
    asset->_assetName = std::string(name);
    return D().data.emplace(std::string(name), std::move(asset)).first->second.get();
}

// Gives names only and loads none of the assets.
std::vector<std::string> Assets::DataIn(std::string_view folder) {
    Index();
    std::vector<std::string> found;
    for (const std::string& name : D().dataNames)
        if (name.starts_with(folder)) found.push_back(name);
    return found;
}

bool Assets::SceneExists(std::string_view name) {
    Index();
    return Listed(D().sceneNames, name);
}

// Unlike `LoadData`, this lets a `ContentError` reach the caller, for a missing scene as for a bad
// one.
void Assets::BuildScene(const std::string& name, Scene&) {
    if (!SceneExists(name)) throw ContentError(fmt::format("there is no scene '{}'", name));
    // Held for the whole function, because loading overlays below can change the cache of parsed
    // scenes.
    const std::shared_ptr<const ContentNode> parsed = ParseScene(name);
    const ContentNode& node = *parsed;
    if (const ContentNode* objects = node.Find("objects")) {
        if (!objects->IsMap()) objects->Fail("objects are a map by name");
        // One context serves all objects of the scene, and what they put off runs once after the
        // loop, so an object can refer to another that comes later in the file.
        ReadContext context;
        for (const auto& [objectName, objectNode] : objects->fields) {
            context.root = nullptr;
            context.sceneRoots.push_back(&BuildTree(objectNode, objectName, nullptr, context, 0));
        }
        context.RunDeferred();
    }
    // Overlays are loaded in the order listed, after the scene's own objects are complete.
    if (const ContentNode* overlays = node.Find("overlays"))
        for (const ContentNode& overlay : overlays->items) World::LoadSceneNow(overlay.AsString(), true);
}

SceneObject& Assets::Build(const ContentNode& node, const std::string& name, SceneObject* parent) {
    SceneObject* built = nullptr;
    {
        // The tree is built and its put-off work done inside this scope. Activation follows after
        // the scope has ended, so it meets a complete tree.
        World::BuildScope building;
        ReadContext context;
        built = &BuildTree(node, name, parent, context, 0);
        context.root = built;
        context.RunDeferred();
    }
    World::ActivateNew(*built);
    return *built;
}

// Checks are only stored here; `CheckAll` runs them in the order they were added.
void Assets::AddCheck(std::string what, Check check) {
    D().checks.emplace_back(std::move(what), std::move(check));
}

bool Assets::IsDebugContent(std::string_view name, bool data) {
    Index();
    return data ? D().debugData.contains(name) : D().debugTemplates.contains(name);
}

// Debug content may name release content, but not the other way round. In a release build the
// debug sets are empty, and such a name already fails as unknown in the callers, which look it up
// first.
void Assets::CheckReleaseNames(const ContentNode& node, std::string_view name, bool data) {
    if (!FromDebugContent(node) && IsDebugContent(name, data))
        node.Fail(fmt::format("'{}' is the developers' content, which only the debug content may name", name));
}

// Reads all indexed content and returns every error as text, an empty list meaning that none was
// found. What it builds from templates and scenes is destroyed again before it returns.
std::vector<std::string> Assets::CheckAll() {
    Index();
    std::vector<std::string> errors = D().indexErrors;
    // Each call gets a fresh context that collects errors. A `ContentError` that still escapes is
    // taken as it is, while other exceptions say nothing of the content and get `what` in front.
    auto gather = [&](const std::string& what, auto&& check) {
        ReadContext context;
        context.gatherErrors = true;
        try {
            check(context);
            context.RunDeferred();
        } catch (const ContentError& error) {
            context.errors.emplace_back(error.what());
        } catch (const std::exception& error) {
            context.errors.push_back(fmt::format("{}: {}", what, error.what()));
        }
        for (auto& e : context.errors) errors.push_back(std::move(e));
    };
    for (const std::string& name : D().templateNames)
        gather("templates/" + name, [&](ReadContext& context) {
            // Uses an object of its own instead of `Template::Prototype`, so that destroying it
            // leaves the prototype kept for the game alone.
            SceneObject& root = World::CreatePrototype(name);
            context.root = &root;
            BuildInto(ResolvedTemplate(name), root, context, 0);
            // Has to run before the object is destroyed on the next line; the call in `gather`
            // would come too late.
            context.RunDeferred();
            SceneObject::DestroyImmediately(root);
        });
    // The asset made here is dropped at once and does not enter the cache.
    for (const std::string& name : D().dataNames) gather("data/" + name, [&](ReadContext& context) { BuildData(name, context); });
    // Scenes are checked together, since an overlay may name the objects of the scene it comes with.
    std::vector<SceneObject*> holders;
    gather("scenes", [&](ReadContext& context) {
        for (const std::string& name : D().sceneNames) {
            // A try for each scene, so that one bad scene does not keep the rest from being
            // checked.
            try {
                const std::shared_ptr<const ContentNode> parsed = ParseScene(name);
                const ContentNode& node = *parsed;
                for (const auto& [key, value] : node.fields)
                    if (key != "objects" && key != "overlays") value.Fail(fmt::format("a scene has no '{}'", key));
                SceneObject& holder = World::CreatePrototype(name);
                holders.push_back(&holder);
                if (const ContentNode* objects = node.Find("objects"))
                    for (const auto& [objectName, objectNode] : objects->fields) {
                        // The holder is only the parent; each object is still its own root, as it
                        // is when `BuildScene` loads the scene.
                        context.root = nullptr;
                        context.sceneRoots.push_back(&BuildTree(objectNode, objectName, &holder, context, 0));
                    }
                // Overlays are only looked up, not loaded, since each of them has its own turn in
                // this loop.
                if (const ContentNode* overlays = node.Find("overlays"))
                    for (const ContentNode& overlay : overlays->items)
                        if (!SceneExists(overlay.AsString()))
                            overlay.Fail(fmt::format("there is no scene '{}'", overlay.AsString()));
            } catch (const ContentError& error) {
                context.Report(error);
            }
        }
    });
    // Destroyed only now, because `gather` runs the put-off work of all scenes after its callback
    // has returned, and that work needs their objects.
    for (SceneObject* holder : holders) SceneObject::DestroyImmediately(*holder);
    for (const auto& [what, check] : D().checks) {
        // A check that throws costs only its own result, and the ones after it still run.
        try {
            for (std::string& error : check()) errors.push_back(std::move(error));
        } catch (const std::exception& error) {
            errors.push_back(fmt::format("{}: {}", what, error.what()));
        }
    }
    return errors;
}

}  // namespace kelto
