#pragma once
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace kelto {

class SceneObject;

/// An operation that content wires to a button or toggle: `{target: Path/To/Object, call: Operation, argument: x}`.
struct UiCall {
    static void Describe(Type<UiCall>& type);

    Ref<SceneObject> target;
    std::string call;
    std::string argument;
};

/// Calls each operation on the first component of its target that lists it; a missing target or operation is a
/// fault of the content.
void InvokeCalls(const std::vector<UiCall>& calls, const std::string& from);

}  // namespace kelto
