#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "save/format/graph.h"

namespace kelto::savefile {

/// The flags of a remote call or return.
namespace MethodFlags {
inline constexpr int32_t NoArguments = 1;
inline constexpr int32_t PrimitiveArguments = 2;
inline constexpr int32_t ArgumentsInSimpleArray = 4;
inline constexpr int32_t ArgumentsInMultiArray = 8;
inline constexpr int32_t ExcludeLogicalCallContext = 16;
inline constexpr int32_t IncludesLogicalCallContext = 64;
inline constexpr int32_t IncludesSignature = 128;
inline constexpr int32_t NeedsInfoArrayMask = 204;
}  // namespace MethodFlags

namespace ReturnTypeTag {
inline constexpr uint8_t Null = 2;
inline constexpr uint8_t PrimitiveType = 8;
inline constexpr uint8_t ObjectType = 16;
inline constexpr uint8_t Exception = 32;
}  // namespace ReturnTypeTag

/// A remote call or its return, as a stream may hold one in place of an object graph. Values that are not
/// primitive refer to objects of `info`, the embedded graph of extra information.
struct RemoteMessage {
    bool isCall = true;
    int32_t flags = 0;
    uint8_t returnTag = 0;
    std::string methodName;  // calls only
    std::string typeName;
    std::vector<Value> arguments;  // the call's arguments or the return's out-arguments
    std::optional<Value> returnValue;
    std::optional<Value> signature;
    std::optional<Value> callContext;
    std::optional<Value> exception;
    std::optional<Value> extraProperties;
    Graph info;  // empty when the message carries none
};

}  // namespace kelto::savefile
