#pragma once
#include <string>

#include "core/game_mode.h"

namespace kelto {

enum class SpecialRules { None = 0, TwoVSTwo = 1, HyperMode = 2, CrazyMode = 3 };

/// The choice for the next match, carried from the menus into the game scene. There is one for the whole run, the
/// game manager's `matchSettings`; the menus write it before every match and the match reads it as it plays.
struct MatchSettings {
    GameMode gameMode = GameMode::Football;  // the game scene plays Football to Tournament
    bool demoMode = false;                   // a match without a result, as behind the menus
    int p1Car = 0, p2Car = 0;                // 0: random
    int p1Helmet = -1, p2Helmet = -1;        // -1: the car's own
    bool p1AIOn = false, p2AIOn = true;
    int level = 0;  // the arena id; 0: random
    float ballScale = 1, p1Scale = 1, p2Scale = 1;
    float timer = 0;  // seconds of a timed match; 0: untimed
    int aiDiff = 0;
    float suddenDeathTime = 0;  // seconds of play before sudden death in missions; 0: the arena's
    bool scoreIsCollectable = false;
    SpecialRules rules = SpecialRules::None;
    std::string aiSkinHelmet, aiSkinBody, aiSkinTyre;

    /// The game manager's; without one (tools, tests of a lone scene) a settings record of this process.
    static MatchSettings& Current();
};

}  // namespace kelto
