#pragma once
#include <array>
#include <string>

#include "engine/base/math.h"

namespace kelto {

template <class T>
class Type;

class TournamentController;

enum class TournamentPlayerType { None = -1, Human = 0, CPU = 1 };
/// What the last tournament match left in the profile for the bracket.
enum class TournamentMatchResult { None = 0, P1Won = 1, P2Won = 2 };

/// The two colours of an entrant's path in the bracket: while it is still in, and once it is out.
struct TournamentPlayerColors {
    Color PlayerActiveColor;
    Color PlayerInactiveColor;
    static void Describe(Type<TournamentPlayerColors>& type);
};

/// A look a computer entrant can get: its icon in the bracket and the skin set its car wears.
struct PlayerIconEntry {
    std::string PlayerIcon;  // sprite
    std::string SkinID;
    static void Describe(Type<PlayerIconEntry>& type);
};

/// One match of the knockout bracket. Ids form a heap: the final is 0, match p is fed by 2p + 1 (home) and
/// 2p + 2 (away). An id of -1 means none.
class TournamentMatch {
public:
    TournamentMatch(int matchID, int round, int nextMatch, int leftQualifyingMatch, int rightQualifyingMatch,
                    int homePlayer, int awayPlayer, int winner, const TournamentController* controller)
        : MatchID(matchID), Round(round), NextMatch(nextMatch), LeftQualifyingMatch(leftQualifyingMatch),
          RightQualifyingMatch(rightQualifyingMatch), HomePlayer(homePlayer), AwayPlayer(awayPlayer),
          Winner(winner), _tournamentController(controller) {}

    int MatchID = -1;
    int Round = -1;
    int NextMatch = -1;
    int LeftQualifyingMatch = -1;
    int RightQualifyingMatch = -1;
    int HomePlayer = -1;
    int AwayPlayer = -1;
    int Winner = -1;

    /// Takes the winners of the two qualifying matches (-1 while undecided); a first-round match has none.
    void UpdateMatchPlayers();
    /// The winner when it is one of the two entrants, else -1.
    int GetWinner() const;
    int GetLoser() const;
    /// -1 home won, 1 away won, 0 undecided.
    int GetWinningSide() const;
    std::array<int, 2> GetMatchPlayerIDs() const { return {HomePlayer, AwayPlayer}; }
    /// "match 15: round 1: Player vs Zenko Bot Winner: - next match: 7".
    std::string ToString() const;

private:
    const TournamentController* _tournamentController = nullptr;
};

/// One entrant of the bracket: the player or a computer, with its looks. Sprites and colours are looked up again
/// from the ids when a saved bracket is rebuilt.
class TournamentPlayer {
public:
    TournamentPlayer(int id, std::string name, TournamentPlayerType type, std::string icon, int iconID,
                     std::string background, std::string border, TournamentPlayerColors colors, int colorSetID)
        : TournamentPlayerID(id), PlayerIcon(std::move(icon)), PlayerIconID(iconID),
          BackgroundIcon(std::move(background)), Border(std::move(border)), PlayerType(type),
          PlayerName(std::move(name)), _playerColors(colors), PlayerColorSetID(colorSetID) {}

    int TournamentPlayerID = -1;
    std::string PlayerIcon;
    int PlayerIconID = -1;
    std::string BackgroundIcon;
    std::string Border;
    TournamentPlayerType PlayerType = TournamentPlayerType::None;
    std::string PlayerName;
    const TournamentPlayerColors& PlayerColors() const { return _playerColors; }

private:
    TournamentPlayerColors _playerColors;

public:
    int PlayerColorSetID = -1;
};

}  // namespace kelto
