#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "save/serializable_set.h"

namespace kelto {

struct RecordDescription;

/// An archived object of the older property-list profile, resolved: what the importer stores into a field.
struct ImportedValue {
    enum class Kind : uint8_t { None, Integer, Real, Boolean, String, Table, List, IntSet, StringSet, Record };
    Kind kind = Kind::None;
    int64_t integer = 0;
    double real = 0;
    bool boolean = false;
    std::string text;
    std::vector<ImportedValue> list;
    std::vector<std::pair<ImportedValue, ImportedValue>> table;
    std::shared_ptr<SerializableSet<int32_t>> intSet;
    std::shared_ptr<SerializableSet<std::string>> stringSet;
    std::shared_ptr<void> record;  // a record of `description`'s type
    const RecordDescription* description = nullptr;
};

}  // namespace kelto
