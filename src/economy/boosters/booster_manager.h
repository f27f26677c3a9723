#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// Boosters the player activates for a while.
/// For now it holds only its part of the start-up.
class BoosterManager : public SingletonBase<BoosterManager> {
public:
    static void Describe(Type<BoosterManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
