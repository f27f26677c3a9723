#pragma once
// Every value of a saved record tree as lines of "path = value", in the order the fields are saved, so that a
// profile can be compared with what another program reads from or writes into the same file. Included by the record
// sources only, through codecs.h.
#include <fmt/core.h>

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "save/box.h"
#include "save/date_time.h"
#include "save/saved_types.h"
#include "save/serializable_dictionary.h"
#include "save/serializable_set.h"

namespace kelto {
struct RecordDescription;
template <class R>
const RecordDescription& DescriptionOf();
}  // namespace kelto

namespace kelto::savefile {

/// Integers in decimal, reals by their bits ("f:3f800000"), dates as ticks and kind ("d:636000000000000000:2"),
/// texts quoted with backslash, quote and the bytes below 0x20 escaped; a record gives its stored name and then its
/// fields, a list its count and then its elements, a dictionary its count and then its pairs.
struct Listing {
    std::string text;
    void Line(std::string_view path, std::string_view value) {
        text.append(path).append(" = ").append(value).push_back('\n');
    }
};

void ListRecord(Listing& out, const std::string& path, const RecordDescription& description, const void* record);

inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out.push_back(c);
        }
    }
    return out + "\"";
}

inline void ListValue(Listing& out, const std::string& path, int32_t v) {
    out.Line(path, std::to_string(v));
}
inline void ListValue(Listing& out, const std::string& path, int64_t v) {
    out.Line(path, std::to_string(v));
}
inline void ListValue(Listing& out, const std::string& path, bool v) {
    out.Line(path, v ? "true" : "false");
}
inline void ListValue(Listing& out, const std::string& path, float v) {
    out.Line(path, fmt::format("f:{:08x}", std::bit_cast<uint32_t>(v)));
}
inline void ListValue(Listing& out, const std::string& path, const DateTime& v) {
    out.Line(path, fmt::format("d:{}:{}", v.ticks, static_cast<int>(v.kind)));
}
inline void ListValue(Listing& out, const std::string& path, const std::string& v) {
    out.Line(path, Quoted(v));
}
inline void ListValue(Listing& out, const std::string& path, const String& v) {
    out.Line(path, v ? Quoted(*v) : "null");
}
inline void ListValue(Listing& out, const std::string& path, const std::optional<StoredCallback>& v) {
    out.Line(path, v ? "callback" : "null");
}

inline void ListValue(Listing& out, const std::string& path, const std::optional<int32_t>& v) {
    if (!v) return out.Line(path, "null");
    ListValue(out, path, *v);
}

template <class E>
requires std::is_enum_v<E>
void ListValue(Listing& out, const std::string& path, E v) {
    out.Line(path, std::to_string(static_cast<int32_t>(v)));
}

template <class R>
void ListValue(Listing& out, const std::string& path, const Box<R>& v) {
    if (!v) return out.Line(path, "null");
    out.Line(path, R::SavedName);
    ListRecord(out, path, DescriptionOf<R>(), v.get());
}

template <class Elements>
void ListElements(Listing& out, const std::string& path, const Elements& elements) {
    out.Line(path, fmt::format("[{}]", elements.size()));
    std::size_t i = 0;
    for (const auto& element : elements) ListValue(out, fmt::format("{}[{}]", path, i++), element);
}

template <class T>
void ListValue(Listing& out, const std::string& path, const std::optional<std::vector<T>>& v) {
    if (!v) return out.Line(path, "null");
    ListElements(out, path, *v);
}

template <class T>
void ListValue(Listing& out, const std::string& path, const std::optional<ArrayOf<T>>& v) {
    if (!v) return out.Line(path, "null");
    ListElements(out, path, *v);
}

template <class T>
void ListValue(Listing& out, const std::string& path, const std::optional<SerializableSet<T>>& v) {
    if (!v) return out.Line(path, "null");
    ListElements(out, path, v->Elements());
}

template <class K, class V>
void ListValue(Listing& out, const std::string& path, const std::optional<SerializableDictionary<K, V>>& v) {
    if (!v) return out.Line(path, "null");
    out.Line(path, fmt::format("{{{}}}", v->Count()));
    std::size_t i = 0;
    for (const auto& [key, value] : *v) {
        ListValue(out, fmt::format("{}[{}].key", path, i), key);
        ListValue(out, fmt::format("{}[{}].value", path, i), value);
        ++i;
    }
}

}  // namespace kelto::savefile

namespace kelto::savefile {
// One field's lines; found here, after every overload above, or beside the field's type.
template <class F>
void ListField(Listing& out, const std::string& path, const F& value) {
    ListValue(out, path, value);
}
}  // namespace kelto::savefile
