#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/type.h"

namespace kelto {

class AnimationClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A value that game code sets and transitions test. In content `{name: Speed, type: Float, default: 1}`; a trigger
/// is a flag that stays set until a transition that tests it is taken.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // flags and triggers as 0 or 1
};

enum class ConditionTest { IsSet, IsNotSet, Greater, Less, Equals, NotEquals };

/// A test of one parameter, written as text: "Fire" (a trigger or flag is set), "!Armed" (is not), "Speed > 0.5",
/// "Speed < 0.5", "Lives == 3", "Lives != 3".
struct AnimatorCondition {
    std::string parameter;
    ConditionTest test = ConditionTest::IsSet;
    float value = 0;
    int parameterIndex = -1;  // set when the controller is linked
};

/// A clip and how it plays.
struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;  // none for a state that only waits for its transitions
    float speed = 1;
    /// A float or int parameter that multiplies the speed; none when empty.
    std::string speedParameter;
    /// Overrides the clip's own loop flag.
    std::optional<bool> loop;
    int speedParameterIndex = -1;  // set when the controller is linked
    static void Describe(Type<AnimatorState>& type);
};

/// A move from one state (or from any, `from: any`) to another, taken when all its conditions hold and, with an
/// exit time, once the state's normalised time reaches it (in each turn of a loop, for an exit time below 1).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    /// A transition from any state skips the state it leads to, unless this is set.
    bool toSelf = false;
    int fromState = -1;  // -1 from any state; set when the controller is linked
    int toState = -1;
    static void Describe(Type<AnimatorTransition>& type);
};

/// The states of an animator, the moves between them, and the parameters the moves test. In content:
///   AnimatorController:
///     parameters: [{name: Fire, type: Trigger}, {name: Power, type: Float, default: 1}]
///     defaultState: Idle
///     states:
///       - {name: Idle, clip: Cannon/Idle}
///       - {name: Shoot, clip: Cannon/Shoot, speedParameter: Power}
///     transitions:
///       - {from: Idle, to: Shoot, conditions: [Fire]}
///       - {from: Shoot, to: Idle, exitTime: 1}
/// Transitions from any state are tried first, then the current state's, each in the order written.
class AnimatorController : public DataAsset {
public:
    /// The word for a transition from any state; no state may have it as its name.
    static constexpr const char* AnyState = "any";

    static void Describe(Type<AnimatorController>& type);

    /// Resolves the names in states and transitions into indices. Content does this on loading; a controller made
    /// in code calls it once made. Returns what is wrong, one message each; empty when all is well.
    std::vector<std::string> Link();
    bool Linked() const { return _linked; }
    /// -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    /// The state an animator starts in: the one named, else the first.
    int DefaultStateIndex() const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;

private:
    static void ReportOnLoad(AnimatorController& controller, std::string_view field, const ContentNode& node,
                             ReadContext& context);
    bool _linked = false;
};

}  // namespace kelto
