#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The tutorial's steps and the first-time flow.
/// For now it holds only its part of the start-up.
class TutorialManager : public SingletonBase<TutorialManager> {
public:
    static void Describe(Type<TutorialManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
