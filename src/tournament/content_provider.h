#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The tournaments' content: brackets, opponents and prizes of the season.
/// For now it holds only its part of the start-up.
class ContentProvider : public SingletonBase<ContentProvider> {
public:
    static void Describe(Type<ContentProvider>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
