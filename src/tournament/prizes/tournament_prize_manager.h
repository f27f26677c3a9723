#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The prize points of tournaments and the tiers they open.
/// For now it holds only its part of the start-up.
class TournamentPrizeManager : public SingletonBase<TournamentPrizeManager> {
public:
    static void Describe(Type<TournamentPrizeManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
