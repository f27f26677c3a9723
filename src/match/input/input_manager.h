#pragma once
#include "core/utilities/singleton_base.h"
#include "engine/scene/event.h"

namespace kelto {

/// The device's keys that menus and the match UI listen to: the back key (Escape, a pad's B or Back).
class InputManager : public SingletonBase<InputManager> {
public:
    enum class Keys { AndroidBackButton = 0 };

    static void Describe(Type<InputManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
    /// Raised when a key went down, for the match UI (pause and back) and the menus.
    static Event<Keys> KeyDown;
    void OnKeyDown(Keys key);
    void EnableAndroidBackButton(bool enabled) { _androidBackButtonEnabled = enabled; }

private:
    void OnFrame() override;
    bool _androidBackButtonEnabled = true;
};

}  // namespace kelto
