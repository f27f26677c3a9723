#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The tournament seasons and their dates.
/// For now it holds only its part of the start-up.
class TournamentSeasonManager : public SingletonBase<TournamentSeasonManager> {
public:
    static void Describe(Type<TournamentSeasonManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
