#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace kelto {

/// A screen of UI built from content text, with a window size and pointers of its own, run frame by frame.
class UiStage {
public:
    explicit UiStage(Vec2 screen = {908, 510}) : _screen(screen) {
        Canvas::SetScreenSize(screen);
        EventSystem::UseInput(&input);
    }
    ~UiStage() { EventSystem::UseInput(nullptr); }

    /// Builds the objects and runs a frame, so that everything is laid out.
    SceneObject& Build(std::string_view yaml) {
        SceneObject& root = Assets::Build(ContentNode::Parse(yaml, "screen.yaml"), "Screen");
        Frame();
        return root;
    }
    /// One frame; `feed` gives the frame's input after its start.
    void Frame(const std::function<void(Input&)>& feed = {}) {
        input.BeginFrame(Seconds);
        if (feed) feed(input);
        World::Frame(Seconds);
    }
    /// Canvas units to window pixels, the canvas keeping its height.
    Vec2 Pixels(Vec2 units) const { return units * (_screen.y / Canvas::ReferenceSize(_screen).y); }

    void Down(Vec2 units, int finger = 0) {
        Frame([&](Input& in) { in.PointerDown(finger, Pixels(units)); });
    }
    void Move(Vec2 units, int finger = 0) {
        Frame([&](Input& in) { in.PointerMove(finger, Pixels(units)); });
    }
    void Up(Vec2 units, int finger = 0) {
        Frame([&](Input& in) { in.PointerUp(finger, Pixels(units)); });
    }
    void Tap(Vec2 units, int finger = 0) {
        Down(units, finger);
        Up(units, finger);
    }

    static constexpr float Seconds = 1.f / 60;
    Input input;

private:
    Vec2 _screen;
};

}  // namespace kelto
