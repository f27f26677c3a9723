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

/// The twelve achievements. On this platform the game is its own game service: the progress of each is read from
/// the player's records where they count it (wins, two-player matches, characters, missions, upgrade points) and
/// kept in the stored settings for what only the callers report (clips shared, the league reached), best value
/// kept. Nothing leaves the machine.
class KeltoAchievementManager {
public:
    struct Achievement {
        std::string achievementKey;  // its id on the game service
        AchievementType type = AchievementType::WinSoccerGames;
        int requiredAmount = 0;
    };

    explicit KeltoAchievementManager(GameManager& game);
    /// The running game's achievements: one for each game manager, made at its first use.
    static KeltoAchievementManager& Of(GameManager& game);

    /// Asked by the achievements buttons: the service is this machine, ready at once; says whether a sign-in is
    /// still to be waited for, which it never is.
    bool Initialize();
    /// Progress of every achievement of that type: kept when it is more than what was kept.
    void SetAchievementValue(AchievementType type, int progress);
    /// Completes the achievements of that type that need exactly `value`.
    void CompleteAchievementType(AchievementType type, int value);
    /// How far the player is with the type: the larger of the records' count and what was reported.
    int Progress(AchievementType type) const;
    bool Achieved(const Achievement& achievement) const { return Progress(achievement.type) >= achievement.requiredAmount; }
    /// The stored setting that keeps the reported progress of a type.
    static std::string ProgressSetting(AchievementType type);
    /// The text key of an achievement's name, with {1} for its amount.
    static const char* NameKey(AchievementType type);

    const std::vector<Achievement>& Achievements() const { return _achievements; }
    bool Initialized() const { return _initialized; }

private:
    GameManager& _game;
    std::vector<Achievement> _achievements;
    bool _initialized = true;
};

}  // namespace kelto
