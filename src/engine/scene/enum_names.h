#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace kelto {

/// The names of an enum's members, for content, saves and the event bus.
struct EnumTable {
    std::string typeName;
    std::vector<std::pair<std::string, int64_t>> members;

    const std::string* NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;
};

const EnumTable* FindEnumTable(std::type_index type);

struct EnumRegistrar {
    EnumRegistrar(std::type_index type, EnumTable table);
};

/// The member's name, or its number when the table lacks it (or there is no table).
template <class E>
std::string EnumName(E value) {
    const EnumTable* table = FindEnumTable(typeid(E));
    if (const std::string* name = table ? table->NameOf(static_cast<int64_t>(value)) : nullptr) return *name;
    return std::to_string(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    const EnumTable* table = FindEnumTable(typeid(E));
    if (!table) return std::nullopt;
    if (auto value = table->ValueOf(name)) return static_cast<E>(*value);
    return std::nullopt;
}

#define KELTO_ENUM_PARENS ()
#define KELTO_ENUM_EXPAND(...) KELTO_ENUM_EXPAND4(KELTO_ENUM_EXPAND4(KELTO_ENUM_EXPAND4(KELTO_ENUM_EXPAND4(__VA_ARGS__))))
#define KELTO_ENUM_EXPAND4(...) KELTO_ENUM_EXPAND3(KELTO_ENUM_EXPAND3(KELTO_ENUM_EXPAND3(KELTO_ENUM_EXPAND3(__VA_ARGS__))))
#define KELTO_ENUM_EXPAND3(...) KELTO_ENUM_EXPAND2(KELTO_ENUM_EXPAND2(KELTO_ENUM_EXPAND2(KELTO_ENUM_EXPAND2(__VA_ARGS__))))
#define KELTO_ENUM_EXPAND2(...) KELTO_ENUM_EXPAND1(KELTO_ENUM_EXPAND1(KELTO_ENUM_EXPAND1(KELTO_ENUM_EXPAND1(__VA_ARGS__))))
#define KELTO_ENUM_EXPAND1(...) __VA_ARGS__
#define KELTO_ENUM_FOR_EACH(E, ...) __VA_OPT__(KELTO_ENUM_EXPAND(KELTO_ENUM_HELPER(E, __VA_ARGS__)))
#define KELTO_ENUM_HELPER(E, a, ...) {#a, static_cast<int64_t>(E::a)}, __VA_OPT__(KELTO_ENUM_AGAIN KELTO_ENUM_PARENS(E, __VA_ARGS__))
#define KELTO_ENUM_AGAIN() KELTO_ENUM_HELPER

/// Gives an enum its name table, in a .cpp: `KELTO_ENUM(LevelTheme, Default, Random, Locked);`
#define KELTO_ENUM(E, ...) \
    static const ::kelto::EnumRegistrar kelto_enum_##E(typeid(E), ::kelto::EnumTable{#E, {KELTO_ENUM_FOR_EACH(E, __VA_ARGS__)}})

}  // namespace kelto

namespace kelto {
/// The same for an enum whose name is qualified: `KELTO_ENUM_AS(GameMode, GameManager::Mode, Classic, Koth);`
#define KELTO_ENUM_AS(id, E, ...) \
    static const ::kelto::EnumRegistrar kelto_enum_##id(typeid(E), ::kelto::EnumTable{#id, {KELTO_ENUM_FOR_EACH(E, __VA_ARGS__)}})
}  // namespace kelto
