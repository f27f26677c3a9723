#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
struct Pointer;

/// A region of a screen that follows fingers itself instead of through buttons: each frame it turns the touches,
/// or the mouse while no finger is down, into began, moved, ended and cancelled calls in its rectangle's own units,
/// then calls `ScrollUpdate`. The carousels are built on it.
class TouchArea : public Component {
public:
    static void Describe(Type<TouchArea>& type);

    /// The mouse's id in the calls below; fingers count from 0.
    static constexpr int MouseId = -1;

    bool allowTouchFromAnywhere = false;  // a touch that begins outside the rectangle still starts a gesture
    bool touchEnabled = true;             // when off only `ScrollUpdate` runs

protected:
    void OnFrame() override;

    /// Once a frame, after the touches, also while touch is off.
    virtual void ScrollUpdate() = 0;
    virtual void TouchBegan(int id, Vec2 position) = 0;
    virtual void TouchMoved(int id, Vec2 position) = 0;
    virtual void TouchEnded(int id, Vec2 position) = 0;
    virtual void TouchCanceled(int id) = 0;
    /// The mouse wheel turned over the area, by so many notches (y positive away from the player); nothing by
    /// default.
    virtual void WheelTurned(Vec2) {}

    /// Window pixels to the rectangle's own units, around its pivot.
    Vec2 ToLocal(Vec2 pixels) const;
    bool Contains(Vec2 local) const;

private:
    /// True when a touch began.
    bool FollowTouches();
    void FollowMouse();
    /// The wheel reaches the area when the mouse is over it and nothing that takes pointers covers it.
    void FollowWheel();

    bool _mouseButtonDown = false;
    int _touchesDown = 0;  // touches begun less those ended; every end counts, so it may fall below 0
};

}  // namespace kelto
