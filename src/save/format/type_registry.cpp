/*
 * Holds the process-wide table of saved types, keyed by name, and resolves names found in a stream
 * to its entries. Add fills the table under a lock and Find looks names up after stripping library
 * names. Entries are never removed or replaced, so the returned pointers stay valid and can be
 * compared for identity.
 */
#include "save/format/type_registry.h"

#include <map>
#include <memory>
#include <mutex>

namespace kelto::savefile {
namespace {

struct Registry {
    // Not recursive: code that holds it must not call Add or Find.
    std::mutex lock;
    std::map<std::string, std::unique_ptr<TypeEntry>, std::less<>> entries;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The reader's fixed table of list element types, in the order it is tested: the first word a name contains
// decides, so a list whose elements are pairs of a string and a number counts as a list of strings.
constexpr std::pair<const char*, const char*> ListElementWords[] = {
    {"System.String", "System.String"},
    {"System.Int32", "System.Int32"},
    {"System.Object", "System.Object"},
    {"Utils.PromotionSeenData", "Utils.PromotionSeenData"},
    {"Serializer.MissionDataObject", "Serializer.MissionDataObject"},
    {"Serializer.TreeNodeDataObject", "Serializer.TreeNodeDataObject"},
    {"Serializer.RewardDataObject", "Serializer.RewardDataObject"},
    {"System.DateTime", "System.DateTime"},
    {"KeltoCustomOutfit", "KeltoCustomOutfit"},
    {"SkinGroups", "SkinGroups"},
    {"System.Boolean", "System.Boolean"},
};
constexpr std::string_view ListPrefix = "System.Collections.Generic.List";

}  // namespace

const MemberType* TypeEntry::MemberTypeOf(std::string_view member) const {
    for (const auto& [name, type] : members) {
        if (name == member) return &type;
    }
    return nullptr;
}

namespace TypeRegistry {

// Depth counts open brackets. In "D`2[[K, lib],[V, lib]]" the commas before lib stand at depth 2
// and are dropped with the text up to the closing bracket, while the comma between the arguments
// stands at depth 1 and stays, giving "D`2[[K],[V]]".
std::string Canonical(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    int depth = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        char c = stored[i];
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (c == ',' && depth >= 2) {
            // Skip the library name up to the bracket that closes this type argument.
            int inner = 0;
            while (i + 1 < stored.size() && !(stored[i + 1] == ']' && inner == 0)) {
                ++i;
                if (stored[i] == '[') ++inner;
                if (stored[i] == ']') --inner;
            }
            continue;
        }
        out += c;
    }
    return out;
}

// The name is used as the key unchanged, while Find shortens what it is given, so a name added
// with library names in its type arguments would not be found.
const TypeEntry* Add(TypeEntry entry) {
    auto& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    auto found = registry.entries.find(entry.name);
    if (found != registry.entries.end()) return found->second.get();
    std::string key = entry.name;
    auto& slot = registry.entries[key];
    slot = std::make_unique<TypeEntry>(std::move(entry));
    return slot.get();
}

const TypeEntry* Find(std::string_view storedName) {
    std::string name = Canonical(storedName);
    auto& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    auto found = registry.entries.find(name);
    return found == registry.entries.end() ? nullptr : found->second.get();
}

// A list name that contains none of the words, like any name that is not a list, is looked up as
// it stands. The result is null when no such entry was added.
const TypeEntry* FindSystemClass(std::string_view storedName) {
    if (storedName.starts_with(ListPrefix)) {
        for (const auto& [word, element] : ListElementWords) {
            if (storedName.find(word) != std::string_view::npos) {
                return Find(std::string(ListPrefix) + "`1[[" + element + "]]");
            }
        }
    }
    return Find(storedName);
}

}  // namespace TypeRegistry
}  // namespace kelto::savefile
