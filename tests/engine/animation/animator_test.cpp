/*
 * Tests the animator from the property paths that clips drive, through playback, events,
 * transitions and parameters, to the errors for wrong content. Two small components stand in for
 * game code: TestLamp has a field of each kind a clip can set, and TestCannon writes down the
 * operations that clip events call. The playback tests step World::Frame with chosen lengths and
 * compare that record, its order included, with what should have fired. Problems at run time are
 * collected as faults in Log, while problems in content come back as errors with a line.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto {

/// Numbers of every kind that a clip can drive.
struct TestLamp : Component {
    Color tint;
    float fill = 0;
    int level = 0;
    bool lit = false;
    Vec2 offset;
    // The names given here are the ones a property path uses after the component's name, as in
    // TestLamp.tint.a.
    static void Describe(Type<TestLamp>& type) {
        type.Field("tint", &TestLamp::tint)
            .Field("fill", &TestLamp::fill)
            .Field("level", &TestLamp::level)
            .Field("lit", &TestLamp::lit)
            .Field("offset", &TestLamp::offset);
    }
};
KELTO_COMPONENT(TestLamp);

/// Hears the events of its object's clips.
struct TestCannon : Component {
    // Kept in order and with repeats, so a test sees an event that fires twice or too early.
    std::vector<std::string> heard;
    void Mark(std::string label) { heard.push_back(std::move(label)); }
    // Takes an int, which shows that an event's argument arrives in the type its operation wants.
    void OnShoot(int power) { heard.push_back("shoot " + std::to_string(power)); }
    void PlayState(std::string state) {
        // Noted before the call, so the record shows the hand-over ahead of what the new state
        // fires. Play is called from within an event here, while the animator is still working
        // through its frame.
        heard.push_back("play " + state);
        Get<Animator>()->Play(state);
    }
    static void Describe(Type<TestCannon>& type) {
        // Clip events find an operation by these names.
        type.Operation("Mark", &TestCannon::Mark)
            .Operation("OnShoot", &TestCannon::OnShoot)
            .Operation("PlayState", &TestCannon::PlayState);
    }
};
KELTO_COMPONENT(TestCannon);

namespace {

constexpr float Frame60 = 1.f / 60;
using Heard = std::vector<std::string>;

// 60 frames at the default length are one second of play.
void RunFrames(int count, float seconds = Frame60) {
    for (int i = 0; i < count; ++i) World::Frame(seconds);
}

/// Reads a described object from YAML the way the content check does, and returns the errors it gathers.
std::vector<std::string> CheckErrors(Object& into, std::string_view yaml) {
    // The file name is a label for the messages only; nothing is read from disk under it.
    const ContentNode node = ContentNode::Parse(yaml, "bad.yaml");
    const TypeInfo* type = into.GetType();
    ReadContext context;
    // With gathering on, one mistake does not hide the next, and a case can expect several errors
    // from one text.
    context.gatherErrors = true;
    for (const auto& [key, value] : node.fields) {
        const FieldInfo* field = type->FindField(key);
        // A key the type does not have is a mistake in the test's own YAML. It is thrown as
        // another type so that it cannot pass for a content error.
        if (!field) throw std::logic_error("no field " + key);
        try {
            // The field may be declared by a base type, and its reader expects an object of the
            // type that declared it.
            field->read(field->declaredBy->Cast(into), value, context);
        } catch (const ContentError& error) {
            // A reader may still throw. The error joins the others and the next field is read.
            context.Report(error);
        }
    }
    // Checks that need more than one field wait until all are read, so a state may name a
    // parameter that is written further down.
    context.RunDeferred();
    return context.errors;
}

// For types that stand alone. An Animator has to sit on an object, so its test passes the
// component in.
template <class T>
std::vector<std::string> CheckErrors(std::string_view yaml) {
    T made;
    return CheckErrors(made, yaml);
}

// Searches within each message, so a case can give just the telling part of a long one.
bool Mentions(const std::vector<std::string>& errors, std::string_view text) {
    for (const std::string& error : errors)
        if (error.find(text) != std::string::npos) return true;
    return false;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Set before each test, since the templates and controllers named below are loaded from this
    // folder.
    void SetUp() override { Assets::SetContentFolder("test-content"); }
    static SceneObject& Make(std::string_view name) {
        SceneObject* made = Assets::Instantiate(name);
        // Ends the test with a reason instead of following a null pointer.
        if (!made) throw std::logic_error("no template");
        return *made;
    }
};

TEST_F(AnimatorTest, PropertiesReachTheObjectAndTheNumbersOfComponentFields) {
    SceneObject& object = SceneObject::Create("Lamp");
    TestLamp& lamp = object.Add<TestLamp>();
    // Each case is checked twice: landed looks at the object itself, and readBack is what the
    // property reports, which differs from the set value for an int or a bool.
    struct Case {
        const char* path;
        float set;
        float readBack;
        std::function<bool()> landed;
    };
    // An int is rounded, so 2.6 becomes 3, and a bool is on from 0.5 upwards. The cases share one
    // object and build on each other: tint.a compares the whole colour before tint.g changes it,
    // lit goes on and then off, and active is switched back on last.
    const Case cases[] = {
        {"position.x", 12, 12, [&] { return object.LocalPosition().x == 12; }},
        {"position.z", -3, -3, [&] { return object.LocalPosition().z == -3; }},
        {"scale.y", 2, 2, [&] { return object.LocalScale() == Vec3(1, 2, 1); }},
        {"angle", 30, 30, [&] { return std::abs(object.LocalAngle() - 30) < 1e-3f; }},
        {"TestLamp.tint.a", 0.25f, 0.25f,
         [&] {
             return lamp.tint == Color{1, 1, 1, 0.25f};
         }},
        {"TestLamp.tint.g", 0, 0, [&] { return lamp.tint.g == 0; }},
        {"TestLamp.fill", 0.7f, 0.7f, [&] { return lamp.fill == 0.7f; }},
        {"TestLamp.level", 2.6f, 3, [&] { return lamp.level == 3; }},
        {"TestLamp.lit", 0.6f, 1, [&] { return lamp.lit; }},
        {"TestLamp.lit", 0.4f, 0, [&] { return !lamp.lit; }},
        {"TestLamp.offset.y", 5, 5,
         [&] {
             return lamp.offset == Vec2{0, 5};
         }},
        {"active", 0.2f, 0, [&] { return !object.ActiveSelf(); }},
        {"active", 0.5f, 1, [&] { return object.ActiveSelf(); }},
    };
    for (const Case& c : cases) {
        const std::optional<AnimatedProperty> property = AnimatedProperty::Parse(c.path);
        ASSERT_TRUE(property) << c.path;
        // Looked up once and then handed to both Set and Get, which do not search for it again.
        Component* component = property->FindComponent(object);
        property->Set(object, component, c.set);
        EXPECT_TRUE(c.landed()) << c.path;
        EXPECT_NEAR(property->Get(object, component), c.readBack, 1e-4f) << c.path;
    }
    // The reason matters as much as the refusal, since it is what the author of a clip gets to
    // read.
    const std::pair<const char*, const char*> unknown[] = {
        {"position", "needs an axis"},
        {"scale.w", "needs an axis"},
        {"angle.x", "has no parts"},
        {"Lamp.tint.a", "names no object property"},
        {"TestLamp", "needs a field"},
        {"TestLamp.glow", "TestLamp has no field 'glow'"},
        {"TestLamp.tint", "is no number"},
        {"TestLamp.tint.q", "has no number 'q'"},
        {"TestLamp.fill.x", "has no number 'x'"},
    };
    for (const auto& [path, why] : unknown) {
        std::string reason;
        EXPECT_FALSE(AnimatedProperty::Parse(path, &reason)) << path;
        EXPECT_NE(reason.find(why), std::string::npos) << path << ": " << reason;
    }
}

TEST_F(AnimatorTest, AClipMovesItsObjectAndFadesAChildsColour) {
    SceneObject& slider = Make("Test/Beater");
    auto* animator = slider.Get<Animator>();
    const TestLamp* lamp = slider.Find("Lamp")->Get<TestLamp>();
    animator->Play("Slide");
    // 30 frames are half of the one-second slide, so x is halfway to 100 and the alpha halfway
    // down from 1.
    RunFrames(30);
    EXPECT_NEAR(slider.LocalPosition().x, 50, 0.01f);
    EXPECT_NEAR(lamp->tint.a, 0.5f, 1e-4f);
    EXPECT_EQ(lamp->tint.r, 1);  // the other parts of the colour stay as they were
    // 70 frames in total pass the end. The values are compared exactly here: the clip has to land
    // on its last key, not near it.
    RunFrames(40);
    EXPECT_EQ(slider.LocalPosition().x, 100);
    EXPECT_EQ(lamp->tint.a, 0);
    EXPECT_TRUE(animator->IsInState("Slide"));
    // A state that does not loop goes on counting time after its clip has ended, so a value above
    // 1 is how to tell that it is done.
    EXPECT_GT(animator->NormalizedTime(), 1);
    EXPECT_EQ(slider.Get<TestCannon>()->heard, Heard{"slid"});  // a clip that does not loop passes its end once
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST_F(AnimatorTest, ALongFrameFiresEveryEventOfEveryTurnInOrderOnce) {
    // The loop has events at 0, 0.5 and 1 s: the end of one turn and the start of the next come at one moment.
    const Heard upTo2_75{"start", "half", "end", "start", "half", "end", "start", "half"};
    // Three seconds end exactly on the close of the third turn, so that turn's end and the fourth
    // turn's start belong to the frame as well.
    Heard upTo3 = upTo2_75;
    upTo3.insert(upTo3.end(), {"end", "start"});
    struct Case {
        const char* what;
        std::vector<float> frames;
        Heard heard;
    };
    // 165 frames at sixty a second make 2.75 seconds, so three of the cases cover the same time in
    // different steps. In the third the first frame stops on an event, which must fire there and
    // not again when the next frame begins at that moment.
    const Case cases[] = {
        {"one frame of 3 s", {3}, upTo3},
        {"one frame of 2.75 s", {2.75f}, upTo2_75},
        {"two frames meeting at an event", {1, 1.75f}, upTo2_75},
        {"sixty frames a second", std::vector<float>(165, Frame60), upTo2_75},
    };
    for (const Case& c : cases) {
        SceneObject& beater = Make("Test/Beater");
        World::Frame(0);  // starts it, and fires the events at time 0 of the state it starts in
        for (float seconds : c.frames) World::Frame(seconds);
        EXPECT_EQ(beater.Get<TestCannon>()->heard, c.heard) << c.what;
        EXPECT_TRUE(beater.Get<Animator>()->IsInState("Beat"));
        // Removed so that the next case runs with its own beater alone.
        SceneObject::Destroy(beater);
    }
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST_F(AnimatorTest, ATriggerArmsTheCannonThenExitTimesShootAndReturnItToIdle) {
    struct Case {
        const char* what;
        float power;
        std::vector<float> frames;
        Heard heard;
        const char* state;
    };
    // At power 1 the whole round is over within a second, in sixty frames or in one. At 0.5 the
    // shot falls between 0.65 and 0.75 seconds, and the cannon is still Shooting after it.
    const Case cases[] = {
        {"at sixty frames a second", 1, std::vector<float>(60, Frame60), {"armed", "shoot 3"}, "Idle"},
        {"in one long frame", 1, {1}, {"armed", "shoot 3"}, "Idle"},
        {"at half power, before the shot", 0.5f, {0.65f}, {"armed"}, "Shooting"},
        {"at half power, after the shot", 0.5f, {0.75f}, {"armed", "shoot 3"}, "Shooting"},
    };
    for (const Case& c : cases) {
        SceneObject& cannon = Make("Test/Cannon");
        auto* animator = cannon.Get<Animator>();
        // Lets the cannon enter its first state before the trigger is set.
        World::Frame(Frame60);
        EXPECT_TRUE(animator->IsInState("Idle")) << c.what;
        // Both are set between frames and take effect with the next one, so Power already holds
        // when the trigger starts the round.
        animator->SetFloat("Power", c.power);
        animator->SetTrigger("Fire");
        for (float seconds : c.frames) World::Frame(seconds);
        EXPECT_EQ(cannon.Get<TestCannon>()->heard, c.heard) << c.what;
        EXPECT_EQ(animator->CurrentStateName(), c.state) << c.what;
        // Arming ended on its last pose, even when the frame went past it into a state that drives nothing.
        EXPECT_NEAR(cannon.LocalAngle(), 30, 1e-3f) << c.what;
        SceneObject::Destroy(cannon);
    }
    // The trigger was used up: idle, the cannon stays idle.
    SceneObject& cannon = Make("Test/Cannon");
    World::Frame(Frame60);
    cannon.Get<Animator>()->SetTrigger("Fire");
    // Set and taken back between two frames, the trigger is gone before the next frame looks at
    // the transitions, so nothing is heard for a whole second.
    cannon.Get<Animator>()->ResetTrigger("Fire");
    World::Frame(1);
    EXPECT_TRUE(cannon.Get<TestCannon>()->heard.empty());
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST_F(AnimatorTest, AnyStateTransitionsLeadOnceAndExitTimesInALoopComeInEachTurn) {
    SceneObject& cannon = Make("Test/Cannon");
    auto* animator = cannon.Get<Animator>();
    // A reference, so it shows what is heard later without being fetched again.
    const Heard& heard = cannon.Get<TestCannon>()->heard;
    World::Frame(Frame60);
    animator->SetBool("Jam", true);
    // 1.2 seconds of a one-second loop: start at 0, half at 0.5, then end and start together at 1.
    // Entering the state again on each frame would fill the record with start.
    RunFrames(72);  // 1.2 s: entered once, not again every frame while the flag holds
    EXPECT_TRUE(animator->IsInState("Jammed"));
    EXPECT_EQ(heard, (Heard{"start", "half", "end", "start"}));
    animator->SetBool("Jam", false);
    // Brings the state to 1.4 turns.
    World::Frame(0.2f);  // the exit point of this turn, 1.5, is still ahead
    EXPECT_TRUE(animator->IsInState("Jammed"));
    // Now at 1.6, past the exit point. The transition is taken at 1.5 within the frame and not at
    // its end.
    World::Frame(0.2f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(heard.back(), "half");  // the old state's events up to the moment it was left
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST_F(AnimatorTest, AnEventThatPlaysAStateHandsItTheRestOfTheFrame) {
    SceneObject& beater = Make("Test/Beater");
    auto* animator = beater.Get<Animator>();
    animator->Play("Hand");
    // A frame of no length enters the state before any time is spent.
    World::Frame(0);
    World::Frame(2);  // 0.5 s of the hand-over, then 1.5 s of the slide
    EXPECT_EQ(beater.Get<TestCannon>()->heard, (Heard{"play Slide", "slid"}));
    EXPECT_TRUE(animator->IsInState("Slide"));
    // The slide got 1.5 of the 2 seconds and is one second long. If it had been given the whole
    // frame, this would be 2.
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-4f);
    EXPECT_EQ(beater.LocalPosition().x, 100);
    EXPECT_TRUE(Log::TakeFaults().empty());

    // A state that plays itself at its start would never let the frame end: it is a fault, and the frame ends.
    animator->Play("Echo");
    World::Frame(Frame60);
    // The fault names the state, so the loop can be found in the content.
    EXPECT_TRUE(Mentions(Log::TakeFaults(), "change round in a loop at 'Echo'"));
    // The animator still works after the fault and has not left the state.
    World::Frame(Frame60);
    EXPECT_TRUE(animator->IsInState("Echo"));
}

TEST_F(AnimatorTest, ParametersKeepTheirTypeAndAWrongNameOrTypeIsAFault) {
    auto* animator = Make("Test/Cannon").Get<Animator>();
    EXPECT_FLOAT_EQ(animator->GetFloat("Power"), 1);  // its default
    animator->SetFloat("Power", 2.5f);
    animator->SetBool("Jam", true);
    EXPECT_FLOAT_EQ(animator->GetFloat("Power"), 2.5f);
    EXPECT_TRUE(animator->GetBool("Jam"));
    EXPECT_TRUE(Log::TakeFaults().empty());
    // A value of the wrong type is refused and not converted, so Power does not become 1.
    animator->SetBool("Power", true);
    animator->SetInteger("Lives", 3);
    // Reading with the wrong type gives 0 and is a fault as well. With the two wrong calls before
    // it that makes three.
    EXPECT_EQ(animator->GetInteger("Power"), 0);
    const std::vector<std::string> faults = Log::TakeFaults();
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_TRUE(Mentions(faults, "'Power' is a float, not a bool"));
    EXPECT_TRUE(Mentions(faults, "there is no parameter 'Lives' to set"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Power"), 2.5f);  // a wrong call changes nothing
}

TEST_F(AnimatorTest, AnEventCallsItsOperationOnEveryComponentThatHasItAndAMissingOneIsAFault) {
    SceneObject& gun = SceneObject::Create("Gun");
    // The references are kept while more components are added to the same object, so adding one
    // must not move the others.
    auto& first = gun.Add<TestCannon>();
    gun.Add<TestLamp>();
    auto& second = gun.Add<TestCannon>();
    auto& animator = gun.Add<Animator>();
    // The controller is given after the component was added, unlike in a template. The animator
    // has to start from it just the same.
    animator.SetController(Assets::Load<AnimatorController>("Test/Animation/Cannon"));
    World::Frame(Frame60);
    animator.SetTrigger("Fire");
    World::Frame(1);
    EXPECT_EQ(first.heard, (Heard{"armed", "shoot 3"}));
    // Both cannons hear the same, and the lamp between them, which has neither operation, causes
    // no fault.
    EXPECT_EQ(second.heard, first.heard);
    EXPECT_TRUE(Log::TakeFaults().empty());

    // An object with nothing but an animator, so the events of its clips find no one to call.
    auto& mute = SceneObject::Create("Mute").Add<Animator>();
    mute.SetController(Assets::Load<AnimatorController>("Test/Animation/Cannon"));
    World::Frame(Frame60);
    mute.SetTrigger("Fire");
    World::Frame(1);
    const std::vector<std::string> faults = Log::TakeFaults();
    // One fault for each event that fired: one for Mark, one for OnShoot.
    EXPECT_EQ(faults.size(), 2u);
    EXPECT_TRUE(Mentions(faults, "Mute (Animator): no component here has the operation 'Mark'"));
    EXPECT_TRUE(Mentions(faults, "no component here has the operation 'OnShoot'"));
    EXPECT_TRUE(mute.IsInState("Idle"));  // the state machine goes on regardless
}

TEST_F(AnimatorTest, RealTimeAnimatorsRunAtTimeScaleZeroAndGameTimeOnesDoNot) {
    SceneObject& game = Make("Test/Beater");
    SceneObject& real = Make("Test/BeaterReal");
    // Set after the objects are made and before the first frame, so the game-time animator gets no
    // time at all.
    Time::SetScale(0);
    // 36 frames are 0.6 seconds of real time, past the event at 0.5.
    RunFrames(36);
    EXPECT_EQ(real.Get<TestCannon>()->heard, (Heard{"start", "half"}));
    EXPECT_NEAR(real.Get<Animator>()->NormalizedTime(), 0.6f, 1e-4f);
    EXPECT_EQ(game.Get<TestCannon>()->heard, Heard{"start"});  // entered at time 0, and no further
    EXPECT_EQ(game.Get<Animator>()->NormalizedTime(), 0);
    // The scale is global. Left at 0 it would stop the animators of the tests that follow.
    Time::SetScale(1);
}

TEST_F(AnimatorTest, PlayEntersAStateAtOnceAndItsEventsFireFromThatPoint) {
    // An event that lies exactly at the entry point fires, those before it are skipped: entering
    // at 0.5 hears half but not start, and entering at 0.75 hears nothing yet.
    const std::pair<float, Heard> cases[] = {{0, {"start"}}, {0.5f, {"half"}}, {0.75f, {}}};
    for (const auto& [at, heard] : cases) {
        SceneObject& beater = Make("Test/Beater");
        auto* animator = beater.Get<Animator>();
        // Leaves the first state before a frame has run, so its own start event is not in the
        // record and what is heard comes from the later Play.
        animator->Play("Slide");
        World::Frame(Frame60);
        animator->Play("Beat", at);
        // Checked before a frame runs: Play changes the state right away, while the events wait
        // for the frame.
        EXPECT_TRUE(animator->IsInState("Beat"));
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), at);
        // A frame of no length fires what lies at the entry point and moves no further.
        World::Frame(0);
        EXPECT_EQ(beater.Get<TestCannon>()->heard, heard) << at;
        SceneObject::Destroy(beater);
    }
    SceneObject& beater = Make("Test/Beater");
    beater.Get<Animator>()->Play("Nowhere");
    EXPECT_TRUE(Mentions(Log::TakeFaults(), "there is no state 'Nowhere' to play"));
    // A wrong name leaves the current state as it was.
    EXPECT_TRUE(beater.Get<Animator>()->IsInState("Beat"));
    EXPECT_TRUE(beater.Get<Animator>()->HasState("Slide"));
    EXPECT_FALSE(beater.Get<Animator>()->HasState("Nowhere"));
}

TEST_F(AnimatorTest, DisablingPausesItAndOnlyARestartingOneStartsOverWhenEnabled) {
    for (const bool restarts : {false, true}) {
        SceneObject& beater = Make("Test/Beater");
        auto* animator = beater.Get<Animator>();
        animator->SetRestartOnEnable(restarts);
        animator->Play("Slide");
        // 18 frames are 0.3 seconds of the slide.
        RunFrames(18);
        animator->SetEnabled(false);
        // Half a second passes while it is disabled. The time must stay at 0.3 and not catch up
        // later.
        RunFrames(30);
        EXPECT_NEAR(animator->NormalizedTime(), 0.3f, 1e-4f);
        animator->SetEnabled(true);
        // Seen at once on enabling, without a frame. Starting over means going back to the
        // controller's first state, Beat, and not to the start of the state it was in.
        EXPECT_EQ(animator->CurrentStateName(), restarts ? "Beat" : "Slide");
        EXPECT_NEAR(animator->NormalizedTime(), restarts ? 0 : 0.3f, 1e-4f);
        SceneObject::Destroy(beater);
    }
}

TEST_F(AnimatorTest, WrongControllersAndClipsAreContentErrorsNamingTheLine) {
    const std::string good =
        "parameters: [{name: Fire, type: Trigger}, {name: Power, type: Float}]\n"
        "states: [{name: Idle}, {name: Shoot}]\n";
    // Each text has a single mistake, and the expected part of the message shows which rule caught
    // it. Some cases name a state or parameter that can only be checked against the rest of the
    // controller.
    const std::pair<std::string, std::string> controllers[] = {
        {good + "transitions: [{from: Idle, to: Nowhere}]", "bad.yaml:3: there is no state 'Nowhere' to enter"},
        {good + "transitions: [{from: Nowhere, to: Idle}]", "bad.yaml:3: there is no state 'Nowhere' to leave"},
        {good + "transitions:\n  - {from: any, to: Idle, conditions: [Ready]}",
         "bad.yaml:4: there is no parameter 'Ready'"},
        {good + "transitions: [{from: Idle, to: Shoot, conditions: [Power]}]", "'Power' is a number"},
        {good + "transitions: [{from: Idle, to: Shoot, conditions: [Fire > 1]}]", "'Fire' is a flag"},
        {good + "transitions: [{from: Idle, to: Shoot, conditions: [Power >]}]", "bad.yaml:3:"},
        {good + "transitions: [{from: Idle, to: Shoot, exitTime: -1}]", "an exit time is a normalised time"},
        {good + "defaultState: Sleep", "bad.yaml:3: there is no state 'Sleep'"},
        {"states: [{name: Idle}, {name: Idle}]", "bad.yaml:1: there are two states 'Idle'"},
        {"states: [{name: any}]", "'any' cannot name a state"},
        {"states: [{name: Idle, speedParameter: Fire}]\nparameters: [{name: Fire, type: Trigger}]",
         "no float or int parameter 'Fire'"},
        {"states: [{name: Idle}]\nparameters: [{name: Fire, type: Trigger, default: 1}]", "a trigger has no default"},
        {"states: [{name: Idle}]\nparameters: [{name: Fire, type: Pulse}]", "'Pulse' is no member"},
        {"states: []", "a controller has at least one state"},
    };
    for (const auto& [yaml, message] : controllers) {
        const std::vector<std::string> errors = CheckErrors<AnimatorController>(yaml);
        // Prints the text and the first error, because the loop would otherwise not tell which
        // case failed.
        EXPECT_TRUE(Mentions(errors, message)) << yaml << "\n-> " << (errors.empty() ? "no error" : errors[0]);
    }
    AnimatorController linked;
    // The counterpart to the errors above: a trigger stands alone as a condition, and a number
    // needs a comparison.
    EXPECT_TRUE(
        CheckErrors(linked, good + "transitions: [{from: Idle, to: Shoot, conditions: [Fire, Power > 0.5]}]").empty());
    // A controller without errors has had its names resolved by the time the check returns.
    EXPECT_TRUE(linked.Linked());

    // A clip is checked without an object: the component type and its fields are known by name,
    // and an event has to lie within the clip's length.
    const std::pair<std::string, std::string> clips[] = {
        {"tracks:\n  - {property: TestLamp.glow, curve: linear}", "bad.yaml:2: TestLamp has no field 'glow'"},
        {"tracks:\n  - {property: Glow.a, curve: linear}", "bad.yaml:2: 'Glow.a' names no object property"},
        {"tracks:\n  - {property: angle}", "needs 'curve'"},
        {"length: 1\nevents:\n  - {time: 2, operation: Mark}", "bad.yaml:3: the event 'Mark' at 2 s lies outside"},
    };
    for (const auto& [yaml, message] : clips) {
        const std::vector<std::string> errors = CheckErrors<AnimationClip>(yaml);
        EXPECT_TRUE(Mentions(errors, message)) << yaml << "\n-> " << (errors.empty() ? "no error" : errors[0]);
    }
}

TEST_F(AnimatorTest, TheContentCheckHoldsAnAnimatorsObjectToWhatItsClipsName) {
    // The clips of this controller drive a child "Lamp" and call Mark; this object has neither.
    SceneObject& mute = SceneObject::Create("Mute");
    auto& animator = mute.Add<Animator>();
    // The controller itself is sound. The errors come from holding it against this object, and so
    // they name the line that gives the animator its controller.
    const std::vector<std::string> errors = CheckErrors(animator, "controller: Test/Animation/Beating");
    // The message names the clip that asks for the operation, Beat, and not the controller that
    // was loaded, since the clip is the place to look.
    EXPECT_TRUE(Mentions(errors, "bad.yaml:1: no component here has the operation 'Mark' that Test/Animation/Beat"));
    EXPECT_TRUE(Mentions(errors, "bad.yaml:1: there is no object 'Lamp' for Test/Animation/Beat to drive"));
    // This template has a child named Lamp and a TestCannon, so the same controller reads without
    // an error.
    SceneObject& lampless = Make("Test/Beater");
    EXPECT_TRUE(CheckErrors(*lampless.Get<Animator>(), "controller: Test/Animation/Beating").empty());
}

}  // namespace
}  // namespace kelto
