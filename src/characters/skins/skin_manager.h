#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The car skins the player owns and wears.
/// For now it holds only its part of the start-up.
class SkinManager : public SingletonBase<SkinManager> {
public:
    static void Describe(Type<SkinManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
