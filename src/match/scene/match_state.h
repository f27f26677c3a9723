#pragma once

namespace kelto {

/// What the running match has reached, shared by the scene, the score counter and the match UI.
struct MatchState {
    int footballScore1 = 0, footballScore2 = 0;
    bool gameStarted = false;
    bool gameEnded = false;
    int matchLength = 3;  // goals that win, fixed when the match starts
    /// The computer opponent's strength, taken from the profile when a match starts and kept there by every goal:
    /// it rises when the player scores. Without a profile it lives only here.
    int aiDifficulty = 5;
    int gameDifficulty = 5;

    static MatchState& Current();
};

}  // namespace kelto
