/*
 * Components keep their own enabled and destroying flags but hand the work on: enabling and
 * destruction go to the `world` functions, routines and delayed calls to the `Scheduler` under
 * this component's handle, and named operations to the type description. A component may have no
 * owner yet, so the methods here test `_owner` before they use it. Some base hooks also set a bit
 * in `_unusedHooks` when they run, which `UsesHook` reads back.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/scene/internal/scheduler.h"
#include "engine/scene/internal/world_internal.h"
#include "engine/scene/internal/world_state.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {
// Counts from 1, so the default `_sequence` of 0 is never handed out by the first components.
uint64_t nextSequence = 1;
}

Component::Component() : _sequence(nextSequence++) {}

Component::~Component() = default;

std::string Component::DebugName() const {
    const TypeInfo* type = GetType();
    return fmt::format("{} ({})", _owner ? _owner->Path() : std::string("detached"),
                       type ? type->Name() : std::string("component"));
}

// The flag changes before the hooks run, so a hook that reads `Enabled()` sees the new value and
// one that sets the same value again returns at once. On a detached or inactive component only the
// flag changes.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_owner || !_owner->ActiveInHierarchy()) return;
    if (enabled) world::Enable(*this);
    else world::Disable(*this);
}

bool Component::ActiveAndEnabled() const {
    return _enabled && !_destroying && _owner && _owner->ActiveInHierarchy();
}

RoutineHandle Component::Start(Routine routine) {
    if (!_owner || !_owner->ActiveInHierarchy() || _destroying) {
        // A routine cannot run on an inactive host; it would die at once.
        Log::Fault(fmt::format("{}: a routine was started while inactive", DebugName()));
        return {};
    }
    return Scheduler::Start(std::move(routine), GetHandle());
}

void Component::Stop(const RoutineHandle& routine) {
    Scheduler::Stop(routine);
}

void Component::StopAllRoutines() {
    Scheduler::StopAll(GetHandle());
}

void Component::Invoke(std::function<void()> action, float seconds) {
    Scheduler::Invoke(GetHandle(), std::move(action), seconds);
}

void Component::CancelInvokes() {
    Scheduler::CancelInvokes(GetHandle());
}

bool Component::Call(std::string_view operation, std::string_view argument) {
    const TypeInfo* type = GetType();
    // A missing type description counts as an unknown operation.
    const OperationInfo* found = type ? type->FindOperation(operation) : nullptr;
    if (!found) return false;
    // The operation may belong to a base type, whose part of this object it must be given.
    found->call(found->declaredBy->Cast(*this), argument);
    return true;
}

void Component::Destroy(Component& component) {
    world::RequestDestroy(component);
}

// The base hooks only tell the engine that a type does not use them.
#define KELTO_UNUSED_HOOK(hook) _unusedHooks |= static_cast<uint32_t>(Hook::hook)
void Component::OnCreate() {}
void Component::OnEnable() {}
void Component::OnStart() {}
// The bits start at zero, so a hook counts as used until its base version has run once. An
// override that called this base would set the bit too, and `UsesHook` would then answer false for
// it. The empty hooks, such as `OnStart`, leave no mark.
void Component::OnPhysicsStep() { KELTO_UNUSED_HOOK(PhysicsStep); }
void Component::OnFrame() { KELTO_UNUSED_HOOK(Frame); }
void Component::OnLateFrame() { KELTO_UNUSED_HOOK(LateFrame); }
void Component::OnDisable() {}
void Component::OnDestroy() {}
void Component::OnCollisionEnter(const Collision&) { KELTO_UNUSED_HOOK(CollisionEnter); }
void Component::OnCollisionExit(const Collision&) { KELTO_UNUSED_HOOK(CollisionExit); }
void Component::OnTriggerEnter(Collider&) { KELTO_UNUSED_HOOK(TriggerEnter); }
void Component::OnTriggerStay(Collider&) { KELTO_UNUSED_HOOK(TriggerStay); }
void Component::OnTriggerExit(Collider&) { KELTO_UNUSED_HOOK(TriggerExit); }
void Component::OnApplicationPause(bool) { KELTO_UNUSED_HOOK(ApplicationPause); }
void Component::OnApplicationQuit() { KELTO_UNUSED_HOOK(ApplicationQuit); }
#undef KELTO_UNUSED_HOOK

bool UsesHook(const Component& component, Hook hook) {
    return !(component._unusedHooks & static_cast<uint32_t>(hook));
}

}  // namespace kelto
