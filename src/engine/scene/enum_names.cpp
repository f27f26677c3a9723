/*
 * Keeps one name table per enum type in a shared map, which registrars fill and the lookups by
 * type, name or value read.
 */
#include "engine/scene/enum_names.h"

#include <unordered_map>

namespace kelto {
namespace {
// Built on first use, because registrars are static objects of other .cpp files and may run before
// this file's own statics.
std::unordered_map<std::type_index, EnumTable>& Tables() {
    static std::unordered_map<std::type_index, EnumTable> tables;
    return tables;
}
}  // namespace

// When two members share a value, the one listed first gives the name.
const std::string* EnumTable::NameOf(int64_t value) const {
    for (const auto& [name, v] : members)
        if (v == value) return &name;
    return nullptr;
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& [n, v] : members)
        if (n == name) return v;
    // Numbers are accepted too, as long as they name a member.
    if (!name.empty() && (std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '-')) {
        try {
            // With members 0 and 1, "1" gives 1 but "7" gives nothing; a lone "-" throws and ends
            // up as nothing too.
            const int64_t value = std::stoll(std::string(name));
            if (NameOf(value)) return value;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

const EnumTable* FindEnumTable(std::type_index type) {
    auto found = Tables().find(type);
    return found == Tables().end() ? nullptr : &found->second;
}

EnumRegistrar::EnumRegistrar(std::type_index type, EnumTable table) {
    Tables()[type] = std::move(table);
}

}  // namespace kelto
