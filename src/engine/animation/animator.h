#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace kelto {

class AnimationClip;
class AnimatorController;
struct AnimationEvent;
struct AnimatorTransition;
enum class AnimatorParameterType;

/// Which clock an animator runs on: game time stands still at time scale 0, real time does not (menus, pauses).
enum class AnimatorUpdateMode { GameTime, RealTime };

/// Plays the states of a controller on its object and the object's children. Every frame, after routines, it moves
/// the current state's clip on by its clock times its speed, takes the transitions that come due on the way, and
/// sets every track of the clip. Events are never skipped: however long the frame, each event whose time is
/// passed fires once per pass, in order, and a transition taken part-way through a frame first fires the old
/// state's events up to that point. An event calls its operation on every component of this object that has it.
///
/// Disabling the animator pauses it where it is; it goes on from there when enabled again, unless
/// `restartOnEnable` asks it to start over (default state, default parameters).
///
///   Animator: {controller: Cannon/Animator, updateMode: RealTime, speed: 1}
class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    static void Describe(Type<Animator>& type);

    const AnimatorController* Controller() const { return controller; }
    /// Starts over with the new controller: its default state at time 0, its default parameters.
    void SetController(const AnimatorController* controller);

    /// Enters a state at once, at a normalised time; its events from that point on fire, so a state entered at 0
    /// fires its time-0 events. Called from an event, the rest of the frame goes to the new state.
    void Play(std::string_view state, float normalizedTime = 0);
    /// `Play` from the state's start, for buttons and events.
    void PlayFromStart(std::string_view state);
    bool HasState(std::string_view state) const;
    bool IsInState(std::string_view state) const;
    /// Empty without a controller.
    const std::string& CurrentStateName() const;
    /// Turns of the current state's clip since it was entered (2.25 is a quarter into the third turn of a loop);
    /// it goes on past 1 in a clip that does not loop. A clip without length counts as played at once.
    float NormalizedTime() const;

    // Parameters. An unknown name, or one of another type, is a fault.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    /// Multiplies every state's speed; below 0 it stands still.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode = mode; }
    /// Whether enabling it again starts it over rather than going on where it stopped.
    bool RestartsOnEnable() const { return restartOnEnable; }
    void SetRestartOnEnable(bool restart) { restartOnEnable = restart; }

private:
    struct Binding;
    enum class Outcome { Done, Replayed, Stopped };
    struct Due {
        const AnimatorTransition* transition = nullptr;
        double at = 0;  // state seconds
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    static void RunAll();
    static void CheckOnLoad(Animator& animator, const ContentNode& node, ReadContext& context);

    void Restart();
    void Update();
    void Advance(double seconds);
    std::optional<Due> NextTransition(double from, double to, int quietSteps) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    Outcome FireEvents(double from, double to, double& stoppedAt);
    Outcome Fire(const AnimationEvent& event, double at);
    void Enter(int state, float normalizedTime);
    void Bind();
    void ApplyPose(double time);
    const AnimationClip* Clip() const;
    bool Loops() const;
    double ClipLength() const;
    double Rate() const;
    int Parameter(std::string_view name, AnimatorParameterType type, const char* asking) const;

    const AnimatorController* controller = nullptr;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::GameTime;
    bool restartOnEnable = false;

    const AnimatorController* _running = nullptr;  // the controller the state below belongs to
    int _state = -1;
    double _time = 0;        // seconds into the current state's clip, times its speed; grows across loops
    bool _entering = false;  // the state was just entered: an event right at `_time` is still to fire
    uint64_t _entries = 0;   // counts entries, so that a `Play` inside an event is noticed
    bool _everEnabled = false;
    std::vector<float> _values;  // by parameter; flags and triggers as 0 or 1
    std::vector<Binding> _bindings;
};

}  // namespace kelto
