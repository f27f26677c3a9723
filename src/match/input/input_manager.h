#pragma once
#include "core/startup/singleton_base.h"
#include "engine/scene/event.h"

namespace kelto {

/// The device's keys that are no part of driving: the back key (Escape on a keyboard) for the menus and the match.
class InputManager : public SingletonBase<InputManager> {
public:
    static void Describe(Type<InputManager>& type);

    enum class Keys { AndroidBackButton = 0 };
    /// Once per press of the back key while it is enabled.
    static Event<Keys> KeyDown;

    /// Its step of the start-up; ends after one frame.
    Routine Init();
    void OnKeyDown(Keys key);
    void EnableAndroidBackButton(bool enabled) { _androidBackButtonEnabled = enabled; }

private:
    void OnFrame() override;

    bool _androidBackButtonEnabled = true;
};

}  // namespace kelto
