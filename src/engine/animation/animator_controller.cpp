/*
 * Reads animator controllers from content and turns the names inside them into indices. The codecs
 * read a parameter from a map and a condition from a line of text, and the `Describe` methods tie
 * content keys to members. `LinkAll` then does the checking: it writes the indices into the
 * controller in place and lists what does not fit. `Link` hands that list to code as messages,
 * while `ReportOnLoad` puts the same pass off until the fields are read and ties each problem to
 * its place in the content. Both set `_linked`, which is true only when the last pass found
 * nothing.
 */
#include "engine/animation/animator_controller.h"

#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);

/// `{name: Speed, type: Float, default: 1}`; the default is read as the type says.
template <>
struct FieldCodec<AnimatorParameter> : PlainCodec<AnimatorParameter> {
    // The type is read before the default because the switch below picks the reader for the
    // default from `v.type`. With no default given, `defaultValue` keeps what the struct already
    // held, which is 0 in a fresh one.
    static void Read(AnimatorParameter& v, const ContentNode& n, ReadContext& context) {
        if (!n.IsMap()) n.Fail("a parameter is {name: N, type: Float|Int|Bool|Trigger, default: D}");
        const ContentNode* name = n.Find("name");
        const ContentNode* type = n.Find("type");
        if (!name || !type) n.Fail("a parameter has a name and a type");
        v.name = name->AsString();
        FieldCodec<AnimatorParameterType>::Read(v.type, *type, context);
        // Refuses unknown keys before the early return below, so a misspelt `default` is an error
        // rather than a default silently left at 0.
        for (const auto& [key, value] : n.fields)
            if (key != "name" && key != "type" && key != "default")
                value.Fail(fmt::format("a parameter has no '{}' (name, type, default)", key));
        const ContentNode* given = n.Find("default");
        if (!given) return;
        switch (v.type) {
            case AnimatorParameterType::Float: v.defaultValue = given->AsFloat(); break;
            // All parameters share one float, so whole numbers are exact only up to 16777216
            // either side of 0; 16777217 would be stored as 16777216.
            case AnimatorParameterType::Int: v.defaultValue = static_cast<float>(given->AsInt()); break;
            case AnimatorParameterType::Bool: v.defaultValue = given->AsBool() ? 1.f : 0.f; break;
            case AnimatorParameterType::Trigger: given->Fail("a trigger has no default: it starts unset");
        }
    }
    static std::string Show(const AnimatorParameter& v) {
        return fmt::format("{{name: {}, type: {}, default: {}}}", v.name, EnumName(v.type), v.defaultValue);
    }
};

namespace {

// Strips spaces only, not tabs or line breaks. The result is a view into the caller's text and is
// valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

struct Operator {
    std::string_view text;
    ConditionTest test;
};
// Searched in this order, not by position in the text: the first entry found anywhere in a
// condition decides how it is split.
constexpr Operator Operators[] = {{"!=", ConditionTest::NotEquals},
                                  {"==", ConditionTest::Equals},
                                  {">", ConditionTest::Greater},
                                  {"<", ConditionTest::Less}};

// The empty result stands for `IsSet` and `IsNotSet`, which have no operator; `Show` deals with
// those two before it calls this.
std::string_view OperatorText(ConditionTest test) {
    for (const Operator& op : Operators)
        if (op.test == test) return op.text;
    return "";
}

}  // namespace

/// "Fire", "!Armed", "Speed > 0.5", "Lives == 3".
template <>
struct FieldCodec<AnimatorCondition> : PlainCodec<AnimatorCondition> {
    // Looks for an operator first and treats the text as a flag only if there is none, so the '!'
    // of "!=" is not taken for a negation. "Speed > 0.5" has its operator at 6: the text before it
    // trims to "Speed", and the text from 7 on trims to "0.5", which is read as the value.
    static void Read(AnimatorCondition& v, const ContentNode& n, ReadContext&) {
        const std::string_view text = Trim(n.AsString());
        for (const Operator& op : Operators) {
            const size_t at = text.find(op.text);
            if (at == std::string_view::npos) continue;
            v.parameter = std::string(Trim(text.substr(0, at)));
            v.test = op.test;
            ContentNode number = n;  // keeps the condition's place for the message
            number.scalar = std::string(Trim(text.substr(at + op.text.size())));
            v.value = number.AsFloat();
            if (v.parameter.empty()) n.Fail(fmt::format("'{}' names no parameter", text));
            return;
        }
        const bool negated = text.starts_with('!');
        v.parameter = std::string(Trim(negated ? text.substr(1) : text));
        v.test = negated ? ConditionTest::IsNotSet : ConditionTest::IsSet;
        // A space left inside the name means the text was more than a flag: "Speed = 3" holds no
        // known operator and fails here. "Speed=3" passes as a name and is caught at linking,
        // unless a parameter really is called that.
        if (v.parameter.empty() || v.parameter.find(' ') != std::string::npos)
            n.Fail(fmt::format("'{}' is no condition: \"Fire\", \"!Armed\", \"Speed > 0.5\", \"Lives == 3\"", text));
    }
    static std::string Show(const AnimatorCondition& v) {
        if (v.test == ConditionTest::IsSet) return v.parameter;
        if (v.test == ConditionTest::IsNotSet) return "!" + v.parameter;
        return fmt::format("{} {} {}", v.parameter, OperatorText(v.test), v.value);
    }
};

KELTO_STRUCT(AnimatorState);
KELTO_STRUCT(AnimatorTransition);
KELTO_DATA(AnimatorController);

// `speedParameterIndex` is left out because it is no content key; linking works it out from
// `speedParameter`.
void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name, Required)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("loop", &AnimatorState::loop);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from, Required)
        .Field("to", &AnimatorTransition::to, Required)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("toSelf", &AnimatorTransition::toSelf);
}

// The name each callback passes on must match the one `LinkAll` puts in `Problem::field`. A list
// whose names differ would have its problems dropped without a message, though the controller
// would still count as not linked.
void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameters, Optional,
               [](AnimatorController& c, const ContentNode& n, ReadContext& r) { ReportOnLoad(c, "parameters", n, r); })
        .Field("states", &AnimatorController::states, Required,
               [](AnimatorController& c, const ContentNode& n, ReadContext& r) { ReportOnLoad(c, "states", n, r); })
        .Field(
            "defaultState", &AnimatorController::defaultState, Optional,
            [](AnimatorController& c, const ContentNode& n, ReadContext& r) { ReportOnLoad(c, "defaultState", n, r); })
        .Field(
            "transitions", &AnimatorController::transitions, Optional,
            [](AnimatorController& c, const ContentNode& n, ReadContext& r) { ReportOnLoad(c, "transitions", n, r); });
}

namespace {

/// What is wrong with one entry of a controller: which list it is in, and where.
struct Problem {
    std::string field;  // "parameters", "states", "defaultState" or "transitions"
    size_t index = 0;
    std::string message;
};

// Also stores the parameter's index in the condition, which is why the condition is not const. An
// empty result means the condition is fine. The index is checked for -1 before it is used to look
// up the type.
std::string ConditionProblem(const AnimatorController& controller, AnimatorCondition& condition) {
    condition.parameterIndex = controller.FindParameter(condition.parameter);
    if (condition.parameterIndex < 0) return fmt::format("there is no parameter '{}'", condition.parameter);
    const AnimatorParameterType type = controller.parameters[condition.parameterIndex].type;
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool setTest = condition.test == ConditionTest::IsSet || condition.test == ConditionTest::IsNotSet;
    if (flag && !setTest)
        return fmt::format("'{}' is a flag: test it as \"{}\" or \"!{}\"", condition.parameter, condition.parameter,
                           condition.parameter);
    if (!flag && setTest)
        return fmt::format("'{}' is a number: compare it, as \"{} > 0\"", condition.parameter, condition.parameter);
    return "";
}

// Goes on after a problem, so one pass lists them all. It may run repeatedly, since each index is
// written afresh. A name is a duplicate when the lookup, which returns the first match, gives
// another index: with states Idle, Shoot, Idle, the entry at 2 finds 0 and is reported, while the
// one at 0 is not.
std::vector<Problem> LinkAll(AnimatorController& controller) {
    std::vector<Problem> problems;
    for (size_t i = 0; i < controller.parameters.size(); ++i) {
        const std::string& name = controller.parameters[i].name;
        if (name.empty())
            problems.push_back({"parameters", i, "a parameter has a name"});
        else if (controller.FindParameter(name) != static_cast<int>(i))
            problems.push_back({"parameters", i, fmt::format("there are two parameters '{}'", name)});
    }
    if (controller.states.empty()) problems.push_back({"states", 0, "a controller has at least one state"});
    for (size_t i = 0; i < controller.states.size(); ++i) {
        AnimatorState& state = controller.states[i];
        if (state.name.empty() || state.name == AnimatorController::AnyState)
            problems.push_back({"states", i, fmt::format("'{}' cannot name a state", state.name)});
        else if (controller.FindState(state.name) != static_cast<int>(i))
            problems.push_back({"states", i, fmt::format("there are two states '{}'", state.name)});
        // Cleared first so that linking again after `speedParameter` was emptied does not leave
        // the old index behind.
        state.speedParameterIndex = -1;
        if (state.speedParameter.empty()) continue;
        state.speedParameterIndex = controller.FindParameter(state.speedParameter);
        const int index = state.speedParameterIndex;
        if (index < 0 || (controller.parameters[index].type != AnimatorParameterType::Float &&
                          controller.parameters[index].type != AnimatorParameterType::Int))
            problems.push_back({"states", i,
                                fmt::format("there is no float or int parameter '{}' to scale the "
                                            "speed of '{}'",
                                            state.speedParameter, state.name)});
    }
    if (!controller.defaultState.empty() && controller.FindState(controller.defaultState) < 0)
        problems.push_back({"defaultState", 0, fmt::format("there is no state '{}'", controller.defaultState)});
    for (size_t i = 0; i < controller.transitions.size(); ++i) {
        AnimatorTransition& transition = controller.transitions[i];
        const bool fromAny = transition.from == AnimatorController::AnyState;
        // -1 stands both for any state and for a name not found, so the check below needs
        // `fromAny` to tell them apart.
        transition.fromState = fromAny ? -1 : controller.FindState(transition.from);
        transition.toState = controller.FindState(transition.to);
        if (!fromAny && transition.fromState < 0)
            problems.push_back({"transitions", i, fmt::format("there is no state '{}' to leave", transition.from)});
        if (transition.toState < 0)
            problems.push_back({"transitions", i, fmt::format("there is no state '{}' to enter", transition.to)});
        // Written as a negated comparison so that NaN is refused along with negative times.
        if (transition.exitTime && !(*transition.exitTime >= 0))
            problems.push_back({"transitions", i, "an exit time is a normalised time from 0 up"});
        // Problems of conditions carry the transition's index, so a message points at the whole
        // transition, not at the single condition.
        for (AnimatorCondition& condition : transition.conditions) {
            std::string problem = ConditionProblem(controller, condition);
            if (!problem.empty()) problems.push_back({"transitions", i, std::move(problem)});
        }
    }
    return problems;
}

}  // namespace

// The lists are public and changing them does not clear `_linked`, so call this again after an
// edit; until then the stored indices and `Linked()` describe the old contents.
std::vector<std::string> AnimatorController::Link() {
    std::vector<std::string> messages;
    for (Problem& problem : LinkAll(*this)) messages.push_back(std::move(problem.message));
    _linked = messages.empty();
    return messages;
}

// The deferred work keeps its own copies of the field name and the node, but refers to the
// controller and the context, so both must still be at the same address when it runs.
void AnimatorController::ReportOnLoad(AnimatorController& controller, std::string_view field, const ContentNode& node,
                                      ReadContext& context) {
    // Each field reports the problems of its own entries, once every field is read; linking again is harmless.
    context.Defer([&controller, field = std::string(field), node, &context] {
        std::vector<Problem> problems = LinkAll(controller);
        // Judged on the problems of every field, not just this one, so the result does not depend
        // on which field's callback runs last.
        controller._linked = problems.empty();
        // A problem without a matching list entry is placed at the field itself: an empty `states`
        // list gives index 0 with no items, and `defaultState` is not a list.
        for (const Problem& problem : problems) {
            if (problem.field != field) continue;
            const ContentNode& at =
                node.IsList() && problem.index < node.items.size() ? node.items[problem.index] : node;
            context.Report(ContentError(fmt::format("{}: {}", at.Where(), problem.message)));
        }
    });
}

// Case-sensitive, and the first match wins; the duplicate check in `LinkAll` depends on that.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Looks the name up on each call, so it works before linking too. A default name that matches no
// state falls back to 0, the first state; -1 comes back only when there are no states.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    const int named = defaultState.empty() ? -1 : FindState(defaultState);
    return named < 0 ? 0 : named;
}

}  // namespace kelto
