/*
 * Runs a single-player knockout tournament from a saved bracket: it restores or builds the match
 * tree, applies the result of the last game, and prepares the next one. ShowTournament is the
 * entry. It loads the records from the profile, hands a pending result to ApplyResult, and has the
 * bracket drawn again. StartRound closes the circle by storing a pending loss, saving and loading
 * the game scene, so the outcome is settled at the next ShowTournament. Matches and entrants are
 * owned by two lists, with dictionaries of plain pointers beside them for lookup by id. Those ids
 * double as positions in the saved arrays, so the order of creation is part of the save format.
 */
#include "tournament/bracket/tournament_controller.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/data/nb_database.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/menu_ids.h"
#include "core/scenes/scene_controller.h"
#include "core/utilities/debug.h"
#include "core/utilities/nb_extensions.h"
#include "economy/boosters/ad_data.h"
#include "economy/boosters/booster_manager.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/components/camera.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "tournament/bracket/tournament_bracket.h"
#include "tournament/bracket/tournament_dialogs.h"
#include "tournament/prizes/tournament_prize_manager.h"
#include "tournament/seasons/tournament_rank_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_STRUCT(TournamentPlayerColors);
KELTO_STRUCT(PlayerIconEntry);
KELTO_COMPONENT(TournamentController);

namespace {
constexpr int TournamentCar = 5;  // formula
// Middle part of the skin name that StartRound puts together: a skin id of "Red" gives
// "RedformulaSkin".
constexpr const char* TournamentCarName = "formula";

// What the payload means depends on the event: the round for RoundStarted, RoundWon and RoundLost,
// the lifetime trophies for TournamentWon.
void Raise(NBKeltoTournamentEvents event, int payload) {
    NBKeltoEventManager::AddKeltoEvent(event, payload);
}
}  // namespace

void TournamentPlayerColors::Describe(Type<TournamentPlayerColors>& type) {
    type.Field("PlayerActiveColor", &TournamentPlayerColors::PlayerActiveColor)
        .Field("PlayerInactiveColor", &TournamentPlayerColors::PlayerInactiveColor);
}

// SkinID is the front part of the opponent's skin name. GetAISkin reads it from the entry that the
// computer entrant's icon id points to, so picture and skin belong together in one entry.
void PlayerIconEntry::Describe(Type<PlayerIconEntry>& type) {
    type.Field("PlayerIcon", &PlayerIconEntry::PlayerIcon).Field("SkinID", &PlayerIconEntry::SkinID);
}

// The three lists marked Required are the ones that ids in a save point into. Shortening one can
// make LoadTournamentData refuse a saved tournament whose icon or colour set id no longer fits.
void TournamentController::Describe(Type<TournamentController>& type) {
    type.Field("_playerIcons", &TournamentController::_playerIcons, Required)
        .Field("_playerIconEntries", &TournamentController::_playerIconEntries, Required)
        .Field("_backgroundIcon", &TournamentController::_backgroundIcon)
        .Field("_border", &TournamentController::_border)
        .Field("_tournamentPlayerColorsSets", &TournamentController::_tournamentPlayerColorsSets, Required)
        .Field("_activeMatchIcon", &TournamentController::_activeMatchIcon)
        .Field("_inactiveMatchIcon", &TournamentController::_inactiveMatchIcon)
        .Field("_trophyGraphic", &TournamentController::_trophyGraphic)
        .Field("_bracketCamera", &TournamentController::_bracketCamera)
        .Field("_tournamentCamera", &TournamentController::_tournamentCamera)
        .Field("IconParticleGlow", &TournamentController::IconParticleGlow)
        .Field("IconParticleEffect", &TournamentController::IconParticleEffect)
        .Operation("ShowTournament", &TournamentController::ShowTournament)
        .Operation("HideTournament", &TournamentController::HideTournament)
        .Operation("StartRound", &TournamentController::StartRound)
        .Operation("SaveTournament", &TournamentController::SaveTournament);
}

// A full bracket has more computer seats than there are names here, and seats draw without regard
// to names already used, so names repeat. Tell entrants apart by TournamentPlayerID, not by name.
const std::vector<std::string>& TournamentController::CpuNames() {
    static const std::vector<std::string> names{
        "Brasko Bot", "Tuvin Bot", "Pelmo Bot", "Quarno Bot", "Daxel Bot", "Vimmo Bot", "Holtra Bot", "Zenko Bot",
        "Rimsa Bot",  "Fexin Bot", "Gorvi Bot", "Varno Bot",  "Obbin Bot", "Jevro Bot", "Pimbo Bot",  "Ulm Bot"};
    return names;
}

// A higher result belongs to an earlier round and fewer trophies. Round 2 with 4 season trophies
// gives 1600 - 100 = 1500; round 5 reaches the floor of 0 at 40 trophies.
int TournamentController::Handicap(int round, int seasonTrophies) {
    // In single precision, as the tuning was made: rounds 1 to 5 give 1800 down to 1000 before the trophies.
    const float base = 2000.f + 1000.f * (static_cast<float>(round) / -5.f);
    const int value = static_cast<int>(base) - 25 * seasonTrophies;
    return std::max(value, 0);
}

// A round outside 1 to 5 gets the arena of round 1.
int TournamentController::ArenaForRound(int round) {
    switch (round) {
        case 1: return 51;   // soccerfield
        case 2: return 52;   // gap
        case 3: return 95;   // playfield
        case 4: return 101;  // bumperfields
        case 5: return 334;  // tournamentfinal
        default: return 51;
    }
}

// Gives 1, which leaves points as they are, unless the points booster is the active one. With the
// booster active but no ad data to read the factor from, 1.25 applies.
float TournamentController::PointBoosterBonusMultiplier() {
    const BoosterManager* boosters = BoosterManager::Instance();
    if (!boosters || boosters->GetActiveBooster() != Boosters::Points) return 1.f;
    const NBDatabase* database = NBDatabase::Instance();
    const AdData* ads = database ? database->AdData() : nullptr;
    return ads ? ads->PointBoosterMultiplier() : 1.25f;
}

// Works out the award without granting it; ApplyResult does the granting. For a multiplier of 1 or
// more the rows add up to prizePoints, so a changed formula needs its rows changed with it.
TournamentController::Points TournamentController::PointsFor(TournamentMatchResult result, int r, float m) {
    Points points;
    // The cast cuts off the fraction. A win in round 2 at 1.25 is 210 * 1.25 = 262.5, paid as 262,
    // and the booster row is 262 - 210 = 52.
    auto scaled = [m](int amount) { return static_cast<int>(m * static_cast<float>(amount)); };
    if (result == TournamentMatchResult::P1Won && r < Rounds) {
        points.prizePoints = scaled(100 * r + 10);
        points.rankPoints = 20 * r;
        points.rows = {{"base_points", 10}, {"round_bonus", 10 * r}, {"victory_bonus", 90 * r}};
        if (m > 1) points.rows.emplace_back("booster_bonus", points.prizePoints - 100 * r - 10);
    } else if (result == TournamentMatchResult::P1Won) {
        // The final pays a flat 1000 before the booster. The last row fills the gap between the
        // ordinary rows and that sum: in round 5 it is 990 - 500 = 490, and 10 + 50 + 450 + 490 =
        // 1000.
        points.prizePoints = scaled(1000);
        points.rankPoints = 200;
        points.rows = {{"base_points", 10},
                       {"round_bonus", 10 * r},
                       {"victory_bonus", 90 * r},
                       {"tournament_cleared", 990 - 100 * r}};
        if (m > 1) points.rows.emplace_back("booster_bonus", points.prizePoints - 1000);
    } else {
        // Any result other than P1Won lands here and still earns prize points: a loss in round 3
        // gives 10 * 3 + 10 = 40, or 50 with a 1.25 booster.
        points.prizePoints = scaled(10 * r + 10);
        points.rankPoints = 0;
        points.rows = {{"base_points", 10}, {"round_bonus", 10 * r}};
        if (m > 1) points.rows.emplace_back("booster_bonus", points.prizePoints - 10 * r - 10);
    }
    return points;
}

// The bracket is settled once per controller. Later calls skip to the camera zoom and the
// handicap. Without a profile _isInitialized stays false, so a later call can still do the set-up.
void TournamentController::ShowTournament() {
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::HoldCounters);
    PlayerDataObject* profile = GameManager::Profile();
    if (_isInitialized || !profile) {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::ResumeCounters);
    } else {
        _currentRound = profile->tournamentRound;
        const auto& matches = profile->tournamentMatchData;
        const auto& players = profile->tournamentPlayerData;
        // Empty entries are dropped while copying. The list then comes out shorter than a full
        // bracket, and LoadTournamentData refuses it by its size.
        std::vector<TournamentMatchData> matchRecords;
        std::vector<TournamentPlayerData> playerRecords;
        if (matches)
            for (const auto& match : *matches)
                if (match) matchRecords.push_back(*match);
        if (players)
            for (const auto& player : *players)
                if (player) playerRecords.push_back(*player);
        // This asks just whether there is something saved at all, so a first visit starts a
        // tournament without the warning. Whether the records fit together is for
        // LoadTournamentData to decide.
        const bool saved = _currentRound >= 1 && matchRecords.size() >= 2 && playerRecords.size() >= 2;
        // A damaged record is not played on: a new tournament replaces it, and nothing else of the profile changes.
        if (!saved || !LoadTournamentData(_currentRound, matchRecords, playerRecords)) {
            if (saved) Log::Warning("The saved tournament does not make a bracket; a new one starts");
            CreateNewTournament();
            UpdateVisuals();
            NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::ResumeCounters);
        } else {
            // Read after the bracket is loaded, because ApplyResult works on the matches in memory
            // and on _currentRound.
            const int pending = profile->pendingTournamentMatchResult;
            if (pending == static_cast<int>(TournamentMatchResult::None)) {
                CreateTournamentBrackets();
                NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::ResumeCounters);
            } else if (pending == static_cast<int>(TournamentMatchResult::P1Won) ||
                       pending == static_cast<int>(TournamentMatchResult::P2Won)) {
                ApplyResult(static_cast<TournamentMatchResult>(pending));
            }
            // Comes after the bracket has been made anew, since colours set on the old one would
            // be lost. Dimming follows the colouring because both paint the same lines, and the
            // colour of eliminated entrants has to be the last one set.
            UpdateVisuals();
            DimLosingPlayers();
        }
        GameManager::Instance()->SaveGame();
        _isInitialized = true;
    }
    if (TournamentCamera* camera = _tournamentCamera.Get()) camera->AnimateTournamentCameraIN();
    if (profile) {
        const TournamentRankManager* ranks = TournamentRankManager::Instance();
        // Computed last, because settling a result may have moved _currentRound to the next round
        // or back to 1. The handicap is meant for the match to come, not the one just played.
        profile->AIDifficultyTournament = Handicap(_currentRound, ranks ? ranks->GetSeasonTrophies() : 0);
    }
}

// Just starts the zoom back. The bracket and _isInitialized stay as they are, so showing the
// screen again does not load or settle anything a second time.
void TournamentController::HideTournament() {
    if (TournamentCamera* camera = _tournamentCamera.Get()) camera->AnimateTournamentCameraOUT();
}

// Settles a finished match in one of three ways: a round won, the final won, or a loss. Each way
// ends with the pending result cleared and the tournament saved, so the same result is not
// rewarded again at the next visit. It uses the profile without a check; ShowTournament makes sure
// there is one.
void TournamentController::ApplyResult(TournamentMatchResult result) {
    PlayerDataObject* profile = GameManager::Profile();
    TournamentRankManager* ranks = TournamentRankManager::Instance();
    TournamentPrizeManager* prizes = TournamentPrizeManager::Instance();
    // Held in a local because _currentRound changes further down, while points and events speak of
    // the round that was played.
    const int r = _currentRound;
    const Points points = PointsFor(result, r, PointBoosterBonusMultiplier());
    std::vector<std::pair<std::string, int>> rows;
    for (const auto& [key, amount] : points.rows) rows.emplace_back(LocalizationManager::Text(key), amount);
    // Showing is kept apart from granting: if the dialog cannot be had, the points are still given
    // by the calls around it.
    auto showPoints = [&] {
        if (auto* dialog = DialogManager::GetDialog<TournamentPointsGainedDialog>())
            dialog->Show(LocalizationManager::Text("star_points_gained"), rows, points.rankPoints);
    };

    if (result == TournamentMatchResult::P1Won && r < _rounds) {
        if (ranks) ranks->UpdateWins(1);
        Raise(NBKeltoTournamentEvents::RoundWon, r);
        // Has to run before the save and the new bracket. Otherwise the next round would have no
        // entrants, and LoadTournamentData would refuse the save for lack of an open match.
        ResolveWinnersForRound(r);
        if (ranks) ranks->UpdateRankPoints(points.rankPoints);
        if (prizes) prizes->UpdatePoints(points.prizePoints);
        showPoints();
        // The round just won, as the statistics count it.
        Raise(NBKeltoTournamentEvents::RoundStarted, r);
        _currentRound = r + 1;
        // Cleared before SaveTournament so that the new round and the empty result go into the
        // same save. A win left pending beside round r + 1 would be applied to that round too.
        profile->pendingTournamentMatchResult = static_cast<int>(TournamentMatchResult::None);
        SaveTournament();
        CreateTournamentBrackets();
    } else if (result == TournamentMatchResult::P1Won) {
        if (ranks) ranks->UpdateWins(1);
        Raise(NBKeltoTournamentEvents::RoundWon, r);
        if (ranks) {
            // The trophy is added before the TournamentWon event below reads the lifetime count
            // for its payload.
            ranks->UpdateTrophies(1);
            ranks->UpdateRankPoints(points.rankPoints);
        }
        if (prizes) prizes->UpdatePoints(points.prizePoints);
        if (auto* won = DialogManager::GetDialog<TournamentWonDialog>())
            won->Show(LocalizationManager::Text("tournament_won_1"), LocalizationManager::Text("tournament_won_2"));
        showPoints();
        Raise(NBKeltoTournamentEvents::TournamentWon, ranks ? ranks->GetLifetimeTrophies() : 0);
        profile->pendingTournamentMatchResult = static_cast<int>(TournamentMatchResult::None);
        CreateNewTournament();
    } else {
        Raise(NBKeltoTournamentEvents::RoundLost, r);
        if (ranks) ranks->UpdateRankPoints(0);
        if (prizes) prizes->UpdatePoints(points.prizePoints);
        showPoints();
        // Also resets the pending loss to None and saves, which is why this branch does neither
        // itself.
        CreateNewTournament();
    }
}

// Decides every match of the round that has both entrants. The human is made the winner whatever
// happened on the field, so call this just after a human win. Matches between computer entrants
// are an even draw.
void TournamentController::ResolveWinnersForRound(int round) {
    for (TournamentMatch* match : GetMatchesForTheRound(round)) {
        const TournamentPlayer* home = GetTournamentPlayer(match->HomePlayer);
        const TournamentPlayer* away = GetTournamentPlayer(match->AwayPlayer);
        if (!home || !away) continue;
        if (home->PlayerType == TournamentPlayerType::Human)
            match->Winner = home->TournamentPlayerID;
        else if (away->PlayerType == TournamentPlayerType::Human)
            match->Winner = away->TournamentPlayerID;
        else
            match->Winner = Random::Value() < 0.5f ? home->TournamentPlayerID : away->TournamentPlayerID;
        // Winner must be set before the next match is told to update its entrants. The final has
        // -1 as its next match, for which GetMatch returns null.
        if (TournamentMatch* next = GetMatch(match->NextMatch)) next->UpdateMatchPlayers();
    }
}

// Lists and dictionaries are emptied together, because the dictionaries hold plain pointers into
// what the lists own. BracketPath keeps such a pointer as well, so a bracket already drawn must be
// made again after this.
void TournamentController::ClearBracket() {
    _players.clear();
    _playersDict.clear();
    _matches.clear();
    _matchesDict.clear();
}

// The order is fixed: seating needs the first-round matches, the bracket needs the seated
// entrants, and the save needs both. Everything of the previous tournament is dropped first, since
// ids start at 0 again.
void TournamentController::CreateNewTournament() {
    PlayerDataObject* profile = GameManager::Profile();
    if (profile) profile->pendingTournamentMatchResult = static_cast<int>(TournamentMatchResult::None);
    ClearBracket();
    _currentRound = 1;
    if (profile) profile->LastChanceUsed = 0;
    if (BoosterManager* boosters = BoosterManager::Instance()) boosters->ShowBoosterPopups(false);
    CreateMatches();
    CreateTournamentPlayers();
    CreateTournamentBrackets();
    SaveTournament();
    Raise(NBKeltoTournamentEvents::RoundStarted, 1);
}

// Builds the tree from the final down, numbering level by level: 0 is the final, 1 and 2 the
// semi-finals, and with five rounds 15 to 30 the first round. The children of match i are thus 2i
// + 1 and 2i + 2, a shape LoadTournamentData insists on.
void TournamentController::CreateMatches() {
    auto add = [this](int id, int round, int next) {
        // The five -1 values stand for no qualifying matches, no entrants and no winner yet. The
        // qualifying ones are filled in below for all but the first round.
        _matches.push_back(std::make_unique<TournamentMatch>(id, round, next, -1, -1, -1, -1, -1, this));
        return _matches.back().get();
    };
    std::vector<TournamentMatch*> parents{add(0, _rounds, -1)};
    int n = 1;
    for (int round = _rounds - 1; round >= 1; --round) {
        std::vector<TournamentMatch*> level;
        for (TournamentMatch* parent : parents) {
            // Appending may move the list's storage, not the matches: the pointers stay good.
            const int parentID = parent->MatchID;
            TournamentMatch* left = add(n, round, parentID);
            TournamentMatch* right = add(n + 1, round, parentID);
            parent->LeftQualifyingMatch = left->MatchID;
            parent->RightQualifyingMatch = right->MatchID;
            level.push_back(left);
            level.push_back(right);
            n += 2;
        }
        parents = std::move(level);
    }
    for (const auto& match : _matches) _matchesDict[match->MatchID] = match.get();
}

// The dictionary entry is made first, because moving the player into the list leaves the local
// pointer empty.
void TournamentController::AddPlayer(std::unique_ptr<TournamentPlayer> player) {
    _playersDict[player->TournamentPlayerID] = player.get();
    _players.push_back(std::move(player));
}

void TournamentController::CreateTournamentPlayers() {
    int a = 1;
    // Humans are seated before computer entrants, so with one human to seat, that player gets id 0
    // and is at home in the first match of round 1.
    auto seat = [this](int id) {
        if (_humanPlayers > 0) {
            --_humanPlayers;
            AddPlayer(std::make_unique<TournamentPlayer>(id, "Player", TournamentPlayerType::Human,
                                                         _playerIcons.empty() ? std::string() : _playerIcons[0], 0,
                                                         _backgroundIcon, _border, GetTournamentPlayerColorSet(0), 0));
            return;
        }
        const int iconID = Random::Range(0, static_cast<int>(_playerIconEntries.size()));
        const std::string& name =
            CpuNames()[static_cast<size_t>(Random::Range(0, static_cast<int>(CpuNames().size())))];
        // Computer entrants use colour set 1 and the human set 0. A save therefore needs at least
        // two colour sets to be accepted when it is loaded.
        AddPlayer(std::make_unique<TournamentPlayer>(id, name, TournamentPlayerType::CPU,
                                                     GetPlayerIcon(TournamentPlayerType::CPU, iconID), iconID,
                                                     _backgroundIcon, _border, GetTournamentPlayerColorSet(1), 1));
    };
    // Ids are handed out in pairs in match order: the first match gets 0 and 1, the next 2 and 3.
    // They must run without gaps from 0, as loading compares each id with its place in the list.
    for (TournamentMatch* match : GetMatchesForTheRound(1)) {
        seat(a - 1);
        seat(a);
        match->HomePlayer = a - 1;
        match->AwayPlayer = a;
        a += 2;
    }
}

// Writes both lists in their own order, which keeps each record at the index equal to its id.
// Pictures and colours are saved as ids and looked up again on loading. Does nothing without a
// profile.
void TournamentController::SaveTournament() {
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return;
    ArrayOf<Box<TournamentMatchData>> matches;
    for (const auto& m : _matches) {
        TournamentMatchData record;
        record.MatchID = m->MatchID;
        record.NextMatch = m->NextMatch;
        record.LeftQualifyingMatch = m->LeftQualifyingMatch;
        record.RightQualifyingMatch = m->RightQualifyingMatch;
        record.Round = m->Round;
        record.HomePlayer = m->HomePlayer;
        record.AwayPlayer = m->AwayPlayer;
        record.Winner = m->Winner;
        matches.emplace_back(std::move(record));
    }
    ArrayOf<Box<TournamentPlayerData>> players;
    for (const auto& p : _players) {
        TournamentPlayerData record;
        record.TournamentPlayerID = p->TournamentPlayerID;
        record.TournamentPlayerName = p->PlayerName;
        record.TournamentPlayerType = static_cast<int>(p->PlayerType);
        record.PlayerIconID = p->PlayerIconID;
        record.PlayerColorID = p->PlayerColorSetID;
        players.emplace_back(std::move(record));
    }
    profile->tournamentMatchData = std::move(matches);
    profile->tournamentPlayerData = std::move(players);
    profile->tournamentRound = _currentRound;
    GameManager::Instance()->SaveGame();
}

// Returns true with a complete bracket in memory, or false with an empty one, so the caller can go
// straight on to a new tournament. Nothing is built until all records have passed, and
// _currentRound is left alone until then.
bool TournamentController::LoadTournamentData(int round, const std::vector<TournamentMatchData>& matches,
                                              const std::vector<TournamentPlayerData>& players) {
    ClearBracket();
    // Every value from the save indexes something here, so each is checked before it is used: the bracket's
    // shape, the entrants' ids, looks and colour sets, and a round the player has a match in.
    auto entrant = [](int id) { return id >= -1 && id < EntrantCount; };
    // A wrong round or count makes this false at once, and both loops below then run no step. They
    // also stop at the first bad record.
    bool sound = round >= 1 && round <= _rounds && matches.size() == MatchCount && players.size() == EntrantCount;
    for (size_t i = 0; sound && i < matches.size(); ++i) {
        const TournamentMatchData& m = matches[i];
        const int id = static_cast<int>(i);
        // Round, parent and children all follow from the id. Match 5 must be in round 3, lead to
        // match (5 - 1) / 2 = 2, and be fed by matches 11 and 12.
        const int expectedRound = id == 0 ? 5 : id <= 2 ? 4 : id <= 6 ? 3 : id <= 14 ? 2 : 1;
        const bool leaf = id >= FirstRoundMatch;
        sound = m.MatchID == id && m.Round == expectedRound && m.NextMatch == (id == 0 ? -1 : (id - 1) / 2) &&
                m.LeftQualifyingMatch == (leaf ? -1 : 2 * id + 1) &&
                m.RightQualifyingMatch == (leaf ? -1 : 2 * id + 2) && entrant(m.HomePlayer) && entrant(m.AwayPlayer) &&
                entrant(m.Winner) && (m.Winner < 0 || m.Winner == m.HomePlayer || m.Winner == m.AwayPlayer);
    }
    int humans = 0;
    for (size_t i = 0; sound && i < players.size(); ++i) {
        const TournamentPlayerData& p = players[i];
        const bool human = p.TournamentPlayerType == static_cast<int>(TournamentPlayerType::Human);
        const bool cpu = p.TournamentPlayerType == static_cast<int>(TournamentPlayerType::CPU);
        humans += human ? 1 : 0;
        // The icon id points into a different list for each kind of entrant: _playerIcons for the
        // human, _playerIconEntries for the computer.
        const int looks = static_cast<int>(human ? _playerIcons.size() : _playerIconEntries.size());
        sound = p.TournamentPlayerID == static_cast<int>(i) && (human || cpu) && p.PlayerIconID >= 0 &&
                p.PlayerIconID < looks && p.PlayerColorID >= 0 &&
                p.PlayerColorID < static_cast<int>(_tournamentPlayerColorsSets.size());
    }
    // Exactly one human is required, since GetAISkin stops at the first one it finds and the
    // open-match check below relies on the other entrant being a computer.
    sound = sound && humans == 1;
    if (!sound) return false;

    _currentRound = round;
    for (const TournamentMatchData& m : matches) {
        _matches.push_back(std::make_unique<TournamentMatch>(m.MatchID, m.Round, m.NextMatch, m.LeftQualifyingMatch,
                                                             m.RightQualifyingMatch, m.HomePlayer, m.AwayPlayer,
                                                             m.Winner, this));
        _matchesDict[m.MatchID] = _matches.back().get();
    }
    for (const TournamentPlayerData& p : players) {
        const auto type = static_cast<TournamentPlayerType>(p.TournamentPlayerType);
        AddPlayer(std::make_unique<TournamentPlayer>(
            p.TournamentPlayerID, p.TournamentPlayerName.value_or(""), type, GetPlayerIcon(type, p.PlayerIconID),
            p.PlayerIconID, _backgroundIcon, _border, GetTournamentPlayerColorSet(p.PlayerColorID), p.PlayerColorID));
    }
    // The player must have this round's match still to play against a known computer entrant.
    bool open = false;
    // Catches records that are well formed but disagree with the round. If round 2 is saved while
    // the human's second-round match still has -1 as its opponent, no match counts as open and the
    // load is refused.
    for (TournamentMatch* match : GetMatchesForTheRound(round)) {
        const TournamentPlayer* home = GetTournamentPlayer(match->HomePlayer);
        const TournamentPlayer* away = GetTournamentPlayer(match->AwayPlayer);
        const bool human = (home && home->PlayerType == TournamentPlayerType::Human) ||
                           (away && away->PlayerType == TournamentPlayerType::Human);
        if (human && home && away && match->GetWinner() < 0) open = true;
    }
    if (!open) {
        ClearBracket();
        return false;
    }
    return true;
}

// Fills the shared match settings for a human against the computer, both in the same car. It does
// not load the scene; StartRound does that afterwards.
void TournamentController::SetUpRoundMatch(int round, const std::string& skin) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->selectedGameMode = GameMode::Tournament;
    MatchSettings& match = game->matchSettings;
    match.gameMode = GameMode::Tournament;
    match.demoMode = false;
    match.p1Car = TournamentCar;
    match.p2Car = TournamentCar;
    match.ballScale = 1;
    match.p1AIOn = false;
    match.p2AIOn = true;
    match.aiSkinBody = skin;
    match.aiSkinHelmet = skin;
    match.aiSkinTyre = skin;
    match.level = ArenaForRound(round);
    StoredSettings& settings = PlayerSettings();
    // On is a value above 0 and off one below 0. A setting at 0 is left untouched by all three
    // lines, and the changes go to the player's stored settings, not to the settings of this
    // match.
    if (settings.GetInt("RandomObjectsEnabled") > 0) settings.SetInt("RandomObjectsEnabled", -1);
    if (settings.GetInt("ContinousMatchesEnabled") < 0) settings.SetInt("ContinousMatchesEnabled", 1);
    if (settings.GetInt("SpecialBallsEnabled") > 0) settings.SetInt("SpecialBallsEnabled", -1);
}

void TournamentController::StartRound() {
    GameManager* game = GameManager::Instance();
    PlayerDataObject* profile = GameManager::Profile();
    if (!game || !profile) return;
    SetUpRoundMatch(_currentRound, GetAISkin() + TournamentCarName + "Skin");
    AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::StartSuperSoccerTournament1P,
                                     {{"level", "Random"}});
    // Until the match says otherwise it counts as lost: leaving it or quitting the game loses the round.
    profile->pendingTournamentMatchResult = static_cast<int>(TournamentMatchResult::P2Won);
    // Must come after the pending result is set and before the scene is loaded, so that the save
    // already holds the loss when the match begins.
    SaveTournament();
    game->initialMenuOrder = {Menus::GameModesMenu, Menus::SuperSoccerMenu, Menus::SuperSoccer1PTournament};
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene("Game");
}

// Finds the human's next opponent as the first match with the human in it and no winner. After a
// win in match 15, that one is skipped for its winner and match 7 is found. "Red" is the answer
// when there is no human, no opponent yet, or no icon entry for the opponent.
std::string TournamentController::GetAISkin() const {
    const TournamentPlayer* human = nullptr;
    for (const auto& player : _players)
        if (player->PlayerType == TournamentPlayerType::Human) {
            human = player.get();
            break;
        }
    if (!human) return "Red";
    for (const auto& match : _matches) {
        const int id = human->TournamentPlayerID;
        if ((match->HomePlayer != id && match->AwayPlayer != id) || match->Winner >= 0) continue;
        const TournamentPlayer* cpu =
            GetTournamentPlayer(match->HomePlayer == id ? match->AwayPlayer : match->HomePlayer);
        if (!cpu || cpu->PlayerIconID < 0 || cpu->PlayerIconID >= static_cast<int>(_playerIconEntries.size()))
            return "Red";
        return _playerIconEntries[static_cast<size_t>(cpu->PlayerIconID)].SkinID;
    }
    return "Red";
}

// An unknown id gives null, and so does the -1 used for no match. find is used because indexing
// the map would add an entry for a missing id.
TournamentMatch* TournamentController::GetMatch(int id) {
    auto found = _matchesDict.find(id);
    return found == _matchesDict.end() ? nullptr : found->second;
}
const TournamentMatch* TournamentController::GetMatch(int id) const {
    // The cast is sound as long as the other overload just reads; a change there that writes would
    // break the const promise made here.
    return const_cast<TournamentController*>(this)->GetMatch(id);
}
TournamentPlayer* TournamentController::GetTournamentPlayer(int id) {
    auto found = _playersDict.find(id);
    return found == _playersDict.end() ? nullptr : found->second;
}
const TournamentPlayer* TournamentController::GetTournamentPlayer(int id) const {
    return const_cast<TournamentController*>(this)->GetTournamentPlayer(id);
}

// Keeps the order of _matches, which the seating depends on. The pointers are good until
// ClearBracket.
std::vector<TournamentMatch*> TournamentController::GetMatchesForTheRound(int round) {
    std::vector<TournamentMatch*> found;
    for (const auto& match : _matches)
        if (match->Round == round) found.push_back(match.get());
    return found;
}

// For a human the icon id is ignored and the first icon is taken. An id outside the entries gives
// an empty string.
std::string TournamentController::GetPlayerIcon(TournamentPlayerType type, int iconID) const {
    if (type == TournamentPlayerType::Human) return _playerIcons.empty() ? std::string() : _playerIcons[0];
    if (iconID < 0 || iconID >= static_cast<int>(_playerIconEntries.size())) return {};
    return _playerIconEntries[static_cast<size_t>(iconID)].PlayerIcon;
}

// An id outside the sets gives default-made colours instead of failing.
TournamentPlayerColors TournamentController::GetTournamentPlayerColorSet(int setID) const {
    if (setID < 0 || setID >= static_cast<int>(_tournamentPlayerColorsSets.size())) return {};
    return _tournamentPlayerColorsSets[static_cast<size_t>(setID)];
}

// Draws an index into _playerIcons, the human's list; computer entrants draw theirs from
// _playerIconEntries when they are seated.
int TournamentController::GetRandomPlayerIconID() const {
    return Random::Range(0, static_cast<int>(_playerIcons.size()));
}

// Replaces the drawn bracket with one made from the current matches. Call it after _matches has
// been rebuilt or entrants have moved up, since the old bracket does not take in the new state by
// itself.
void TournamentController::CreateTournamentBrackets() {
    if (TournamentBracket* old = _bracket.Get()) SceneObject::Destroy(old->Owner());
    // Apart from the screens' canvas, far above the stadium where only the bracket's camera looks, and only while
    // this screen's controller is.
    SceneObject& holder = SceneObject::Create("bracket", nullptr);
    holder.SetLocalPosition({0, BracketHeight, 0});
    holder.SetActive(ActiveAndEnabled());
    auto& bracket = holder.Add<TournamentBracket>();
    _bracket = Ref<TournamentBracket>(&bracket);
    // Set before InitBracket, which leaves its own copies in these two members; they are read back
    // after the call.
    bracket.particleEffect1 = IconParticleGlow;
    bracket.particleEffect2 = IconParticleEffect;
    std::vector<TournamentMatch*> matches;
    for (const auto& match : _matches) matches.push_back(match.get());
    bracket.InitBracket(*this, matches, _activeMatchIcon, _inactiveMatchIcon, _bracketCamera.Get(), _trophyGraphic);
    // The copies made for the player's icon take the controller's slots, each in the other's.
    IconParticleEffect = bracket.particleEffect1;
    IconParticleGlow = bracket.particleEffect2;
}

// The bracket's holder has no parent, so it does not follow this object's active state and is
// switched by hand here and in OnDisable. The camera is switched along with it.
void TournamentController::OnEnable() {
    if (TournamentBracket* bracket = _bracket.Get()) bracket->Owner().SetActive(true);
    if (Camera* camera = _bracketCamera.Get()) camera->Owner().SetActive(true);
}

void TournamentController::OnDisable() {
    if (TournamentBracket* bracket = _bracket.Get()) bracket->Owner().SetActive(false);
    if (Camera* camera = _bracketCamera.Get()) camera->Owner().SetActive(false);
}

// With no parent, the holder would outlive the controller if it were not destroyed here.
void TournamentController::OnDestroy() {
    if (TournamentBracket* bracket = _bracket.Get()) SceneObject::Destroy(bracket->Owner());
}

// Null until a bracket has been made.
TournamentBracket* TournamentController::Bracket() const {
    return _bracket.Get();
}

void TournamentController::UpdateVisuals() {
    if (TournamentBracket* bracket = _bracket.Get()) bracket->UpdateVisuals();
}

// Gathers losers from all rounds, not just the last one, because a new bracket starts undimmed. A
// negative id means the match has no loser yet.
void TournamentController::DimLosingPlayers() {
    std::set<int> losers;
    for (const auto& match : _matches)
        if (const int loser = match->GetLoser(); loser >= 0) losers.insert(loser);
    if (TournamentBracket* bracket = _bracket.Get()) bracket->Dim(losers);
}

void TournamentController::PrintMatchesToConsole() const {
    for (const auto& match : _matches) Log::Info(NBExtensions::ToColored(match->ToString(), "orange"));
}

// The empty line is logged even if no match belongs to the round.
void TournamentController::PrintMatchesToConsole(int round) const {
    for (const auto& match : _matches)
        if (match->Round == round) Log::Info(NBExtensions::ToColored(match->ToString(), "orange"));
    Log::Info("");
}

}  // namespace kelto
