#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The menu theme, chosen by remote settings.
/// For now it holds only its part of the start-up.
class ThemeManager : public SingletonBase<ThemeManager> {
public:
    static void Describe(Type<ThemeManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
