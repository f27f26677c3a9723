#pragma once
#include <functional>
#include <string>

namespace kelto {

class GameManager;
class SceneObject;
struct ThumbnailRequest;

/// What the game manager asks of the game around the matches, which stands above it: the start-up plugs the
/// answers in. Unplugged, as in a test without the start-up, no round has been won, no booster runs and a character
/// bought or a challenge's best score tells no one, and no character has a model.
struct GameHooks {
    /// The tournament rounds won this season.
    static std::function<int()> currentSeasonRoundsWon;
    static std::function<bool()> anyBoosterActive;
    /// A character was bought with coins; the profile now counts that many unlocked.
    static std::function<void(int charactersUnlocked)> characterBought;
    /// A new dressed model of a character in its car (`GameManager::GetThumbnail`).
    static std::function<SceneObject*(const ThumbnailRequest& request)> thumbnail;
    /// A new day's king-of-the-hill challenge has begun; the leaderboards load.
    static std::function<void(GameManager& game)> kothDayStarted;
    /// A new best score of a king-of-the-hill challenge, for the leaderboard of that id.
    static std::function<void(GameManager& game, int score, const std::string& leaderboard)> kothBestScore;
};

}  // namespace kelto
