#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "save/format/stream_format.h"

namespace kelto::savefile {

/// A saved type the reader may build: the game's records, enumerations and collections, and the platform lists
/// they use. Nothing outside this closed set is ever made from a file.
struct TypeEntry {
    enum class Kind { Record, Enumeration, Dictionary, Set, List, DelegateHolder, DelegateEntry, Named };
    std::string name;  // as stored, without the libraries of type arguments
    Kind kind = Kind::Record;
    bool gameLibrary = true;
    /// The members a writer gives it, for records that come without member types.
    std::vector<std::pair<std::string, MemberType>> members;

    const MemberType* MemberTypeOf(std::string_view member) const;
};

namespace TypeRegistry {

/// Adds a type once; the first entry of a name stays. Returns the kept entry.
const TypeEntry* Add(TypeEntry entry);
const TypeEntry* Find(std::string_view storedName);
/// A system class by the reader's fixed table: lists are recognised by the element type their name contains.
const TypeEntry* FindSystemClass(std::string_view storedName);
/// Drops the library names inside the type arguments: "List`1[[System.Int32, lib]]" is "List`1[[System.Int32]]".
std::string Canonical(std::string_view storedName);
/// Every saved type of the game is registered before a file is read.
void EnsureComplete();

}  // namespace TypeRegistry
}  // namespace kelto::savefile
