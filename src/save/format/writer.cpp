/*
 * Builds the save stream in a memory buffer, handing out object ids from one counter as records
 * are opened. The constructor writes the header, the caller then writes the root record, and
 * Finish adds the postponed records and the end mark. Bytes is complete only after Finish.
 */
#include "save/format/writer.h"

#include <bit>
#include <cstring>

namespace kelto::savefile {

static_assert(std::endian::native == std::endian::little, "the save writer copies numbers as they lie in memory");

Writer::Writer() {
    _bytes.reserve(64 * 1024);
    Record(RecordKind::Header);
    Int32(1);   // root id
    Int32(-1);  // no headers
    Int32(1);   // major version
    Int32(0);   // minor version
}

void Writer::Finish() {
    // A postponed record may call Later itself and lengthen the queue, so the loop runs until it
    // is empty, first in, first out.
    while (!_later.empty()) {
        auto [id, write] = std::move(_later.front());
        _later.pop_front();
        write(*this, id);
    }
    Record(RecordKind::End);
}

void Writer::Later(std::function<void(Writer&, int32_t)> write) {
    int32_t id = NewId();
    Record(RecordKind::ObjectReference);
    Int32(id);
    _later.emplace_back(id, std::move(write));
}

void Writer::Raw(const void* data, std::size_t size) {
    _bytes.append(static_cast<const char*>(data), size);
}

// Each byte carries seven bits, lowest first, with the high bit set while more follow: length 300
// becomes AC 02. An empty text still writes one zero byte.
void Writer::String(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    do {
        uint8_t group = length & 0x7f;
        length >>= 7;
        Byte(length ? group | 0x80 : group);
    } while (length);
    Raw(text.data(), text.size());
}

int32_t Writer::GameLibrary() {
    // Ids start at 1, so 0 means the library record is not written yet.
    if (_gameLibraryId == 0) {
        _gameLibraryId = NewId();
        Record(RecordKind::Assembly);
        Int32(_gameLibraryId);
        String(GameLibraryName);
    }
    return _gameLibraryId;
}

void Writer::AdditionalInfo(const MemberType& type) {
    switch (type.tag) {
        case TypeTag::PrimitiveType:
        case TypeTag::ArrayOfPrimitiveType: Byte(static_cast<uint8_t>(type.code)); break;
        case TypeTag::RuntimeType: String(type.className); break;
        case TypeTag::GenericType:
            String(type.className);
            // BeginClass has already written the library record by now; writing it here would put
            // it in the middle of the class record.
            Int32(GameLibrary());
            break;
        default: break;
    }
}

// All tags come first, then the extra data: an Int32 and a string member give 00 01, then 08.
void Writer::MemberTypes(const std::vector<MemberType>& types) {
    for (const auto& type : types) Byte(static_cast<uint8_t>(type.tag));
    for (const auto& type : types) AdditionalInfo(type);
}

int32_t Writer::BeginClass(const ClassLayout& shape) {
    // Shapes are told apart by address, so a shape must stay in place while the writer is in use.
    auto found = _described.find(&shape);
    if (found != _described.end()) {
        int32_t id = NewId();
        Record(RecordKind::RefTypeObject);
        Int32(id);
        Int32(found->second);
        return id;
    }
    // The id comes before the library's, so that the first object, the root, has the id the header gives.
    int32_t id = NewId();
    // The library and any library named by a member type come before the record.
    if (shape.gameLibrary) GameLibrary();
    for (const auto& type : shape.memberTypes) {
        if (type.tag == TypeTag::GenericType) GameLibrary();
    }
    Record(shape.gameLibrary ? RecordKind::ExternalObject : RecordKind::RuntimeObject);
    Int32(id);
    String(shape.name);
    Int32(static_cast<int32_t>(shape.memberNames.size()));
    for (const auto& name : shape.memberNames) String(name);
    MemberTypes(shape.memberTypes);
    if (shape.gameLibrary) Int32(GameLibrary());
    _described.emplace(&shape, id);
    return id;
}

void Writer::StringRecord(std::string_view text) {
    Record(RecordKind::String);
    Int32(NewId());
    String(text);
}

// One null takes one byte, up to 255 take two, and longer runs take five.
void Writer::Nulls(int32_t count) {
    if (count == 1) {
        Record(RecordKind::NullValue);
    } else if (count < 256) {
        Record(RecordKind::ArrayFiller8b);
        Byte(static_cast<uint8_t>(count));
    } else {
        Record(RecordKind::ArrayFiller32b);
        Int32(count);
    }
}

}  // namespace kelto::savefile
