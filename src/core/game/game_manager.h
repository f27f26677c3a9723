#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The centre of the game: the player's profile, the match being set up and the state that menus and matches share.
/// For now it holds only its part of the start-up.
class GameManager : public SingletonBase<GameManager> {
public:
    static void Describe(Type<GameManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();
};

}  // namespace kelto
