#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The rank points of tournaments and the player's rank.
/// For now it holds only its part of the start-up.
class TournamentRankManager : public SingletonBase<TournamentRankManager> {
public:
    static void Describe(Type<TournamentRankManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
