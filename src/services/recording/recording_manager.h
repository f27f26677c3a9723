#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// Recording of match moments for replays.
/// For now it holds only its part of the start-up.
class RecordingManager : public SingletonBase<RecordingManager> {
public:
    static void Describe(Type<RecordingManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
