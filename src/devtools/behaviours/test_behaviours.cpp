/*
 * Registers nine developers' components and defines them section by section, with the clipboard
 * helper at the end. The sections share no state: each component works on its own fields through
 * the hooks it overrides. Six of them do their work in `OnFrame`, while `InputDebugger` waits for
 * events, `TestBallShooter` runs a routine and `FlightPointGizmo` only describes its fields. Each
 * `Describe` binds fields to names and marks the component as a debug tool.
 */
#include "devtools/behaviours/test_behaviours.h"

#include <fmt/format.h>

#include <chrono>

#include "ballgames/cannon/ball_launcher.h"
#include "ballgames/goals/goal_resizer.h"
#include "core/game/game_manager.h"
#include "core/utilities/debug.h"
#include "engine/app/application.h"
#include "engine/assets/asset_codecs.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/clipboard.h"
#include "engine/render/components/drawable.h"
#include "engine/render/components/sorting_layers.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "match/input/kelto_input_manager.h"
#include "save/player_data_object.h"
#include "ui/elements/editor_markers.h"

namespace kelto {

KELTO_COMPONENT(InputDebugger);
KELTO_COMPONENT(VariableToText);
KELTO_COMPONENT(TestInput);
KELTO_COMPONENT(TestBallShooter);
KELTO_COMPONENT(FlightTestScript);
KELTO_COMPONENT(FlightPointGizmo);
KELTO_COMPONENT(GameobjectTest);
KELTO_COMPONENT(GyroAccelerometerTest);
KELTO_COMPONENT(testingScript);

// ---- InputDebugger ----

void InputDebugger::Describe(Type<InputDebugger>& type) {
    type.Field("_debugP1HorizontalEvents", &InputDebugger::_debugP1HorizontalEvents)
        .Field("_debugP1JumpEvents", &InputDebugger::_debugP1JumpEvents)
        .Field("_debugP2HorizontalEvents", &InputDebugger::_debugP2HorizontalEvents)
        .Field("_debugP2HJumpEvents", &InputDebugger::_debugP2HJumpEvents)
        .DebugTool();
}

// Has to name every event that `OnEnable` may add to; one left out would keep its listener after
// the component is disabled.
void InputDebugger::RemoveAll() {
    KeltoInputManager::OnP1Horizontal.Remove(*this);
    KeltoInputManager::OnP1HorizontalRaw.Remove(*this);
    KeltoInputManager::OnP1JumpButtonDown.Remove(*this);
    KeltoInputManager::OnP1JumpButtonUp.Remove(*this);
    KeltoInputManager::OnP2Horizontal.Remove(*this);
    KeltoInputManager::OnP2HorizontalRaw.Remove(*this);
    KeltoInputManager::OnP2JumpButtonDown.Remove(*this);
    KeltoInputManager::OnP2JumpButtonUp.Remove(*this);
}

void InputDebugger::OnEnable() {
    // Makes enabling repeatable: listeners left from an earlier enable go before new ones are
    // added.
    RemoveAll();
    // Each switch governs a pair of events, here the horizontal value and its raw form; it is not
    // looked at again when an event arrives.
    if (_debugP1HorizontalEvents) {
        KeltoInputManager::OnP1Horizontal.Add(*this, [](float v) { Debug::Log(fmt::format("p1 horizontal event: {}", v)); });
        KeltoInputManager::OnP1HorizontalRaw.Add(
            *this, [](float v) { Debug::Log(fmt::format("p1 horizontal raw event: {}", v)); });
    }
    if (_debugP1JumpEvents) {
        KeltoInputManager::OnP1JumpButtonDown.Add(*this, [] { Debug::Log("p1 jump button down event"); });
        KeltoInputManager::OnP1JumpButtonUp.Add(*this, [] { Debug::Log("p1 jump button up event"); });
    }
    if (_debugP2HorizontalEvents) {
        KeltoInputManager::OnP2Horizontal.Add(*this, [](float v) { Debug::Log(fmt::format("p2 horizontal event: {}", v)); });
        KeltoInputManager::OnP2HorizontalRaw.Add(
            *this, [](float v) { Debug::Log(fmt::format("p2 horizontal raw event: {}", v)); });
    }
    if (_debugP2HJumpEvents) {
        KeltoInputManager::OnP2JumpButtonDown.Add(*this, [] { Debug::Log("p2 jump button down"); });
        KeltoInputManager::OnP2JumpButtonUp.Add(*this, [] { Debug::Log("p2 jump button up"); });
    }
}

void InputDebugger::OnDisable() {
    // Works even if no switch was on, since `RemoveAll` goes through all the events in any case.
    RemoveAll();
}

// ---- VariableToText ----

void VariableToText::Describe(Type<VariableToText>& type) {
    type.Field("id", &VariableToText::id).DebugTool();
}

void VariableToText::OnStart() {
    // Keeps the label's first text as the caption. This has to happen before `OnFrame` writes to
    // the label, or an old value would become part of the caption.
    if (auto* label = Owner().Get<Text>()) text = label->text;
}

void VariableToText::OnFrame() {
    const GameManager* game = GameManager::Instance();
    // Without a game the label keeps what it shows, as it does for an `id` other than 0 or 1, or
    // for 1 while there is no profile.
    if (!game) return;
    int value = 0;
    if (id == 0) value = game->overrideMatchLength;
    else if (id == 1 && game->HasProfile()) value = game->PlayerData().AIDifficulty;
    else return;
    // `oml` holds the value last handled, so the label is written only when the value changes.
    if (value == oml) return;
    oml = value;
    // With the caption "Length" and `id` 0, a value of 90 shows "Length 90" and 0 shows "Length
    // Disabled"; with `id` 1 a 0 is shown as the number.
    if (auto* label = Owner().Get<Text>())
        label->SetText(id == 0 && value == 0 ? text + " Disabled" : fmt::format("{} {}", text, value));
}

// ---- TestInput ----

void TestInput::Describe(Type<TestInput>& type) {
    type.Field("inputName", &TestInput::inputName).DebugTool();
}

void TestInput::OnFrame() {
    const Application* app = Application::Current();
    auto* label = Owner().Get<Text>();
    // Both are looked up anew each frame, so the display starts by itself once the application and
    // the label exist.
    if (!app || !label) return;
    // Player 2's horizontal control, as the match names it.
    const VirtualInput& controls = app->Controls();
    const char* axis = "HorizontalP2";
    // The axis is asked for only if it is registered; until then it shows as 0.
    const float value = controls.HasAxis(axis) ? controls.GetAxis(axis) : 0;
    // The same name is looked up among the buttons, separately from the axes, so either may be
    // present without the other.
    const bool held = controls.HasButton(axis) && controls.GetButton(axis);
    label->SetText(fmt::format("Axis: {}\nButton:{}", value, held ? "True" : "False"));
}

// ---- TestBallShooter ----

void TestBallShooter::Describe(Type<TestBallShooter>& type) {
    type.Field("Ball", &TestBallShooter::Ball)
        .Field("BallLauncher", &TestBallShooter::BallLauncher)
        .Field("Target", &TestBallShooter::Target)
        .Field("shootingFreq", &TestBallShooter::shootingFreq)
        .DebugTool();
}

void TestBallShooter::OnStart() {
    // The routine starts only if ball and cannon are set at this point; one assigned later does
    // not start it.
    if (Ball && BallLauncher && BallLauncher->Get<kelto::BallLauncher>()) Start(Shoot());
}

Routine TestBallShooter::Shoot() {
    kelto::BallLauncher* cannon = BallLauncher ? BallLauncher->Get<kelto::BallLauncher>() : nullptr;
    if (!cannon || !Ball) co_return;
    // The original ball goes in first, without a target; the target is needed only after the wait.
    cannon->AddToLaunchQueue(*Ball);
    co_await Seconds(2);
    // Without a target the routine ends here, after the single launch.
    if (!Target) co_return;
    // The wait gives other code time to destroy the cannon, so the pointer from before it must not
    // be used again.
    cannon = BallLauncher ? BallLauncher->Get<kelto::BallLauncher>() : nullptr;
    if (!cannon || !Ball) co_return;
    // Comes before the first copy is queued, so the cannon has the target's position by then. The
    // position is read once; a target that moves later is not followed.
    cannon->SuddenDeathStart(Target->Position());
    cannon->AddToLaunchQueue(World::Instantiate(*Ball));
    for (;;) {
        // The frequency field is in fact the pause between launches, in seconds, and is read anew
        // each round, so a change applies from the next wait.
        co_await Seconds(shootingFreq);
        cannon = BallLauncher ? BallLauncher->Get<kelto::BallLauncher>() : nullptr;
        if (!cannon || !Ball) co_return;
        cannon->AddToLaunchQueue(World::Instantiate(*Ball));
    }
}

// ---- FlightTestScript ----

void FlightTestScript::Describe(Type<FlightTestScript>& type) {
    type.Field("goal1", &FlightTestScript::goal1)
        .Field("goal2", &FlightTestScript::goal2)
        .Field("size", &FlightTestScript::size)
        .DebugTool();
}

void FlightTestScript::OnStart() {
    Start(StartResize());
}

Routine FlightTestScript::StartResize() {
    // Each goal is optional, so the script also works with one of them or none.
    if (goal1) goal1->StartResizer(20, 1);
    if (goal2) goal2->StartResizer(20, 1);
    co_return;
}

void FlightTestScript::OnFrame() {
    const Input* input = EventSystem::CurrentInput();
    // Leaves before the goals are touched, so without an input they keep their last `NewSize`.
    if (!input) return;
    if (input->GetKey("u")) size += 5;
    if (input->GetKey("d")) size -= 5;
    // The list holds copies of the two references, but they lead to the same goals, so the writes
    // below reach them.
    for (const Ref<GoalResizer>& goal : {goal1, goal2})
        if (goal) {
            // Set again each frame together with the size, so a goal assigned while the game runs
            // is picked up too.
            goal->ContinuousResize = true;
            goal->NewSize = static_cast<float>(size);
        }
}

// ---- FlightPointGizmo ----

void FlightPointGizmo::Describe(Type<FlightPointGizmo>& type) {
    type.Field("IdleRadius", &FlightPointGizmo::IdleRadius)
        .Field("IdleColor", &FlightPointGizmo::IdleColor)
        .Field("SelectedRadius", &FlightPointGizmo::SelectedRadius)
        .Field("SelectedColor", &FlightPointGizmo::SelectedColor)
        .DebugTool();
}

// ---- GameobjectTest ----

void GameobjectTest::Describe(Type<GameobjectTest>& type) {
    type.Field("prefab", &GameobjectTest::prefab)
        .Field("amount", &GameobjectTest::amount)
        .Field("timeText", &GameobjectTest::timeText)
        .Operation("ClearScene", &GameobjectTest::ClearScene)
        .DebugTool();
}

void GameobjectTest::OnFrame() {
    const Input* input = EventSystem::CurrentInput();
    if (!input) return;
    // J does nothing without a template; K needs none. Pressing both in one frame makes two runs,
    // each timed on its own.
    if (input->GetKeyDown("j") && prefab) Make(true);
    if (input->GetKeyDown("k")) Make(false);
}

void GameobjectTest::Make(bool copies) {
    using Clock = std::chrono::steady_clock;
    // A steady clock never goes back, so the difference cannot be upset by a change of the system
    // time.
    const auto start = Clock::now();
    Debug::Log(fmt::format("start: {:.6f}", std::chrono::duration<double>(start.time_since_epoch()).count()));
    // An `amount` of 0 or less makes nothing, but the times are still reported.
    for (int i = 0; i < amount; ++i) {
        SceneObject* made = nullptr;
        if (copies) {
            made = &Assets::Instantiate(*prefab, {100, 100, 0});
        } else {
            made = &SceneObject::Create("GameObject");
            made->SetPosition({100, 100, 0});
            // These objects are not quite bare: each carries this one component.
            made->Add<GameObjectComponentToAdd>();
        }
        // Adds to what earlier runs made, so `Made` counts across runs until `ClearScene`.
        objects.emplace_back(*made);
    }
    const auto end = Clock::now();
    const double elapsed = std::chrono::duration<double>(end - start).count();
    Debug::Log(fmt::format("end: {:.6f}", std::chrono::duration<double>(end.time_since_epoch()).count()));
    Debug::Log(fmt::format("elapsed: {:.6f}", elapsed));
    if (timeText) timeText->SetText(fmt::format("elapsed time: {:.6f}", elapsed));
}

void GameobjectTest::ClearScene() {
    std::vector<Ref<SceneObject>> made;
    // After the swap `Made` answers 0 at once, even while the objects are still being destroyed.
    made.swap(objects);
    for (const Ref<SceneObject>& object : made)
        if (object) SceneObject::Destroy(*object);
}

// ---- GyroAccelerometerTest ----

void GyroAccelerometerTest::Describe(Type<GyroAccelerometerTest>& type) {
    type.Field("rotateX", &GyroAccelerometerTest::rotateX)
        .Field("rotateY", &GyroAccelerometerTest::rotateY)
        .Field("rotateZ", &GyroAccelerometerTest::rotateZ)
        .Field("MinMaxX", &GyroAccelerometerTest::MinMaxX)
        .Field("MinMaxY", &GyroAccelerometerTest::MinMaxY)
        .Field("MinMaxZ", &GyroAccelerometerTest::MinMaxZ)
        .Operation("Test", &GyroAccelerometerTest::Test)
        .DebugTool();
}

namespace {

Vec3 Acceleration() {
    const Input* input = EventSystem::CurrentInput();
    return input ? input->Acceleration() : Vec3{};
}

/// Strictly between the limits' second and first parts.
bool Within(float angle, Vec2 limits) {
    return angle > limits.y && angle < limits.x;
}

}  // namespace

void GyroAccelerometerTest::OnFrame() {
    const Vec3 a = Acceleration();
    // Here `rotateY` switches the turn about x and `rotateX` the one about y, since each flag
    // belongs to a part of the acceleration and not to the axis it turns. `rotateZ` has no effect.
    Turn({rotateY ? a.y : 0, rotateX ? a.x : 0, 0}, false);
}

void GyroAccelerometerTest::Test() {
    const Vec3 a = Acceleration();
    // Here each part turns about the axis of its own name, and the z limits are tested as well.
    Turn({rotateX ? a.x : 0, rotateY ? a.y : 0, rotateZ ? a.z : 0}, true);
}

void GyroAccelerometerTest::Turn(Vec3 step, bool limitZ) {
    // The angles as they would be after the step, worked out first so that the limits can be
    // tested before anything is turned.
    Vec3 angles = Owner().LocalRotation().Euler() + step;
    // Taking 360 away repeatedly copes with more than one full turn: 800 goes to 440 and then to
    // 80.
    for (float* angle : {&angles.x, &angles.y, &angles.z})
        while (*angle > 360) *angle -= 360;
    Debug::Log(fmt::format("Final: ({:.6f}, {:.6f}, {:.6f})", angles.x, angles.y, angles.z));
    // Each axis is tested by itself, so one step may be dropped while the others still apply.
    if (Within(angles.x, MinMaxX)) step.x = 0;
    if (Within(angles.y, MinMaxY)) step.y = 0;
    if (limitZ && Within(angles.z, MinMaxZ)) step.z = 0;
    Owner().SetLocalRotation(Owner().LocalRotation() * Quat::FromEuler(step));
}

// ---- testingScript ----

void testingScript::Describe(Type<testingScript>& type) {
    type.Field("layer", &testingScript::layer).Field("indx", &testingScript::indx).DebugTool();
}

void testingScript::OnFrame() {
    auto* drawable = Owner().Get<Drawable>();
    if (!drawable) return;
    // Written each frame, so a change to either field shows while the game runs, and a value set
    // elsewhere is overwritten.
    drawable->sortingOrder = indx;
    // A name that matches no sorting layer leaves the drawable on its present one; the order above
    // is set regardless.
    if (const auto value = SortingLayers::FromName(layer)) drawable->sortingLayer = SortingLayer{*value};
}

// ---- EditorBoard ----

void EditorBoard::SetText(const std::string& text) {
    // Goes straight to the clipboard, so a later `GetText` may return what something else has put
    // there since.
    Clipboard::SetText(text);
}

std::string EditorBoard::GetText() {
    return Clipboard::Text();
}

}  // namespace kelto
