/*
 * Carries out a call that content describes as text: it looks through the target's components for
 * the registered type name and runs the named operation with the text argument.
 */
#include "core/events/operation_call.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_STRUCT(OperationCall);

void OperationCall::Describe(Type<OperationCall>& type) {
    type.Field("target", &OperationCall::target, Required)
        .Field("component", &OperationCall::component, Required)
        .Field("operation", &OperationCall::operation, Required)
        .Field("argument", &OperationCall::argument);
}

bool OperationCall::Invoke() const {
    SceneObject* object = target.Get();
    // The search ends at the first Call that returns true; of two components with the same type
    // name, the second gets its turn when the first refuses.
    if (object)
        for (const auto& component : object->Components())
            if (const TypeInfo* type = TypeInfo::Find(typeid(*component)); type && type->Name() == this->component)
                if (component->Call(operation, argument)) return true;
    Log::Fault(fmt::format("no {}.{} to call on {}", component, operation, object ? object->Path() : "a gone object"));
    return false;
}

}  // namespace kelto
