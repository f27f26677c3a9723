#include "engine/ui/ui_call.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_STRUCT(UiCall);

void UiCall::Describe(Type<UiCall>& type) {
    type.Field("target", &UiCall::target, Required)
        .Field("call", &UiCall::call, Required)
        .Field("argument", &UiCall::argument);
}

void InvokeCalls(const std::vector<UiCall>& calls, const std::string& from) {
    for (const UiCall& call : calls) {
        SceneObject* target = call.target.Get();
        if (!target) {
            Log::Fault(fmt::format("{}: the target of '{}' is gone", from, call.call));
            continue;
        }
        bool called = false;
        for (const auto& component : target->Components()) {
            if (!component->GetType() || !component->GetType()->FindOperation(call.call)) continue;
            try {
                called = component->Call(call.call, call.argument);
            } catch (const std::exception& error) {
                called = true;
                Log::Fault(fmt::format("{}: '{}' on {}: {}", from, call.call, target->Path(), error.what()));
            }
            if (called) break;
        }
        if (!called) Log::Fault(fmt::format("{}: {} has no operation '{}'", from, target->Path(), call.call));
    }
}

}  // namespace kelto
