#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The mascot that nods on the menus.
/// For now it holds only its part of the start-up.
class NewBobbleheadManager : public SingletonBase<NewBobbleheadManager> {
public:
    static void Describe(Type<NewBobbleheadManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
