#pragma once
#include <optional>
#include <string>
#include <vector>

namespace kelto {

/// The tag of a record's blank constructor: every field zero, false or none, as the save reader makes records
/// before it fills in what the file holds.
struct Blank {};

/// Saved references may be none, and none is not the same as empty.
using String = std::optional<std::string>;
/// The platform list: saved with its element array, count and change counter.
template <class T>
using List = std::optional<std::vector<T>>;

/// A fixed-length array, saved as an array record rather than as a list.
template <class T>
struct ArrayOf : std::vector<T> {
    using std::vector<T>::vector;
};
template <class T>
using Array = std::optional<ArrayOf<T>>;

/// A callback kept in a legacy record: each entry names a method of the fixed table of bindable callbacks.
struct StoredCallback {
    struct Target {
        std::string declaringType;
        std::string method;
        bool operator==(const Target&) const = default;
    };
    std::vector<Target> calls;  // in stored order
    bool operator==(const StoredCallback&) const = default;
};

/// The stored name of a saved enumeration; each one specialises it beside its declaration.
template <class E>
struct SavedEnumName;

}  // namespace kelto
