/*
 * Plays the clips of a controller's states on an object and moves between states as parameters and
 * exit times allow. Once a frame RunAll updates the enabled animators; Update turns the frame's
 * delta into seconds for Advance, which alternates between finding the next transition, firing the
 * events before it and entering the new state until the time is used up. ApplyPose then writes the
 * curves' values through the bindings made on entry. Event handlers may play states, swap the
 * controller or disable the animator in the middle of this, so Fire reports what changed and the
 * callers stop or start over accordingly.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/internal/world_state.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto {

KELTO_ENUM(AnimatorUpdateMode, GameTime, RealTime);
KELTO_COMPONENT(Animator);

namespace {

/// The enabled animators, in the order they were enabled; the frame runs them after routines.
std::vector<Ref<Animator>>& Running() {
    static std::vector<Ref<Animator>> animators;
    return animators;
}

/// A run of transitions that passes no time is a loop in the controller once it is longer than this.
constexpr int MaxQuietSteps = 64;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "a float";
        case AnimatorParameterType::Int: return "an int";
        case AnimatorParameterType::Bool: return "a bool";
        case AnimatorParameterType::Trigger: return "a trigger";
    }
    return "a parameter";
}

/// The components of `object` that describe `operation`.
std::vector<Ref<Component>> Receivers(const SceneObject& object, std::string_view operation) {
    std::vector<Ref<Component>> found;
    for (const auto& component : object.Components()) {
        const TypeInfo* type = component->GetType();
        if (type && type->FindOperation(operation)) found.emplace_back(component.get());
    }
    return found;
}

/// What `clip` names that `object` lacks: components that answer its events, objects and components its tracks
/// drive.
std::vector<std::string> ClipProblems(const AnimationClip& clip, const SceneObject& object) {
    std::vector<std::string> problems;
    for (const AnimationEvent& event : clip.events)
        if (Receivers(object, event.operation).empty())
            problems.push_back(fmt::format("no component here has the operation '{}' that {} calls", event.operation,
                                           clip.AssetName()));
    for (const AnimationTrack& track : clip.tracks) {
        const SceneObject* target = track.target.empty() ? &object : object.Find(track.target);
        const TypeInfo* type = track.property.ComponentType();
        if (!target)
            problems.push_back(fmt::format("there is no object '{}' for {} to drive", track.target, clip.AssetName()));
        else if (type && !track.property.FindComponent(*target))
            problems.push_back(
                fmt::format("'{}' has no {} for {} to drive", track.target, type->Name(), clip.AssetName()));
    }
    return problems;
}

}  // namespace

/// One track of the current clip, tied to the object and component it drives.
struct Animator::Binding {
    const AnimationTrack* track = nullptr;
    Ref<SceneObject> object;
    Ref<Component> component;
};

// Defined here, where Binding is a complete type, because creating and destroying the list of
// bindings needs it.
Animator::Animator() = default;
Animator::~Animator() = default;

// The operations can be called by name with a text argument, as clip events do. PlayState goes to
// PlayFromStart because Play takes a second argument.
void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller, Optional, &Animator::CheckOnLoad)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("restartOnEnable", &Animator::restartOnEnable)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("PlayState", &Animator::PlayFromStart);
}

void Animator::PlayFromStart(std::string_view state) {
    Play(state, 0);
}

void Animator::CheckOnLoad(Animator& animator, const ContentNode& node, ReadContext& context) {
    // Only the content check holds an object's components to what its clips name: in the game, code may still add
    // the component that answers an event, and a miss is a fault when the event fires.
    if (!context.gatherErrors || !animator.controller) return;
    context.Defer([&animator, node, &context] {
        // States may share a clip; each clip is checked once, so its problems are not reported
        // again for every state that uses it.
        std::vector<const AnimationClip*> checked;
        for (const AnimatorState& state : animator.controller->states) {
            if (!state.clip || std::find(checked.begin(), checked.end(), state.clip) != checked.end()) continue;
            checked.push_back(state.clip);
            for (const std::string& problem : ClipProblems(*state.clip, animator.Owner()))
                context.Report(ContentError(fmt::format("{}: {}", node.Where(), problem)));
        }
    });
}

// Life.

void Animator::OnCreate() {
    Restart();
}

void Animator::OnEnable() {
    // The static makes the first animator ever enabled register RunAll, and later ones skip it; a
    // second registration would update every animator twice a frame.
    static const bool added = [] {
        World::AddSystem(FramePhase::Animate, 0, &Animator::RunAll);
        return true;
    }();
    (void)added;
    // The first enabling does not restart, as OnCreate does that itself. Later ones do so only
    // with `restartOnEnable`; otherwise state, time and parameters carry on from where they were.
    if (_everEnabled && restartOnEnable) Restart();
    _everEnabled = true;
    Running().emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(Running(), Ref<Animator>(this));
}

void Animator::RunAll() {
    // A snapshot: events may enable, disable or destroy animators.
    const std::vector<Ref<Animator>> animators = Running();
    for (const Ref<Animator>& ref : animators) {
        Animator* animator = ref.Get();
        // An animator that an earlier one disabled in this pass is skipped here, and one enabled
        // during the pass is not in the snapshot, so it first runs in the next.
        if (!animator || !animator->Started() || !animator->ActiveAndEnabled()) continue;
        Guarded(animator, [animator] { animator->Update(); });
    }
}

void Animator::SetController(const AnimatorController* value) {
    controller = value;
    Restart();
}

// Drops the state, the bindings and all parameter values, then enters the default state.
// `_running` is the controller actually being played, so writing `controller` directly changes
// nothing until this runs. With no controller, or one that is not linked, `_state` stays -1 and
// Update does nothing.
void Animator::Restart() {
    _running = controller;
    _state = -1;
    _time = 0;
    _bindings.clear();
    _values.clear();
    if (!controller) return;
    if (!controller->Linked()) {
        Log::Fault(fmt::format("{}: the controller {} is not linked", Component::DebugName(), controller->AssetName()));
        _running = nullptr;
        return;
    }
    // `_values` has one float per parameter, at the parameter's own index; conditions and speed
    // parameters look it up by that index. It must be filled before any transition is tested.
    for (const AnimatorParameter& parameter : controller->parameters) _values.push_back(parameter.defaultValue);
    Enter(controller->DefaultStateIndex(), 0);
}

// States.

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = _running ? _running->FindState(state) : -1;
    if (index < 0) {
        Log::Fault(fmt::format("{}: there is no state '{}' to play", Component::DebugName(), state));
        return;
    }
    Enter(index, normalizedTime);
}

bool Animator::HasState(std::string_view state) const {
    return _running && _running->FindState(state) >= 0;
}

bool Animator::IsInState(std::string_view state) const {
    return _state >= 0 && _running->states[_state].name == state;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return _state >= 0 ? _running->states[_state].name : none;
}

// Not wrapped or capped: 5 s into a 2 s clip gives 2.5, whether it loops or not. A state whose
// clip is missing or has no length counts as finished, at 1.
float Animator::NormalizedTime() const {
    if (_state < 0) return 0;
    const double length = ClipLength();
    return length > 0 ? static_cast<float>(_time / length) : 1.f;
}

// `_state` is set first because ClipLength reads the clip of the current state: 0.25 of a 2 s clip
// starts at 0.5 s, and a negative start becomes 0. `_entering` lets events at exactly the starting
// time fire. `_entries` grows even when the same state is entered again, which is how Fire notices
// it.
void Animator::Enter(int state, float normalizedTime) {
    _state = state;
    _time = std::max(0.0, static_cast<double>(normalizedTime) * ClipLength());
    _entering = true;
    ++_entries;
    Bind();
}

// Looks objects and components up once per entry, so a child or component added later is not
// driven until a state is entered again. A track that cannot be bound is logged and left out, and
// the others still play.
void Animator::Bind() {
    _bindings.clear();
    const AnimationClip* clip = Clip();
    if (!clip) return;
    for (const AnimationTrack& track : clip->tracks) {
        SceneObject* object = track.target.empty() ? &Owner() : Owner().Find(track.target);
        if (!object) {
            Log::Fault(fmt::format("{}: there is no object '{}' for {} to drive", Component::DebugName(), track.target,
                                   clip->AssetName()));
            continue;
        }
        Component* component = track.property.FindComponent(*object);
        if (track.property.ComponentType() && !component) {
            Log::Fault(fmt::format("{}: {} has no {} for {} to drive", Component::DebugName(), object->Path(),
                                   track.property.ComponentType()->Name(), clip->AssetName()));
            continue;
        }
        _bindings.push_back({&track, object, component});
    }
}

const AnimationClip* Animator::Clip() const {
    return _state >= 0 ? _running->states[_state].clip : nullptr;
}

// Needs a current state, since it indexes `_state` unchecked. The state's own `loop`, when given,
// wins over the clip's.
bool Animator::Loops() const {
    const AnimationClip* clip = Clip();
    const std::optional<bool>& override = _running->states[_state].loop;
    // A clip without length cannot loop: it would pass its events without end in one frame.
    return clip && clip->Length() > 0 && override.value_or(clip->loop);
}

double Animator::ClipLength() const {
    const AnimationClip* clip = Clip();
    return clip ? clip->Length() : 0.0;
}

// Clip seconds per animator second: a state speed of 2 with a parameter at 0.5 gives 1. A negative
// product becomes 0, so clips never run backwards, and FireEvents and NextTransition can count on
// `to` not lying before `from`.
double Animator::Rate() const {
    const AnimatorState& state = _running->states[_state];
    const double multiplier = state.speedParameterIndex >= 0 ? _values[state.speedParameterIndex] : 1.0;
    return std::max(0.0, state.speed * multiplier);
}

// The frame.

void Animator::Update() {
    if (_state < 0) return;
    const float delta = updateMode == AnimatorUpdateMode::RealTime ? Time::UnscaledDelta() : Time::Delta();
    Advance(static_cast<double>(delta) * std::max(0.f, speed));
    // Checked again because a handler may have disabled the animator or left it without a state
    // during Advance.
    if (_state >= 0 && ActiveAndEnabled()) ApplyPose(_time);
}

// Each round covers the stretch up to the next transition or the end of the frame. With 0.5 s to
// spend at rate 2 from clip time 1, the stretch would end at 2; a transition due at 1.4 uses 0.4 /
// 2 = 0.2 s, and the next state gets the remaining 0.3 s at its own rate. Conditions are tested
// before the round's events fire, so a parameter set by a handler counts from the next round on.
void Animator::Advance(double seconds) {
    int quietSteps = 0;  // state changes since clip time last passed
    while (_state >= 0) {
        const double rate = Rate();
        const double from = _time;
        const double to = from + seconds * rate;
        const std::optional<Due> due = NextTransition(from, to, quietSteps);
        const double end = due ? due->at : to;

        // FireEvents changes this only when a handler cuts the round short, so otherwise the whole
        // stretch counts as passed.
        double stoppedAt = end;
        const Outcome outcome = FireEvents(from, end, stoppedAt);
        if (outcome == Outcome::Stopped) return;
        const double passed = stoppedAt - from;
        // At rate 0 no clip time passes, so there is nothing to subtract and the division must be
        // avoided.
        if (rate > 0) seconds = std::max(0.0, seconds - passed / rate);
        if (outcome == Outcome::Done && !due) {
            // Kept unwrapped even in a loop; exit times of 1 or more and the turn count in
            // FireEvents depend on the total.
            _time = end;
            _entering = false;
            return;
        }
        quietSteps = passed > 0 ? 0 : quietSteps + 1;
        // With 64 allowed, a transition that would be the 65th step in a row without time passing
        // is not taken, and the frame ends where it is.
        if (quietSteps > MaxQuietSteps) {
            Log::Fault(fmt::format("{}: the states of {} change round in a loop at '{}' without time passing",
                                   Component::DebugName(), _running->AssetName(), CurrentStateName()));
            _entering = false;
            return;
        }
        // An event that played a state has entered it already.
        if (outcome == Outcome::Replayed) continue;
        // The old state ends on its pose at the moment it is left, however far the frame went past it.
        ApplyPose(end);
        // Only the triggers tested by the transition taken are used up. They are cleared before
        // the next round, where they could otherwise set off another transition.
        for (const AnimatorCondition& condition : due->transition->conditions)
            if (_running->parameters[condition.parameterIndex].type == AnimatorParameterType::Trigger)
                _values[condition.parameterIndex] = 0;
        Enter(due->transition->toState, 0);
    }
}

// Picks the earliest transition due between `from` and `to`. Only a strictly earlier one replaces
// the best so far, so at equal times those from any state (`fromState` -1) beat the current
// state's own, and within each group the first listed wins.
std::optional<Animator::Due> Animator::NextTransition(double from, double to, int quietSteps) const {
    std::optional<Due> best;
    const double length = ClipLength();
    const bool loops = Loops();
    auto consider = [&](const AnimatorTransition& transition) {
        if (!ConditionsHold(transition)) return;
        double at = from;
        if (transition.exitTime && length > 0) {
            const double exit = *transition.exitTime * length;
            if (loops && *transition.exitTime < 1) {
                // Due once in every turn, from the exit point to the turn's end.
                const double turnStart = std::floor(from / length) * length;
                // For a 2 s loop with exit time 0.75 the exit point is 1.5 s into a turn. From 5
                // s, which is 1 s into the turn begun at 4, it is due at 5.5; from 5.8 s the point
                // has passed and it is due at once.
                at = from - turnStart >= exit ? from : turnStart + exit;
            } else {
                // Here the exit point is passed once, counted from the clip's start: exit time 3
                // on a 2 s loop means 6 s, and any moment after that is due at once.
                at = std::max(from, exit);
            }
        }
        if (at > to) return;
        if (!best || at < best->at) best = Due{&transition, at};
    };
    for (const AnimatorTransition& transition : _running->transitions) {
        if (transition.fromState != -1) continue;
        // Re-entering the current state is asked for with `toSelf`, and happens once, not again at the same moment.
        if (transition.toState == _state && (!transition.toSelf || quietSteps > 0)) continue;
        consider(transition);
    }
    for (const AnimatorTransition& transition : _running->transitions)
        if (transition.fromState == _state) consider(transition);
    return best;
}

// All conditions must hold, and a transition without any always passes. Flags and triggers are
// stored as 0 or 1, hence the 0.5 threshold.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const float value = _values[condition.parameterIndex];
        bool holds = false;
        switch (condition.test) {
            case ConditionTest::IsSet: holds = value >= 0.5f; break;
            case ConditionTest::IsNotSet: holds = value < 0.5f; break;
            case ConditionTest::Greater: holds = value > condition.value; break;
            case ConditionTest::Less: holds = value < condition.value; break;
            case ConditionTest::Equals: holds = Approximately(value, condition.value); break;
            case ConditionTest::NotEquals: holds = !Approximately(value, condition.value); break;
        }
        if (!holds) return false;
    }
    return true;
}

Animator::Outcome Animator::FireEvents(double from, double to, double& stoppedAt) {
    const AnimationClip* clip = Clip();
    if (!clip || clip->events.empty()) return Outcome::Done;
    const bool fromIncluded = _entering;
    // The start is left out and the end included, so an event on a frame boundary fires once: at
    // 0.5 s it belongs to the step 0 to 0.5, not to 0.5 to 1. Just after entry the start counts
    // too, or an event at 0 s would be missed.
    auto passes = [&](double at) { return (at > from || (fromIncluded && at == from)) && at <= to; };
    const double length = clip->Length();
    // Each turn of a loop passes every event once; a clip that does not loop has one turn.
    const double firstTurn = Loops() ? std::floor(from / length) : 0;
    const double lastTurn = Loops() ? std::floor(to / length) : 0;
    // For a 2 s loop going from 3.5 to 4.5 the turns are 1 and 2. An event at 1.75 s fires at 3.75
    // in turn 1, and one at 0.25 s fires at 4.25 in turn 2.
    for (double turn = firstTurn; turn <= lastTurn; ++turn) {
        for (const AnimationEvent& event : clip->events) {
            const double at = turn * length + event.time;
            // Stopping at the first late event relies on the list being in time order.
            if (at > to) break;
            if (!passes(at)) continue;
            const Outcome outcome = Fire(event, at);
            if (outcome != Outcome::Done) {
                stoppedAt = at;
                return outcome;
            }
        }
    }
    return Outcome::Done;
}

Animator::Outcome Animator::Fire(const AnimationEvent& event, double at) {
    // The handler sees the pose of its own moment.
    ApplyPose(at);
    // Taken before the handlers run, to tell afterwards whether one of them entered a state or
    // changed the controller.
    const uint64_t entries = _entries;
    const AnimatorController* running = _running;
    const std::vector<Ref<Component>> receivers = Receivers(Owner(), event.operation);
    if (receivers.empty())
        Log::Fault(fmt::format("{}: no component here has the operation '{}' that {} calls at {} s",
                               Component::DebugName(), event.operation, Clip()->AssetName(), event.time));
    // Every receiver still alive is called, even after an earlier one has played another state.
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component) continue;
        Guarded(component, [&] { component->Call(event.operation, event.argument); });
    }
    // Stopped is tested first, so a handler that plays a state and also disables the animator ends
    // the frame's work.
    if (!ActiveAndEnabled() || _running != running || _state < 0) return Outcome::Stopped;
    return _entries != entries ? Outcome::Replayed : Outcome::Done;
}

void Animator::ApplyPose(double time) {
    const AnimationClip* clip = Clip();
    if (!clip) return;
    const double length = clip->Length();
    // At 5 s a 2 s loop shows its pose at 1 s, and at exactly 4 s its start. A clip that does not
    // loop holds its last pose.
    const double clipTime = Loops() ? std::fmod(time, length) : std::min(time, length);
    for (const Binding& binding : _bindings) {
        SceneObject* object = binding.object.Get();
        if (!object) continue;
        Component* component = binding.component.Get();
        // An empty component is normal for the object's own properties; for any other property it
        // means the component is gone, and the track is skipped.
        if (binding.track->property.ComponentType() && !component) continue;
        binding.track->property.Set(*object, component, binding.track->curve.Evaluate(static_cast<float>(clipTime)));
    }
}

// Parameters.

int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* asking) const {
    const int index = _running ? _running->FindParameter(name) : -1;
    if (index < 0) {
        Log::Fault(fmt::format("{}: there is no parameter '{}' to {}", Component::DebugName(), name, asking));
        return -1;
    }
    const AnimatorParameterType has = _running->parameters[index].type;
    if (has != type) {
        Log::Fault(fmt::format("{}: '{}' is {}, not {}", Component::DebugName(), name, TypeName(has), TypeName(type)));
        return -1;
    }
    return index;
}

// The trigger stays set until a transition that tests it is taken, ResetTrigger is called or the
// animator restarts, so it can wait over many frames.
void Animator::SetTrigger(std::string_view name) {
    const int index = Parameter(name, AnimatorParameterType::Trigger, "set");
    if (index >= 0) _values[index] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    const int index = Parameter(name, AnimatorParameterType::Trigger, "reset");
    if (index >= 0) _values[index] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = Parameter(name, AnimatorParameterType::Bool, "set");
    if (index >= 0) _values[index] = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(name, AnimatorParameterType::Bool, "read");
    return index >= 0 && _values[index] >= 0.5f;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = Parameter(name, AnimatorParameterType::Float, "set");
    if (index >= 0) _values[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = Parameter(name, AnimatorParameterType::Float, "read");
    return index >= 0 ? _values[index] : 0.f;
}

void Animator::SetInteger(std::string_view name, int value) {
    const int index = Parameter(name, AnimatorParameterType::Int, "set");
    // Stored as a float like the others, which holds whole numbers exactly up to 16777216 either
    // side of 0.
    if (index >= 0) _values[index] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const int index = Parameter(name, AnimatorParameterType::Int, "read");
    return index >= 0 ? static_cast<int>(_values[index]) : 0;
}

}  // namespace kelto
