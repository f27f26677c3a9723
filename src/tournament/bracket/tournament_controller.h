#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "tournament/bracket/tournament_match.h"

namespace kelto {

class Camera;
class TournamentBracket;
class TournamentCamera;
struct TournamentMatchData;
struct TournamentPlayerData;

/// The one-player knockout tournament of super soccer: 32 entrants, 5 rounds, 31 matches. The player meets a
/// computer entrant each round; the other matches are coin flips. It keeps the bracket in memory, saves it in the
/// profile after every step, starts the player's match, and when the tournament screen opens after a match it
/// applies the result the match left (`pendingTournamentMatchResult`): wins, trophies, rank and prize points, the
/// points and tournament-won dialogs, then the next round or a new tournament.
class TournamentController : public Component {
public:
    static void Describe(Type<TournamentController>& type);

    static constexpr int Rounds = 5;
    static constexpr int MatchCount = 31;
    static constexpr int EntrantCount = 32;
    static constexpr int FirstRoundMatch = 15;  // ids 15 to 30
    /// Where the bracket is built: out of the menus' camera's sight.
    static constexpr float BracketHeight = 5000;
    /// The computer's handicap before trophies: larger is weaker.
    static int Handicap(int round, int seasonTrophies);
    /// The arena of a round: the final has its own.
    static int ArenaForRound(int round);
    /// A round's match in the game manager's settings: the formula on both sides, the computer in `skin`, on the
    /// round's arena; and the player's own options changed for good (no random objects or special balls, play on
    /// after a goal).
    static void SetUpRoundMatch(int round, const std::string& skin);
    /// While the points booster runs, the multiplier of prize points, else 1.
    static float PointBoosterBonusMultiplier();
    /// The rows of the points dialog and the prize points they add up to, for a result in a round.
    struct Points {
        std::vector<std::pair<std::string, int>> rows;  // text key, points
        int prizePoints = 0;
        int rankPoints = 0;
    };
    static Points PointsFor(TournamentMatchResult result, int round, float multiplier);

    /// Each time the tournament screen opens: applies a pending result once for this screen, builds the bracket,
    /// zooms in and sets the computer's handicap.
    void ShowTournament();
    void HideTournament();
    /// The player's match of the current round; the caller has paid its energy.
    void StartRound();
    int RoundNumber() const { return _currentRound; }
    void SaveTournament();

    TournamentMatch* GetMatch(int id);
    const TournamentMatch* GetMatch(int id) const;
    TournamentPlayer* GetTournamentPlayer(int id);
    const TournamentPlayer* GetTournamentPlayer(int id) const;
    std::vector<TournamentMatch*> GetMatchesForTheRound(int round);
    const std::vector<std::unique_ptr<TournamentMatch>>& Matches() const { return _matches; }

    std::string GetPlayerIcon(TournamentPlayerType type, int iconID) const;
    TournamentPlayerColors GetTournamentPlayerColorSet(int setID) const;
    const std::string& GetBackgroundIcon() const { return _backgroundIcon; }
    const std::string& GetBorder() const { return _border; }
    int GetRandomPlayerIconID() const;
    /// The skin set the player's next opponent wears.
    std::string GetAISkin() const;

    void UpdateVisuals();
    void DimLosingPlayers();
    void PrintMatchesToConsole() const;
    void PrintMatchesToConsole(int round) const;

    /// The copies made for the player's icon once the bracket is built (the glow in the effect slot).
    Ref<SceneObject> IconParticleGlow, IconParticleEffect;
    TournamentBracket* Bracket() const;

    /// Nothing raises it; kept for whoever wants the matches when the bracket changes.
    static inline Event<const std::vector<TournamentMatch*>&> OnTournamentBracketsUpdated;

    static const std::vector<std::string>& CpuNames();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CreateNewTournament();
    void CreateMatches();
    void CreateTournamentPlayers();
    void ResolveWinnersForRound(int round);
    void CreateTournamentBrackets();
    void ApplyResult(TournamentMatchResult result);
    /// Rebuilds the bracket from the profile; false, with nothing kept, when the records do not make a bracket
    /// that this screen can show and play.
    bool LoadTournamentData(int round, const std::vector<TournamentMatchData>& matches,
                            const std::vector<TournamentPlayerData>& players);
    void ClearBracket();
    void AddPlayer(std::unique_ptr<TournamentPlayer> player);

    int _rounds = Rounds;
    int _currentRound = 1;
    int _humanPlayers = 1;
    std::vector<std::string> _playerIcons;
    std::vector<PlayerIconEntry> _playerIconEntries;
    std::string _backgroundIcon, _border;
    std::vector<TournamentPlayerColors> _tournamentPlayerColorsSets;
    std::string _activeMatchIcon, _inactiveMatchIcon, _trophyGraphic;
    Ref<Camera> _bracketCamera;
    Ref<TournamentCamera> _tournamentCamera;
    bool _isInitialized = false;

    std::vector<std::unique_ptr<TournamentMatch>> _matches;
    std::map<int, TournamentMatch*> _matchesDict;
    std::vector<std::unique_ptr<TournamentPlayer>> _players;  // insertion order
    std::map<int, TournamentPlayer*> _playersDict;
    Ref<TournamentBracket> _bracket;
};

}  // namespace kelto
