/*
 * Turns the frame's pointer and wheel input into touch calls in the area's own coordinates.
 * OnFrame follows the fingers, then the mouse if no finger is involved, then the wheel, and calls
 * ScrollUpdate last, so a subclass updates with the frame's input already applied.
 */
#include "ui/carousels/touch_area.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_ABSTRACT(TouchArea);

void TouchArea::Describe(Type<TouchArea>& type) {
    type.Field("allowTouchFromAnywhere", &TouchArea::allowTouchFromAnywhere)
        .Field("touchEnabled", &TouchArea::touchEnabled);
}

Vec2 TouchArea::ToLocal(Vec2 pixels) const {
    const Canvas* canvas = Owner().GetInParent<Canvas>();
    // Without a canvas above it, pixels are taken as units.
    const Vec2 units = canvas ? canvas->RootCanvas().PixelsToUnits(pixels) : pixels;
    return Owner().InverseTransformPoint(Vec3(units)).XY();
}

bool TouchArea::Contains(Vec2 local) const {
    const RectTransform* rect = Get<RectTransform>();
    // An area without a RectTransform contains nothing: touches then begin only with
    // `allowTouchFromAnywhere`, and the wheel does nothing.
    return rect && rect->GetRect().Contains(local);
}

void TouchArea::OnFrame() {
    if (touchEnabled) {
        // Taken before FollowTouches, which lowers the count when a finger lifts.
        const bool held = _touchesDown > 0;
        // The mouse stands in for a finger only while no finger was down at the start of the frame and none began.
        if (!FollowTouches() && !held) FollowMouse();
        FollowWheel();
    }
    // Runs with touch disabled too, so moves under way still finish.
    ScrollUpdate();
}

bool TouchArea::FollowTouches() {
    const Input* input = EventSystem::CurrentInput();
    if (!input) return false;
    bool began = false;
    for (const Pointer& touch : input->Pointers()) {
        if (touch.id == Pointer::Mouse) continue;
        const Vec2 local = ToLocal(touch.position);
        // Only the start is tested against the area. Moves and releases are passed on from
        // anywhere, so a drag may leave it, and receivers must check the id.
        if (touch.down && (allowTouchFromAnywhere || Contains(local))) {
            TouchBegan(touch.id, local);
            ++_touchesDown;
            began = true;
        }
        if (touch.up) {
            TouchEnded(touch.id, local);
            --_touchesDown;
        } else if (touch.moved && !touch.down) {
            TouchMoved(touch.id, local);
        }
    }
    return began;
}

void TouchArea::FollowMouse() {
    const Input* input = EventSystem::CurrentInput();
    if (!input) return;
    const Pointer* mouse = input->FindPointer(Pointer::Mouse);
    const Vec2 local = ToLocal(mouse ? mouse->position : input->MousePosition());
    if (mouse && mouse->down && (allowTouchFromAnywhere || Contains(local))) {
        TouchBegan(MouseId, local);
        _mouseButtonDown = true;
    }
    // Sent every frame while the button is held, even when the mouse has not moved.
    if (_mouseButtonDown) TouchMoved(MouseId, local);
    if (mouse && mouse->up) {
        TouchEnded(MouseId, local);
        _mouseButtonDown = false;
    }
}

void TouchArea::FollowWheel() {
    const Input* input = EventSystem::CurrentInput();
    if (!input) return;
    const Vec2 notches = input->WheelDelta();
    // The wheel needs the mouse over the area even when touches may begin anywhere.
    if ((notches.x == 0 && notches.y == 0) || !Contains(ToLocal(input->MousePosition()))) return;
    // What is under the mouse must be the area, inside it or what it stands on, not something over it.
    SceneObject* hit = EventSystem::HitTest(input->MousePosition());
    const auto within = [](const SceneObject* inner, const SceneObject* outer) {
        for (const SceneObject* at = inner; at; at = at->Parent())
            if (at == outer) return true;
        return false;
    };
    // Both directions count: a card inside the area, or a panel that the area lies in. Hitting
    // nothing at all also lets the wheel through.
    if (hit && !within(hit, &Owner()) && !within(&Owner(), hit)) return;
    WheelTurned(notches);
}

}  // namespace kelto
