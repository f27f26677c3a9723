#pragma once
#include <cstdint>
#include <string>

namespace kelto::savefile {

/// The record type byte that opens every record of a save stream.
enum class RecordKind : uint8_t {
    Header = 0,
    RefTypeObject = 1,         // a class record that reuses an earlier record's description
    UntypedRuntimeObject = 2,  // a system class, members without types
    UntypedExternalObject = 3,
    RuntimeObject = 4,  // a system class, members with types
    ExternalObject = 5,
    String = 6,
    GenericArray = 7,
    BoxedPrimitiveTypeValue = 8,
    ObjectReference = 9,
    NullValue = 10,
    End = 11,
    Assembly = 12,
    ArrayFiller8b = 13,
    ArrayFiller32b = 14,
    ArrayOfPrimitiveType = 15,
    ArrayOfObject = 16,
    ArrayOfString = 17,
    MethodCall = 21,
    MethodResponse = 22,
};

/// How a member's type is given in a class description.
enum class TypeTag : uint8_t {
    PrimitiveType = 0,
    String = 1,
    ObjectType = 2,
    RuntimeType = 3,  // a system class, by name
    GenericType = 4,  // a class of a named library, by name and library id
    ArrayOfObject = 5,
    ArrayOfString = 6,
    ArrayOfPrimitiveType = 7,
};

enum class PrimitiveCode : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// A member's declared type as a class description gives it.
struct MemberType {
    TypeTag tag = TypeTag::ObjectType;
    PrimitiveCode code = PrimitiveCode::None;  // for PrimitiveType and ArrayOfPrimitiveType
    std::string className;                     // for RuntimeType and GenericType
    bool gameLibrary = false;                  // GenericType: the game's own library

    bool operator==(const MemberType&) const = default;
};

/// The library that the game's own records resolve through. Its name holds none of the words by which the
/// reader recognises element types in list names.
inline constexpr const char* GameLibraryName = "Kelto, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";
/// The platform's core library, by the full name its serializer gives element types in list and collection names.
inline constexpr const char* CoreLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

bool IsValidPrimitive(PrimitiveCode code);

}  // namespace kelto::savefile
