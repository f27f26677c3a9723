#pragma once
#include <string>

namespace kelto {

/// The match a menu set up, and the state of the running match that the scene, the score counter and the match UI
/// share. The game manager keeps them for the whole run; a new match starts from what the menu wrote here.
struct MatchSettings {
    int gameMode = 3;  // a `GameMode`; 3 to 7 are the football family
    int levelId = 51;
    int p1CarId = 5, p2CarId = 3;
    int p1HelmetId = -1, p2HelmetId = -1;
    bool p1AIOn = false, p2AIOn = true;
    bool demoMode = false;
    int matchLength = 3;  // goals that win
    float ballScale = 1;
    float suddenDeathTime = 12;  // seconds of play before sudden death in missions
    int specialRules = 0;        // none

    static MatchSettings& Current();
};

/// What the running match has reached.
struct MatchState {
    int footballScore1 = 0, footballScore2 = 0;
    bool gameStarted = false;
    bool gameEnded = false;
    /// The computer opponent's strength, as the profile keeps it: it rises when the player scores.
    int aiDifficulty = 5;
    int gameDifficulty = 5;

    static MatchState& Current();
};

}  // namespace kelto
