#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "save/format/stream_format.h"
#include "save/format/writer.h"

namespace kelto {
struct ImportedValue;
namespace savefile {
class Binder;
struct Listing;
struct Node;
struct TypeEntry;
struct Value;
}  // namespace savefile

/// One saved field: its stored name and member type, and how it is written and read back.
struct RecordField {
    std::string name;
    savefile::MemberType type;
    std::function<void(savefile::Writer&, const void* record)> write;
    /// False when the value does not fit the field, which then keeps what it had.
    std::function<bool(savefile::Binder&, const savefile::Value&, void* record)> bind;
    /// Takes a value of the older property-list profile; false when the field cannot hold it.
    std::function<bool(const ImportedValue&, void* record)> import;
    /// A number, flag, text or date as text ("null" for no text); none for collections and records.
    std::function<std::optional<std::string>(const void* record)> show;
    /// Every value the field holds, nested records and collections too, as lines under the given path.
    std::function<void(savefile::Listing&, const std::string& path, const void* record)> list;
};

/// Everything the save file knows of one record type, built once from its `Describe`.
struct RecordDescription {
    std::string name;
    /// A record with its constructor's values, for the importer of the older profile.
    std::function<std::shared_ptr<void>()> construct;
    std::vector<RecordField> fields;
    std::unordered_map<std::string, std::size_t> byName;
    savefile::ClassLayout shape;
    const savefile::TypeEntry* entry = nullptr;
};

template <class R>
class RecordType {
public:
    /// Fields are saved in the order they are described.
    template <class F>
    RecordType& Field(const char* name, F R::*member);

private:
    template <class>
    friend const RecordDescription& DescriptionOf();
    RecordDescription _description;
};

template <class R>
const RecordDescription& DescriptionOf();

namespace savefile {
void WriteRecord(Writer& writer, const RecordDescription& description, const void* record);
/// Fills a blank record from a class object whose type the caller checked.
void BindRecord(Binder& binder, const RecordDescription& description, const Node& node, void* record);
/// Registers the record type and fills in the shape the writer gives it.
void CompleteDescription(RecordDescription& description);
}  // namespace savefile

}  // namespace kelto
