#pragma once
#include <string>

#include "engine/scene/ref.h"

namespace kelto {

template <class T>
class Type;
class SceneObject;

/// A call that content wires to an event: an operation of a component on an object, with its argument as text.
struct OperationCall {
    Ref<SceneObject> target;
    std::string component;
    std::string operation;
    std::string argument;

    static void Describe(Type<OperationCall>& type);
    /// False, after a fault, when the target is gone or has no such operation.
    bool Invoke() const;
};

}  // namespace kelto
