#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The tuning data assets of the game, and their debug twins in debug builds.
/// For now it holds only its part of the start-up.
class NBDatabase : public SingletonBase<NBDatabase> {
public:
    static void Describe(Type<NBDatabase>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
