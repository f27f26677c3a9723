/*
 * Turns an ImportedValue into the C++ type of a record field, with one ImportCodec specialization
 * for each field type that can take one. An Import checks the value's kind first, then writes the
 * result and returns true; false means the value has no conversion to that type. The codecs for
 * boxes and arrays build on the same scheme, an array handing each element to the codec of its
 * element type. The MemberType argument matters to the array codec alone, which reads the class
 * name in it.
 */
#pragma once
// How a field of each kind takes a value of the older property-list profile. A value a field cannot hold fails
// the import.
#include <string>
#include <type_traits>

#include "engine/base/log.h"
#include "save/box.h"
#include "save/date_time.h"
#include "save/format/imported_value.h"
#include "save/format/stream_format.h"
#include "save/saved_types.h"
#include "save/serializable_dictionary.h"
#include "save/serializable_set.h"

namespace kelto {

struct UntypedList;

// The fallback for a type without a specialization below; it refuses and leaves the output
// untouched.
template <class T>
struct ImportCodec {
    // Dates, enumerations and stored callbacks take no archived value.
    static bool Import(const ImportedValue&, T&, const savefile::MemberType&) { return false; }
};

template <>
struct ImportCodec<int32_t> {
    // An integer keeps its low 32 bits, so 4294967297 arrives as 1.
    static bool Import(const ImportedValue& v, int32_t& out, const savefile::MemberType&) {
        if (v.kind == ImportedValue::Kind::Integer) {
            out = static_cast<int32_t>(v.integer);
        } else if (v.kind == ImportedValue::Kind::Real) {
            Log::Info("Force except single to int32");
            // The detour through float rounds before the fraction is cut off: 16777217.0 becomes
            // 16777216, and 2.9 becomes 2.
            out = static_cast<int32_t>(static_cast<float>(v.real));
        } else {
            return false;
        }
        return true;
    }
};

template <>
struct ImportCodec<int64_t> {
    static bool Import(const ImportedValue& v, int64_t& out, const savefile::MemberType&) {
        // Reals are refused here, unlike in the 32-bit codec. FillFields narrows an integer stored
        // directly in a field to 32 bits, so only one reached through a UID arrives with its full
        // width.
        if (v.kind != ImportedValue::Kind::Integer) return false;
        out = v.integer;
        return true;
    }
};

template <>
struct ImportCodec<float> {
    static bool Import(const ImportedValue& v, float& out, const savefile::MemberType&) {
        if (v.kind == ImportedValue::Kind::Real) {
            out = static_cast<float>(v.real);
        } else if (v.kind == ImportedValue::Kind::Integer) {
            // Whole numbers beyond 2^24 in size may be rounded to the nearest float.
            out = static_cast<float>(v.integer);
        } else {
            return false;
        }
        return true;
    }
};

template <>
struct ImportCodec<bool> {
    static bool Import(const ImportedValue& v, bool& out, const savefile::MemberType&) {
        // The numbers 0 and 1 do not count as booleans.
        if (v.kind != ImportedValue::Kind::Boolean) return false;
        out = v.boolean;
        return true;
    }
};

template <>
struct ImportCodec<String> {
    static bool Import(const ImportedValue& v, String& out, const savefile::MemberType&) {
        if (v.kind != ImportedValue::Kind::String) return false;
        out = v.text;
        return true;
    }
};

// Callers compare the address of the result to tell record types apart, so a type must give the
// same object on every call.
template <class R>
const RecordDescription& DescriptionOf();

template <class R>
struct ImportCodec<Box<R>> {
    static bool Import(const ImportedValue& v, Box<R>& out, const savefile::MemberType&) {
        // The record is held as a void pointer, so this comparison is the only proof of its type
        // and has to come before the cast.
        if (v.kind != ImportedValue::Kind::Record || v.description != &DescriptionOf<R>()) return false;
        out = Box<R>(*static_cast<const R*>(v.record.get()));
        return true;
    }
};

// The numbers of an archived list, narrowed to 32 bits; anything else in it is left out.
inline std::vector<int32_t> NumbersOf(const ImportedValue& list) {
    std::vector<int32_t> numbers;
    for (const auto& item : list.list) {
        // Skipped items close up: 5, "a", 7 gives 5, 7, so positions can shift.
        if (item.kind == ImportedValue::Kind::Integer) numbers.push_back(static_cast<int32_t>(item.integer));
    }
    return numbers;
}

template <class T>
struct ImportCodec<List<T>> {
    static bool Import(const ImportedValue& v, List<T>& out, const savefile::MemberType&) {
        // Every archived list becomes a list of numbers, which only a list of numbers can hold.
        if (v.kind != ImportedValue::Kind::List || !std::is_same_v<T, int32_t>) return false;
        // For any other element type the body would assign a vector of int32_t to a list that
        // cannot take it, so it must not be compiled; the test above has already returned false at
        // run time.
        if constexpr (std::is_same_v<T, int32_t>) {
            Log::Info("Conversion from ArrayList to List<int>");
            out = NumbersOf(v);
            for (int32_t number : *out) Log::Info(fmt::format("Add to list: {}", number));
        }
        return true;
    }
};

template <class T>
struct ImportCodec<Array<T>> {
    static bool Import(const ImportedValue& v, Array<T>& out, const savefile::MemberType& type) {
        // A substring is enough, so a qualified class name matches as well.
        bool conditions = type.className.find("EndCondition[]") != std::string::npos;
        bool rewards = type.className.find("Reward[]") != std::string::npos;
        if (v.kind != ImportedValue::Kind::List || !(conditions || rewards)) return false;
        Log::Info(conditions ? "Conversion from ArrayList to Mission.EndCondition[]"
                             : "Conversion from ArrayList to Mission.Reward[]");
        // The array gets the length of the archived list and keeps each element's index. With
        // three items of which the second does not fit, the result still has three elements and
        // index 1 is empty.
        ArrayOf<T> array(v.list.size());
        for (std::size_t i = 0; i < v.list.size(); ++i) {
            // Elements of another kind stay none.
            if (!ImportCodec<T>::Import(v.list[i], array[i], type)) array[i] = T();
        }
        out = std::move(array);
        return true;
    }
};

template <class T>
struct ImportCodec<std::optional<SerializableSet<T>>> {
    static bool Import(const ImportedValue& v, std::optional<SerializableSet<T>>& out, const savefile::MemberType&) {
        // A set of numbers accepts a list or an archived number set, while a set of strings
        // accepts only an archived string set. An archived set with no elements has kind None and
        // matches neither.
        if constexpr (std::is_same_v<T, int32_t>) {
            if (v.kind == ImportedValue::Kind::List) {
                Log::Info("Conversion from ArrayList to SerializableSet<int>");
                // Creates the set if the field had none and drops what it held, so the result is
                // the list's numbers alone.
                out.emplace();
                out->UnionWith(NumbersOf(v));
                return true;
            }
            if (v.kind == ImportedValue::Kind::IntSet) {
                out = *v.intSet;
                return true;
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (v.kind == ImportedValue::Kind::StringSet) {
                out = *v.stringSet;
                return true;
            }
        }
        return false;
    }
};

template <class K, class V>
struct ImportCodec<std::optional<SerializableDictionary<K, V>>> {
    static bool Import(const ImportedValue& v, std::optional<SerializableDictionary<K, V>>& out,
                       const savefile::MemberType&) {
        // An archived table becomes a dictionary of numbers to numbers, which only such a dictionary can hold.
        if (v.kind != ImportedValue::Kind::Table) return false;
        if constexpr (std::is_same_v<K, int32_t> && std::is_same_v<V, int32_t>) {
            Log::Info("Conversion from Hashtable to SerializableDictionary<int, int>");
            // Filled apart from the field, so a pair that is refused halfway leaves the field as
            // it was.
            SerializableDictionary<int32_t, int32_t> made;
            for (const auto& [key, value] : v.table) {
                // One pair that is not integer to integer refuses the whole table, whereas
                // NumbersOf merely skips such items.
                if (key.kind != ImportedValue::Kind::Integer || value.kind != ImportedValue::Kind::Integer)
                    return false;
                made.Set(static_cast<int32_t>(key.integer), static_cast<int32_t>(value.integer));
            }
            out = std::move(made);
            return true;
        }
        return false;
    }
};

}  // namespace kelto
