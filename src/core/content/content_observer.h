#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// Notices of content the player has gained and not yet seen.
/// For now it holds only its part of the start-up.
class ContentObserver : public SingletonBase<ContentObserver> {
public:
    static void Describe(Type<ContentObserver>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
