/*
 * Reads calls written in content, each a target object, an operation's name and an argument, and
 * carries them out by name. Names are checked once at load, after references are resolved, and
 * looked up again at each invocation. A call that fails then is logged as a fault, and the calls
 * after it still run.
 */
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

namespace {

const TypeInfo& UiCallType() {
    return *TypeInfo::Find(typeid(UiCall));
}

bool Lists(const SceneObject& target, const std::string& operation) {
    for (const auto& component : target.Components())
        if (component->GetType() && component->GetType()->FindOperation(operation)) return true;
    return false;
}

}  // namespace

void FieldCodec<UiCall>::Read(UiCall& v, const ContentNode& n, ReadContext& context) {
    ReadStruct(UiCallType(), &v, n, context);
    // Runs after the target's own fixup, which was deferred first.
    UiCall* call = &v;
    // The node is copied for the deferred check, but the call is held by address, so it must stay
    // where it is until that check has run.
    const ContentNode node = n;
    context.Defer([call, node] {
        // An unresolved target is passed over here; only a found object without the operation
        // fails. Unlike InvokeCalls, this check counts disabled components too.
        if (SceneObject* target = call->target.Get(); target && !Lists(*target, call->call))
            node.Fail(fmt::format("nothing on '{}' has an operation '{}'", target->Path(), call->call));
    });
}

void FieldCodec<UiCall>::Copy(UiCall& to, const UiCall& from, const CopyContext& context) {
    CopyStruct(UiCallType(), &to, &from, context);
}

std::string FieldCodec<UiCall>::Show(const UiCall& v) {
    return ShowStruct(UiCallType(), &v);
}

void InvokeCalls(const std::vector<UiCall>& calls, const std::string& from) {
    for (const UiCall& call : calls) {
        SceneObject* target = call.target.Get();
        if (!target) {
            Log::Fault(fmt::format("{}: the target of '{}' is gone", from, call.call));
            continue;
        }
        bool called = false;
        // A hidden object takes calls too (a button may show a hidden panel); a disabled component never does.
        for (const auto& component : target->Components()) {
            if (!component->Enabled() || !component->GetType() || !component->GetType()->FindOperation(call.call))
                continue;
            try {
                // The first component that accepts the call ends the search; one that returns
                // false lets the next be tried.
                called = component->Call(call.call, call.argument);
            } catch (const std::exception& error) {
                // A call that threw still counts as made: no other component gets it, and the
                // fault about a missing operation is not logged on top.
                called = true;
                Log::Fault(fmt::format("{}: '{}' on {}: {}", from, call.call, target->Path(), error.what()));
            }
            if (called) break;
        }
        if (!called) Log::Fault(fmt::format("{}: {} has no operation '{}'", from, target->Path(), call.call));
    }
}

}  // namespace kelto
