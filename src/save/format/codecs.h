/*
 * Maps C++ member types to the saved form and back through specialisations of Codec, chosen at
 * compile time. A record's Describe calls Field, which wraps the codec of the member's type in
 * closures, and DescriptionOf keeps the result for the rest of the run. On writing, codecs send
 * values to the Writer, and array contents are put off until after the object that refers to them.
 * On reading, Bind checks a value's kind or registered type, follows references through WithNode
 * and returns false when the value does not fit. Containers are built in a local and moved out
 * only on success, so a failed Bind leaves the member as it was.
 */
#pragma once
// How each kind of saved value is described, written and read back. Included by the record sources only.
#include <fmt/core.h>

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "save/box.h"
#include "save/date_time.h"
#include "save/format/binder.h"
#include "save/format/graph.h"
#include "save/format/import_codecs.h"
#include "save/format/record_type.h"
#include "save/format/type_registry.h"
#include "save/format/value_listing.h"
#include "save/format/writer.h"
#include "save/saved_types.h"
#include "save/serializable_dictionary.h"
#include "save/serializable_set.h"

namespace kelto::savefile {

// Every type used as a member needs Member, Write and Bind. Name and Game are needed as well once
// the type is a generic argument, because QualifiedName asks for them. Codec<Array<T>> has
// neither, so a List of arrays does not compile.
template <class T>
struct Codec;

// Generic names nest by this: the name of List<int32_t> holds "System.Int32, " and the core
// library name between its double brackets, and a dictionary of such lists holds that whole text
// in turn.
template <class T>
std::string QualifiedName() {
    return Codec<T>::Name() + ", " + (Codec<T>::Game() ? GameLibraryName : CoreLibraryName);
}

// The values of one primitive code, stored inline.
template <PrimitiveCode C, const char* N>
struct PrimitiveCodecBase {
    // Selects the packed form in ArrayMember, WriteArrayRecord and BindArray, where elements
    // follow one another with no record or type code of their own.
    static constexpr bool Primitive = true;
    static constexpr PrimitiveCode Code = C;
    static MemberType Member() { return {TypeTag::PrimitiveType, C, "", false}; }
    static std::string Name() { return N; }
    static bool Game() { return false; }
};

// True for the codes whose whole range fits an int32_t, which takes in the unsigned Byte (up to
// 255) and UInt16 (up to 65,535). UInt32 is left out because 4,294,967,295 would not fit.
inline bool IsSignedIntegerWithin32(PrimitiveCode code) {
    return code == PrimitiveCode::Int32 || code == PrimitiveCode::Int16 || code == PrimitiveCode::SByte ||
           code == PrimitiveCode::Byte || code == PrimitiveCode::UInt16;
}

inline constexpr char Int32Name[] = "System.Int32";
inline constexpr char Int64Name[] = "System.Int64";
inline constexpr char SingleName[] = "System.Single";
inline constexpr char BooleanName[] = "System.Boolean";
inline constexpr char DateTimeName[] = "System.DateTime";

template <>
struct Codec<int32_t> : PrimitiveCodecBase<PrimitiveCode::Int32, Int32Name> {
    static void Write(Writer& w, int32_t v) { w.Int32(v); }
    static bool Bind(Binder&, const Value& v, int32_t& out) {
        // The code is checked before the cast, so the narrowing from the value's wider integer
        // cannot lose bits. An Int64 is refused even when its number is small.
        if (v.kind != Value::Kind::Primitive || !IsSignedIntegerWithin32(v.code)) return false;
        out = static_cast<int32_t>(v.integer);
        return true;
    }
};

template <>
struct Codec<int64_t> : PrimitiveCodecBase<PrimitiveCode::Int64, Int64Name> {
    static void Write(Writer& w, int64_t v) { w.Int64(v); }
    static bool Bind(Binder&, const Value& v, int64_t& out) {
        if (v.kind != Value::Kind::Primitive) return false;
        // Every integer up to 32 bits widens without loss, so UInt32 is accepted here although the
        // int32_t codec refuses it.
        if (!IsSignedIntegerWithin32(v.code) && v.code != PrimitiveCode::Int64 && v.code != PrimitiveCode::UInt32)
            return false;
        out = v.integer;
        return true;
    }
};

template <>
struct Codec<float> : PrimitiveCodecBase<PrimitiveCode::Single, SingleName> {
    static void Write(Writer& w, float v) { w.Single(v); }
    static bool Bind(Binder&, const Value& v, float& out) {
        if (v.kind != Value::Kind::Primitive) return false;
        if (v.code == PrimitiveCode::Single) {
            out = static_cast<float>(v.real);
        } else if (IsSignedIntegerWithin32(v.code) || v.code == PrimitiveCode::Int64) {
            // Integers are accepted for a float member, but large ones round: a float has 24
            // significant bits, so 16,777,217 becomes 16,777,216.
            out = static_cast<float>(v.integer);
        } else {
            return false;
        }
        return true;
    }
};

template <>
struct Codec<bool> : PrimitiveCodecBase<PrimitiveCode::Boolean, BooleanName> {
    static void Write(Writer& w, bool v) { w.Boolean(v); }
    static bool Bind(Binder&, const Value& v, bool& out) {
        if (v.kind != Value::Kind::Primitive || v.code != PrimitiveCode::Boolean) return false;
        out = v.boolean;
        return true;
    }
};

template <>
struct Codec<DateTime> : PrimitiveCodecBase<PrimitiveCode::DateTime, DateTimeName> {
    static void Write(Writer& w, const DateTime& v) { w.Int64(v.ToStored()); }
    static bool Bind(Binder& binder, const Value& v, DateTime& out) {
        if (v.kind != Value::Kind::Primitive || v.code != PrimitiveCode::DateTime) return false;
        // The same 64 bits mean different ticks for a local time in the two forms, so the choice
        // is made once for the whole stream and not per value. Write knows only the ToStored form.
        if (binder.Stream().universalLocalDates) return DateTime::FromBinary(v.integer, out);
        return DateTime::FromStored(v.integer, out);
    }
};

// Runs `bind` on the object a value refers to, between entering and leaving it.
template <class F>
bool WithNode(Binder& binder, const Value& value, bool& isNull, F&& bind) {
    // There are three outcomes. A null value returns true with isNull set and never runs bind, a
    // value that is no reference returns false, and otherwise the result of bind is returned.
    // Callers must therefore look at isNull before they use what bind was to fill.
    bool fits = true;
    const Node* node = binder.Enter(value, fits);
    isNull = !node && fits;
    if (!node) return fits;
    bool result = bind(*node);
    // Runs when bind returned false too; otherwise the object would stay marked as open and a
    // later reference to it would be taken for a cycle.
    binder.Leave(*node);
    return result;
}

template <>
struct Codec<String> {
    static constexpr bool Primitive = false;
    static MemberType Member() { return {TypeTag::String}; }
    static std::string Name() { return "System.String"; }
    static bool Game() { return false; }
    static bool Nullable() { return true; }
    static void Write(Writer& w, const String& v) {
        if (v) {
            w.StringRecord(*v);
        } else {
            w.Record(RecordKind::NullValue);
        }
    }
    static bool Bind(Binder& binder, const Value& v, String& out) {
        bool isNull = false;
        std::string text;
        bool fits = WithNode(binder, v, isNull, [&](const Node& node) {
            if (node.kind != Node::Kind::String) return false;
            // Charged on each visit and before the copy: a string of 1 MiB may be referred to 32
            // times, and the 33rd reference goes over the limit and throws.
            binder.ChargeText(node.text.size());
            text = node.text;
            return true;
        });
        if (!fits) return false;
        out = isNull ? String() : String(std::move(text));
        return true;
    }
};

// Map keys are never none: a string key is stored as a string record.
template <>
struct Codec<std::string> {
    static constexpr bool Primitive = false;
    static MemberType Member() { return {TypeTag::String}; }
    static std::string Name() { return "System.String"; }
    static bool Game() { return false; }
    static void Write(Writer& w, const std::string& v) { w.StringRecord(v); }
    static bool Bind(Binder& binder, const Value& v, std::string& out) {
        String text;
        // A null value binds well as a String but comes out as none, which a plain std::string
        // cannot express, so it counts as not fitting.
        if (!Codec<String>::Bind(binder, v, text) || !text) return false;
        out = std::move(*text);
        return true;
    }
};

// An enumeration value: a record of the enumeration class with the one member "value__".
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static constexpr bool Primitive = false;
    static std::string Name() { return SavedEnumName<E>::value; }
    static bool Game() { return true; }
    static MemberType Member() {
        // Called for its effect: the first call adds the type to the registry, so describing a
        // record also registers the enumerations it holds.
        Entry();
        return {TypeTag::GenericType, PrimitiveCode::None, Name(), true};
    }
    // Shape is the layout that Write announces, while Entry is what Bind compares an incoming
    // object with. The two name the same members and must be changed together, and Write must send
    // its values in the order listed here.
    static const ClassLayout& Shape() {
        static const ClassLayout shape{Name(), true, {"value__"}, {Codec<int32_t>::Member()}};
        return shape;
    }
    static const TypeEntry* Entry() {
        static const TypeEntry* entry =
            TypeRegistry::Add({Name(), TypeEntry::Kind::Enumeration, true, {{"value__", Codec<int32_t>::Member()}}});
        return entry;
    }
    static void Write(Writer& w, E v) {
        w.BeginClass(Shape());
        w.Int32(static_cast<int32_t>(v));
    }
    static bool Bind(Binder& binder, const Value& v, E& out) {
        // A bare number is accepted besides the usual record, under the same integer codes as an
        // int32_t member.
        if (v.kind == Value::Kind::Primitive) {
            int32_t number = 0;
            if (!Codec<int32_t>::Bind(binder, v, number)) return false;
            out = static_cast<E>(number);
            return true;
        }
        bool isNull = false;
        // WithNode reports a null as fitting, but an enumeration has no none, so the isNull test
        // at the end turns that case into a failure.
        return WithNode(binder, v, isNull,
                        [&](const Node& node) {
                            if (binder.EntryOf(node) != Entry() || node.values.size() != 1) return false;
                            int32_t number = 0;
                            if (!Codec<int32_t>::Bind(binder, node.values[0], number)) return false;
                            out = static_cast<E>(number);
                            return true;
                        }) &&
               !isNull;
    }
};

template <class R>
struct Codec<Box<R>> {
    static constexpr bool Primitive = false;
    static std::string Name() { return R::SavedName; }
    static bool Game() { return true; }
    // Gives the name without asking for DescriptionOf<R>. Member runs while a description is being
    // built, and a record that holds a box of its own type would otherwise re-enter the
    // initialiser of the same static, which is undefined behaviour.
    static MemberType Member() { return {TypeTag::GenericType, PrimitiveCode::None, Name(), true}; }
    static void Write(Writer& w, const Box<R>& v) {
        if (v) {
            WriteRecord(w, DescriptionOf<R>(), v.get());
        } else {
            w.Record(RecordKind::NullValue);
        }
    }
    static bool Bind(Binder& binder, const Value& v, Box<R>& out) {
        bool isNull = false;
        Box<R> made;
        bool fits = WithNode(binder, v, isNull, [&](const Node& node) {
            const RecordDescription& description = DescriptionOf<R>();
            // Entries are compared by address, so a record of another type does not fit even if
            // its members have the same names.
            if (binder.EntryOf(node) != description.entry) return false;
            // The record starts from its Blank constructor and not from the default one that
            // DescriptionOf uses, then BindRecord fills it in place.
            made = Box<R>(R(Blank{}));
            BindRecord(binder, description, node, made.get());
            return true;
        });
        // For a null value made is still empty, so the member becomes none. When the value does
        // not fit, the member is not touched.
        if (fits) out = std::move(made);
        return fits;
    }
};

// The member type of an array of T, and how one is written and read.
template <class T>
MemberType ArrayMember() {
    // The array's tag follows the element: int32_t gives a primitive array with its code, String a
    // string array, a game type its name with "[]" under GenericType, and a core type such as
    // List<int32_t> the same under RuntimeType.
    if constexpr (Codec<T>::Primitive) {
        return {TypeTag::ArrayOfPrimitiveType, Codec<T>::Code, "", false};
    } else if constexpr (std::is_same_v<T, String> || std::is_same_v<T, std::string>) {
        return {TypeTag::ArrayOfString};
    } else {
        Codec<T>::Member();  // registers the element type
        if (Codec<T>::Game()) return {TypeTag::GenericType, PrimitiveCode::None, Codec<T>::Name() + "[]", true};
        return {TypeTag::RuntimeType, PrimitiveCode::None, Codec<T>::Name() + "[]", false};
    }
}

template <class T>
bool IsNone(const T& element) {
    // Tells WriteArrayRecord which elements can be folded into a run of nulls. An optional
    // dictionary or set has no get(), so it reports false here and its own Write puts out a null
    // record when it is empty.
    if constexpr (std::is_same_v<T, String>) {
        return !element;
    } else if constexpr (requires { element.get(); }) {
        return !element;
    } else {
        return false;
    }
}

// Writes the array record itself, under the id its member's reference gave it.
template <class T, class Elements>
void WriteArrayRecord(Writer& w, int32_t id, const Elements& elements) {
    auto count = static_cast<int32_t>(elements.size());
    if constexpr (Codec<T>::Primitive) {
        w.Record(RecordKind::ArrayOfPrimitiveType);
        w.Int32(id);
        w.Int32(count);
        w.Byte(static_cast<uint8_t>(Codec<T>::Code));
        for (const auto& element : elements) Codec<T>::Write(w, element);
        return;
    } else {
        if constexpr (std::is_same_v<T, String> || std::is_same_v<T, std::string>) {
            w.Record(RecordKind::ArrayOfString);
            w.Int32(id);
            w.Int32(count);
        } else {
            MemberType element = Codec<T>::Member();
            // Has to come before the array record is begun, since the id, rank, count and element
            // type must follow that record's kind without a break.
            if (element.gameLibrary) w.GameLibrary();
            w.Record(RecordKind::GenericArray);
            w.Int32(id);
            w.Byte(0);   // single-dimensional
            w.Int32(1);  // rank
            w.Int32(count);
            w.Byte(static_cast<uint8_t>(element.tag));
            w.AdditionalInfo(element);
        }
        // Neighbouring nones are gathered and written as one run just before the next real
        // element: A, none, none, B becomes A, Nulls(2), B. The count has to go back to zero after
        // each run, or the next element would repeat it.
        int32_t nulls = 0;
        for (const auto& item : elements) {
            if (IsNone(item)) {
                ++nulls;
                continue;
            }
            if (nulls) w.Nulls(nulls);
            nulls = 0;
            Codec<T>::Write(w, item);
        }
        // A run that reaches the end has no element after it to flush it; without this the array
        // would hold fewer elements than its count says.
        if (nulls) w.Nulls(nulls);
    }
}

// An array member: a reference here, the array after the object being written. A view made for the write (the keys
// of a dictionary) is kept by copy; elements that live in the profile, by address.
template <class T, class Elements>
void WriteArray(Writer& w, const Elements& elements) {
    // The Keys and Values views are temporaries that are gone when the deferred write runs, so the
    // closure takes its own copy. That copy still refers to the dictionary, and the other branch
    // keeps a bare address, so the elements must neither move nor change until the writer has run
    // the closure. A list sends its "_size" at once and the array's count only then, and the two
    // have to agree.
    if constexpr (std::is_trivially_copyable_v<Elements>) {
        w.Later([elements](Writer& later, int32_t id) { WriteArrayRecord<T>(later, id, elements); });
    } else {
        const Elements* kept = &elements;
        w.Later([kept](Writer& later, int32_t id) { WriteArrayRecord<T>(later, id, *kept); });
    }
}

// Reads the first count elements. The node's kind is only roughly checked; whether each element
// suits T is left to its codec, so a packed array of Int32 also fills a vector of int64_t. One
// element that does not fit fails the whole array and may leave out half filled, which is why
// callers pass a local.
template <class T>
bool BindArray(Binder& binder, const Node& node, std::size_t count, std::vector<T>& out) {
    if constexpr (Codec<T>::Primitive) {
        if (node.kind != Node::Kind::PrimitiveArray) return false;
    } else {
        bool oneDimension = node.kind != Node::Kind::GenericArray || node.lengths.size() == 1;
        if (node.kind == Node::Kind::PrimitiveArray || node.kind == Node::Kind::String ||
            node.kind == Node::Kind::Class || !oneDimension)
            return false;
    }
    // Keeps the loop within the node's values and bounds the reserve by what was actually read
    // from the stream.
    if (count > node.values.size()) return false;
    out.clear();
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        T element{};
        if (!Codec<T>::Bind(binder, node.values[i], element)) return false;
        out.push_back(std::move(element));
    }
    return true;
}

template <class T>
struct Codec<Array<T>> {
    static constexpr bool Primitive = false;
    static MemberType Member() { return ArrayMember<T>(); }
    static void Write(Writer& w, const Array<T>& v) {
        if (v) {
            WriteArray<T>(w, *v);
        } else {
            w.Record(RecordKind::NullValue);
        }
    }
    static bool Bind(Binder& binder, const Value& v, Array<T>& out) {
        bool isNull = false;
        ArrayOf<T> made;
        // An array has no size of its own besides its length, so all the node's values are taken,
        // unlike a list, whose "_size" may be smaller.
        bool fits = WithNode(binder, v, isNull,
                             [&](const Node& node) { return BindArray<T>(binder, node, node.values.size(), made); });
        if (!fits) return false;
        out = isNull ? Array<T>() : Array<T>(std::move(made));
        return true;
    }
};

// The platform list: "_items" (the element array), "_size" and "_version".
template <class T>
struct Codec<List<T>> {
    static constexpr bool Primitive = false;
    static std::string Name() { return "System.Collections.Generic.List`1[[" + QualifiedName<T>() + "]]"; }
    static bool Game() { return false; }
    static MemberType Member() {
        Entry();
        return {TypeTag::RuntimeType, PrimitiveCode::None, Name(), false};
    }
    static const ClassLayout& Shape() {
        static const ClassLayout shape{Name(),
                                       false,
                                       {"_items", "_size", "_version"},
                                       {ArrayMember<T>(), Codec<int32_t>::Member(), Codec<int32_t>::Member()}};
        return shape;
    }
    static const TypeEntry* Entry() {
        // The registry gets the canonical form of the name while Shape keeps the full one, so a
        // change to Name reaches both.
        static const TypeEntry* entry = TypeRegistry::Add({TypeRegistry::Canonical(Name()),
                                                           TypeEntry::Kind::List,
                                                           false,
                                                           {{"_items", ArrayMember<T>()},
                                                            {"_size", Codec<int32_t>::Member()},
                                                            {"_version", Codec<int32_t>::Member()}}});
        return entry;
    }
    template <class Elements>
    static void WriteElements(Writer& w, const Elements& elements) {
        // The order after BeginClass is that of Shape: the reference to the array, then the size,
        // then the counter. The array's own contents follow later through WriteArray.
        w.BeginClass(Shape());
        WriteArray<T>(w, elements);
        w.Int32(static_cast<int32_t>(elements.size()));
        w.Int32(static_cast<int32_t>(elements.size()));  // the change counter only has to be some number
    }
    static void Write(Writer& w, const List<T>& v) {
        if (v) {
            WriteElements(w, *v);
        } else {
            w.Record(RecordKind::NullValue);
        }
    }
    static bool Bind(Binder& binder, const Value& v, List<T>& out) {
        bool isNull = false;
        std::vector<T> made;
        bool fits = WithNode(binder, v, isNull, [&](const Node& node) {
            // Has to come first: EntryOf gives none for a node without a shape, and the loop below
            // reads the member names through that shape.
            if (binder.EntryOf(node) != Entry()) return false;
            const Value* items = nullptr;
            // The value -1 stands for a size not found yet, so a list without "_size" fails the
            // test after the loop just as a negative size does. Members are found by name, so
            // their order is free, and "_version" is not looked at.
            int32_t size = -1;
            for (std::size_t i = 0; i < node.values.size(); ++i) {
                const std::string& member = node.shape->memberNames[i];
                if (member == "_items") items = &node.values[i];
                if (member == "_size" && !Codec<int32_t>::Bind(binder, node.values[i], size)) return false;
            }
            if (!items || size < 0) return false;
            bool itemsNull = false;
            // The size may be below the array's length: with 4 elements and a size of 3, the
            // fourth is dropped. A size above it, such as 5 of 4, throws Damage and ends the read
            // instead of merely not fitting. A null array passes only for a size of 0.
            return WithNode(binder, *items, itemsNull,
                            [&](const Node& array) {
                                if (static_cast<std::size_t>(size) > array.values.size())
                                    throw Damage(
                                        fmt::format("A list counts {} of its {} elements", size, array.values.size()));
                                return BindArray<T>(binder, array, static_cast<std::size_t>(size), made);
                            }) &&
                   (!itemsNull || size == 0);
        });
        if (!fits) return false;
        out = isNull ? List<T>() : List<T>(std::move(made));
        return true;
    }
};

// The member value stored under a name in a bag-built object, or none.
inline const Value* BagMember(const Node& node, const char* name) {
    // Needs a node with a shape, which callers ensure by comparing its entry first. A linear
    // search is enough for objects of one or two members.
    for (std::size_t i = 0; i < node.values.size(); ++i) {
        if (node.shape->memberNames[i] == name) return &node.values[i];
    }
    return nullptr;
}

template <class K, class V>
struct Codec<std::optional<SerializableDictionary<K, V>>> {
    using Dictionary = SerializableDictionary<K, V>;
    static constexpr bool Primitive = false;
    static std::string Name() {
        return "Utils.SerializableDictionary`2[[" + QualifiedName<K>() + "],[" + QualifiedName<V>() + "]]";
    }
    static bool Game() { return true; }
    static MemberType Member() {
        Entry();
        return {TypeTag::GenericType, PrimitiveCode::None, Name(), true};
    }
    static const ClassLayout& Shape() {
        static const ClassLayout shape{
            Name(), true, {"keys", "values"}, {Codec<List<K>>::Member(), Codec<List<V>>::Member()}};
        return shape;
    }
    static const TypeEntry* Entry() {
        static const TypeEntry* entry =
            TypeRegistry::Add({TypeRegistry::Canonical(Name()),
                               TypeEntry::Kind::Dictionary,
                               true,
                               {{"keys", Codec<List<K>>::Member()}, {"values", Codec<List<V>>::Member()}}});
        return entry;
    }
    // Presents the keys as a sequence that WriteArray can walk without copying them. The iterator
    // is a plain pointer to entries, so it relies on the dictionary storing them side by side.
    // Values walks the same entries in the same order, which is what pairs key i with value i in
    // the two lists.
    struct Keys {
        const Dictionary& d;
        std::size_t size() const { return d.Count(); }
        struct It {
            typename Dictionary::Entry const* p;
            const K& operator*() const { return p->first; }
            It& operator++() { return ++p, *this; }
            bool operator!=(const It& o) const { return p != o.p; }
        };
        // An empty dictionary has no first entry to take the address of, so begin and end are both
        // null and the loop ends at once.
        It begin() const { return {d.Count() ? &*d.begin() : nullptr}; }
        It end() const { return {d.Count() ? &*d.begin() + d.Count() : nullptr}; }
    };
    struct Values {
        const Dictionary& d;
        std::size_t size() const { return d.Count(); }
        struct It {
            typename Dictionary::Entry const* p;
            const V& operator*() const { return p->second; }
            It& operator++() { return ++p, *this; }
            bool operator!=(const It& o) const { return p != o.p; }
        };
        It begin() const { return {d.Count() ? &*d.begin() : nullptr}; }
        It end() const { return {d.Count() ? &*d.begin() + d.Count() : nullptr}; }
    };
    static void Write(Writer& w, const std::optional<Dictionary>& v) {
        if (!v) {
            w.Record(RecordKind::NullValue);
            return;
        }
        w.BeginClass(Shape());
        Codec<List<K>>::WriteElements(w, Keys{*v});
        Codec<List<V>>::WriteElements(w, Values{*v});
    }
    static bool Bind(Binder& binder, const Value& v, std::optional<Dictionary>& out) {
        bool isNull = false;
        Dictionary made;
        bool fits = WithNode(binder, v, isNull, [&](const Node& node) {
            if (binder.EntryOf(node) != Entry()) return false;
            // The object fits once its type is right, even if Rebuild stops early: the member then
            // gets the entries made so far, and the binder's cut flag records the loss.
            Rebuild(binder, node, made);
            return true;
        });
        if (!fits) return false;
        out = isNull ? std::optional<Dictionary>() : std::optional<Dictionary>(std::move(made));
        return true;
    }
    // What the dictionary's reading constructor does: an error leaves it as far as it got.
    static void Rebuild(Binder& binder, const Node& node, Dictionary& made) {
        const Value* keysValue = BagMember(node, "keys");
        const Value* valuesValue = BagMember(node, "values");
        List<K> keys;
        List<V> values;
        if (!keysValue || !valuesValue) return binder.Cut("A saved dictionary lacks its keys or values");
        // One unsuitable element is enough to get here, since it fails its whole list. A null
        // string key does so, for example, and the dictionary stays empty.
        if (!Codec<List<K>>::Bind(binder, *keysValue, keys) || !Codec<List<V>>::Bind(binder, *valuesValue, values) ||
            !keys || !values)
            return binder.Cut("A saved dictionary's keys or values are not lists of its types");
        // Compared before anything is added, so 3 keys with 2 values give an empty dictionary and
        // not two pairs.
        if (keys->size() != values->size())
            return binder.Cut(
                fmt::format("Found {} keys and {} values in deserialized dictinoary", keys->size(), values->size()));
        made.Reserve(keys->size());
        for (std::size_t i = 0; i < keys->size(); ++i) {
            // A repeated key stops the loop: keys 1, 2, 1, 3 leave the entries for 1 and 2, and
            // the 3 is never reached. The values may be moved from because the list is a local
            // that was built just above.
            if (!made.Add((*keys)[i], std::move((*values)[i])))
                return binder.Cut("An item with the same key has already been added");
        }
    }
};

template <class T>
struct Codec<std::optional<SerializableSet<T>>> {
    using Set = SerializableSet<T>;
    static constexpr bool Primitive = false;
    static std::string Name() { return "Utils.SerializableSet`1[[" + QualifiedName<T>() + "]]"; }
    static bool Game() { return true; }
    static MemberType Member() {
        Entry();
        return {TypeTag::GenericType, PrimitiveCode::None, Name(), true};
    }
    static const ClassLayout& Shape() {
        static const ClassLayout shape{Name(), true, {"setaslist"}, {Codec<List<T>>::Member()}};
        return shape;
    }
    static const TypeEntry* Entry() {
        static const TypeEntry* entry = TypeRegistry::Add(
            {TypeRegistry::Canonical(Name()), TypeEntry::Kind::Set, true, {{"setaslist", Codec<List<T>>::Member()}}});
        return entry;
    }
    static void Write(Writer& w, const std::optional<Set>& v) {
        if (!v) {
            w.Record(RecordKind::NullValue);
            return;
        }
        w.BeginClass(Shape());
        Codec<List<T>>::WriteElements(w, v->Elements());
    }
    static bool Bind(Binder& binder, const Value& v, std::optional<Set>& out) {
        bool isNull = false;
        Set made;
        bool fits = WithNode(binder, v, isNull, [&](const Node& node) {
            if (binder.EntryOf(node) != Entry()) return false;
            const Value* list = BagMember(node, "setaslist");
            List<T> elements;
            // A missing, unsuitable or null list leaves the set empty but present, and only a null
            // set becomes none. Repeated elements cause no cut here, unlike repeated dictionary
            // keys.
            if (!list || !Codec<List<T>>::Bind(binder, *list, elements) || !elements) {
                binder.Cut("A saved set lacks its list of elements");
            } else {
                made.UnionWith(*elements);
            }
            return true;
        });
        if (!fits) return false;
        out = isNull ? std::optional<Set>() : std::optional<Set>(std::move(made));
        return true;
    }
};

/// A stored callback of a legacy record. The game never stores one; one read from a file is kept only when every
/// method it names is in the fixed table of bindable callbacks, and is none otherwise.
template <>
struct Codec<std::optional<StoredCallback>> {
    static constexpr bool Primitive = false;
    static MemberType Member();
    static void Write(Writer& w, const std::optional<StoredCallback>& v);
    static bool Bind(Binder& binder, const Value& v, std::optional<StoredCallback>& out);
};

}  // namespace kelto::savefile

namespace kelto {

namespace savefile {
// The plain fields as a person reads them, for tools that look into a profile.
template <class F>
std::optional<std::string> ShowField(const F& value) {
    // Nothing is returned for types without a one-line form, such as lists and boxed records. A
    // String that is none shows the same as the text "null", and a date shows its ticks without
    // its kind.
    if constexpr (std::is_same_v<F, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<F>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_same_v<F, String>) {
        return value ? *value : "null";
    } else if constexpr (std::is_same_v<F, DateTime>) {
        return std::to_string(value.ticks);
    } else {
        return std::nullopt;
    }
}
}  // namespace savefile

// Turns a typed member pointer into closures over an untyped record, so that one description type
// serves every record. The void pointer given to them must really point to an R, because the casts
// check nothing. Fields are kept in the order of the calls in Describe.
template <class R>
template <class F>
RecordType<R>& RecordType<R>::Field(const char* name, F R::*member) {
    using Codec = savefile::Codec<F>;
    RecordField field;
    field.name = name;
    // Besides giving the type, this registers the enumerations and collections that the member
    // uses.
    field.type = Codec::Member();
    field.write = [member](savefile::Writer& w, const void* record) {
        Codec::Write(w, static_cast<const R*>(record)->*member);
    };
    field.bind = [member](savefile::Binder& binder, const savefile::Value& value, void* record) {
        return Codec::Bind(binder, value, static_cast<R*>(record)->*member);
    };
    // Takes its own copy of the type, because field is moved into the description at the end and
    // the closure outlives it.
    field.import = [member, type = field.type](const ImportedValue& value, void* record) {
        return ImportCodec<F>::Import(value, static_cast<R*>(record)->*member, type);
    };
    field.show = [member](const void* record) { return savefile::ShowField(static_cast<const R*>(record)->*member); };
    field.list = [member](savefile::Listing& out, const std::string& path, const void* record) {
        savefile::ListField(out, path, static_cast<const R*>(record)->*member);
    };
    _description.fields.push_back(std::move(field));
    return *this;
}

template <class R>
const RecordDescription& DescriptionOf() {
    // Built once, on the first call, and shared from then on. Describe must not ask for
    // DescriptionOf of the same record, since the static is still being initialised while it runs.
    static const RecordDescription description = [] {
        RecordType<R> type;
        type._description.name = R::SavedName;
        // The cast to void keeps the deleter that make_shared chose, so the record is still
        // destroyed as an R.
        type._description.construct = [] { return std::static_pointer_cast<void>(std::make_shared<R>()); };
        R::Describe(type);
        // Comes after Describe because it works on the whole description, and a field added later
        // would be missed.
        savefile::CompleteDescription(type._description);
        return std::move(type._description);
    }();
    return description;
}

}  // namespace kelto
