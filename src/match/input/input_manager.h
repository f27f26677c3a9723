#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The match's input from keys, gamepads and on-screen controls.
/// For now it holds only its part of the start-up.
class InputManager : public SingletonBase<InputManager> {
public:
    static void Describe(Type<InputManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
