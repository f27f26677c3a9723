#pragma once
#include <string>
#include <vector>

namespace kelto {

class GameManager;

enum class AchievementType {
    WinSoccerGames = 0,
    PlayMultiplayerMatches = 1,
    ShareClips = 2,
    UnlockCharacters = 3,
    CompleteMissions = 4,
    UseUpgradePoints = 5,
    LeagueReached = 6
};

/// The achievements that a platform's game service would keep. No service is signed in to, so progress is heard
/// and not evaluated; the table is kept for the day one is.
class KeltoAchievementManager {
public:
    struct Achievement {
        std::string achievementKey;  // its id on the game service
        AchievementType type = AchievementType::WinSoccerGames;
        int requiredAmount = 0;
    };

    explicit KeltoAchievementManager(GameManager& game);

    /// Asked by the achievements buttons: signs in to the platform's game service and says whether a sign-in
    /// started. This version has no such service, so none starts and the button tells the player so.
    bool Initialize();
    /// Progress of every achievement of that type; ignored until a service is signed in.
    void SetAchievementValue(AchievementType type, int progress);
    /// Completes the achievements of that type that need exactly `value`; ignored until a service is signed in.
    void CompleteAchievementType(AchievementType type, int value);

    const std::vector<Achievement>& Achievements() const { return _achievements; }
    bool Initialized() const { return _initialized; }

private:
    GameManager& _game;
    std::vector<Achievement> _achievements;
    bool _initialized = false;
};

}  // namespace kelto
