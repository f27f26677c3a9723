#pragma once
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace kelto {

class GoalResizer;
class Template;
class Text;

/// Writes the players' input events to the log, those its switches choose.
class InputDebugger : public Component {
public:
    static void Describe(Type<InputDebugger>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void RemoveAll();

    bool _debugP1HorizontalEvents = true, _debugP1JumpEvents = true, _debugP2HorizontalEvents = true,
         _debugP2HJumpEvents = true;
};

/// A label that shows a debug value after its own text: the match length override (0) or the challenges' computer
/// strength (1).
class VariableToText : public Component {
public:
    static void Describe(Type<VariableToText>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    int id = 0;
    int oml = -5;  // the value shown last
    std::string text;
};

/// A label showing player 2's horizontal control as the engine reads it.
class TestInput : public Component {
public:
    static void Describe(Type<TestInput>& type);

private:
    void OnFrame() override;

    std::string inputName;
};

/// Feeds a ball cannon: its ball at once, then after two seconds copies of it aimed at a target, for ever.
class TestBallShooter : public Component {
public:
    static void Describe(Type<TestBallShooter>& type);

private:
    void OnStart() override;
    Routine Shoot();

    Ref<SceneObject> Ball, BallLauncher, Target;
    float shootingFreq = 2;  // seconds
};

/// Two goals that grow to 20 at the start and then follow the keys: U makes them larger, D smaller.
class FlightTestScript : public Component {
public:
    static void Describe(Type<FlightTestScript>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    Routine StartResize();

    Ref<GoalResizer> goal1, goal2;
    int size = 0;
};

/// A marker for placing flight points in an editor; a running game draws nothing of it.
class FlightPointGizmo : public Component {
public:
    static void Describe(Type<FlightPointGizmo>& type);

private:
    float IdleRadius = 5;
    Color IdleColor = colors::White;
    float SelectedRadius = 10;
    Color SelectedColor{1, 0, 0, 1};
};

/// Measures making objects: J makes `amount` copies of its template, K as many empty objects, and the time taken
/// shows in `timeText`.
class GameobjectTest : public Component {
public:
    static void Describe(Type<GameobjectTest>& type);

    void ClearScene();
    int Made() const { return static_cast<int>(objects.size()); }

private:
    void OnFrame() override;
    void Make(bool copies);

    const Template* prefab = nullptr;
    int amount = 1000;
    Ref<Text> timeText;
    std::vector<Ref<SceneObject>> objects;
};

/// Turns its object by the device's acceleration, each axis within its limits.
class GyroAccelerometerTest : public Component {
public:
    static void Describe(Type<GyroAccelerometerTest>& type);

    /// The same with each axis driven by its own part of the acceleration.
    void Test();

private:
    void OnFrame() override;
    void Turn(Vec3 step, bool limitZ);

    bool rotateX = false, rotateY = false, rotateZ = false;
    Vec2 MinMaxX, MinMaxY, MinMaxZ;
};

/// Keeps its renderer on a sorting layer and order.
class testingScript : public Component {
public:
    static void Describe(Type<testingScript>& type);

private:
    void OnFrame() override;

    std::string layer = "default";
    int indx = 0;
};

/// The clipboard for developers' tools.
class EditorBoard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace kelto
