#pragma once
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace kelto {

class SceneObject;
class ReadContext;
class CopyContext;
struct ContentNode;

/// An operation that content wires to a button or toggle: `{target: Path/To/Object, call: Operation, argument: x}`.
struct UiCall {
    static void Describe(Type<UiCall>& type);

    Ref<SceneObject> target;
    std::string call;
    std::string argument;
};

/// Read as a struct, then checked once the tree exists: a call that its target does not list is an error of the
/// content, with its file and line.
template <>
struct FieldCodec<UiCall> {
    static void Read(UiCall& v, const ContentNode& n, ReadContext& context);
    static void Copy(UiCall& to, const UiCall& from, const CopyContext& context);
    static std::string Show(const UiCall& v);
};

/// Calls each operation on the first component of its target that lists it; a missing target or operation is a
/// fault of the content.
void InvokeCalls(const std::vector<UiCall>& calls, const std::string& from);

}  // namespace kelto
