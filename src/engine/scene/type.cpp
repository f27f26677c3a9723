/*
 * Keeps one process-wide table of described types and answers lookups by name or by C++ type.
 * Registrars fill it in whatever order static initialisation runs them, and each lookup here first
 * links types to their bases. Searches for fields, operations and kinship then walk from a type up
 * its base chain. The struct helpers use those field descriptions to read content into a value, to
 * copy it and to show it as text.
 */
#include "engine/scene/type.h"

#include <fmt/format.h>

#include <map>
#include <unordered_map>

#include "engine/scene/field_codecs.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace kelto {
namespace {

// `byName` owns the descriptions and `byType` points at the same ones. They sit behind unique
// pointers, so their addresses hold while the map grows; bases and `declaredBy` rely on that.
struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    bool linked = false;
};

// Made on the first call, so a registrar in another source file can use it before this file's own
// statics exist.
Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

/// Bases are registered in no particular order, so they are linked on first use.
struct TypeLinker {
    static void Link();
};

namespace {
void Link() {
    TypeLinker::Link();
}
}  // namespace

void TypeLinker::Link() {
    Registry& r = R();
    if (r.linked) return;
    r.linked = true;
    for (auto& [name, info] : r.byName) {
        // `typeid(void)` stands for having no base, so `_base` stays null and ends every walk up
        // the chain.
        if (info->_baseType == typeid(void)) continue;
        auto base = r.byType.find(info->_baseType);
        if (base == r.byType.end()) throw std::logic_error(fmt::format("the base of {} is not described", name));
        info->_base = base->second;
    }
}

// `describe` runs on the final heap object, because each field and operation it adds keeps a
// pointer to this description.
TypeRegistrar::TypeRegistrar(std::string name, std::type_index cppType, std::type_index baseType, bool component,
                             std::function<std::unique_ptr<Object>()> create, std::function<void*(Object*)> cast,
                             std::function<void(TypeInfo&)> describe) {
    Registry& r = R();
    auto info = std::make_unique<TypeInfo>();
    info->_name = name;
    info->_cppType = cppType;
    info->_baseType = baseType;
    info->_component = component;
    info->_create = std::move(create);
    info->_cast = std::move(cast);
    describe(*info);
    r.byType[cppType] = info.get();
    r.byName[name] = std::move(info);
    // A type registered after a lookup has no base pointer yet, so the next lookup must link
    // again.
    r.linked = false;
}

bool TypeInfo::IsDebugTool() const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t->_debugTool) return true;
    return false;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t == &other) return true;
    return false;
}

// The search goes from the type itself upwards, so a derived type's field hides a base's field of
// the same name.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const FieldInfo& field : t->_fields)
            if (field.name == name) return &field;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const OperationInfo& operation : t->_operations)
            if (operation.name == name) return &operation;
    return nullptr;
}

// The chain is gathered from the type upwards and read backwards: for C derived from B derived
// from A it holds C, B, A, and the fields come out as A's, B's, C's. The pointers lead into the
// descriptions themselves.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->Base()) chain.push_back(t);
    std::vector<const FieldInfo*> fields;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& field : (*it)->_fields) fields.push_back(&field);
    return fields;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    Link();
    auto found = R().byName.find(name);
    return found == R().byName.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeInfo::Find(std::type_index type) {
    Link();
    auto found = R().byType.find(type);
    return found == R().byType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    Link();
    std::vector<const TypeInfo*> all;
    for (auto& [name, info] : R().byName) all.push_back(info.get());
    return all;
}

// Structs.

void ReadStruct(const TypeInfo& type, void* value, const ContentNode& node, ReadContext& context) {
    // A null node leaves the value as it was, and the required fields are not checked either.
    if (node.IsNull()) return;
    if (!node.IsMap()) node.Fail(fmt::format("a map of {} fields is expected here", type.Name()));
    for (const auto& [key, child] : node.fields) {
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            context.Report(ContentError(fmt::format("{}: {} has no field '{}'", child.Where(), type.Name(), key)));
            continue;
        }
        // Errors are caught field by field, so one bad entry is reported and the remaining ones
        // are still read.
        try {
            field->read(value, child, context);
        } catch (const ContentError& error) {
            context.Report(error);
        }
    }
    // This looks for the key in the content, not for a successful read, so a required field that
    // failed above is not also reported as missing.
    for (const FieldInfo* field : type.AllFields())
        if ((field->flags & Required) && !node.Find(field->name))
            context.Report(ContentError(fmt::format("{}: {} needs '{}'", node.Where(), type.Name(), field->name)));
}

// One address serves all the fields because `KELTO_STRUCT` registers types without a base.
// Components can have one, so `World::Instantiate` casts to each field's declaring type instead.
void CopyStruct(const TypeInfo& type, void* to, const void* from, const CopyContext& context) {
    for (const FieldInfo* field : type.AllFields()) field->copy(to, from, context);
}

std::string ShowStruct(const TypeInfo& type, const void* value) {
    std::string text = "{";
    bool first = true;
    for (const FieldInfo* field : type.AllFields()) {
        text += fmt::format("{}{}: {}", first ? "" : ", ", field->name, field->show(value));
        first = false;
    }
    return text + "}";
}

// Gives the first component in the object's order that is of the wanted type or derived from it.
// Components without a description are passed over, and an object being destroyed yields null.
Object* FindComponentFor(SceneObject& object, std::type_index type) {
    const TypeInfo* wanted = TypeInfo::Find(type);
    if (!wanted) return nullptr;
    for (auto& component : object.Components()) {
        const TypeInfo* has = component->GetType();
        if (has && has->IsA(*wanted) && !object.IsDestroying()) return component.get();
    }
    return nullptr;
}

// The text lives in one buffer per thread, so the reference shows the latest call's result: two
// calls in one expression would both read as the second. Copy the string to keep it.
const std::string& PathFor(const Object* object) {
    static thread_local std::string text;
    text = object ? object->DebugName() : "none";
    return text;
}

}  // namespace kelto
