/*
 * Turns a decided match into analytics events. ReportMatchResult routes it by mode: the three game
 * modes go to a helper that words the outcome, missions to one that reports the challenge, and
 * other modes skip this step. Ball games then get a completion event on top, whatever the first
 * step did. Nothing is remembered between calls, so reporting the same match twice sends its
 * events twice.
 */
#include "services/analytics/match_analytics.h"

#include <map>
#include <string>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/match_result.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager.h"

namespace kelto {
namespace {

void ReportGame(const MatchResult& result) {
    const bool won = result.player1Won;
    const bool versusComputer = result.VersusComputer();
    std::string text;
    // Against the computer the text says won or lost from player 1's side. Between two players it
    // names the winner, so a Football match that player 1 loses reads "P2 Won".
    switch (result.mode) {
        case GameMode::Football:
            text = versusComputer ? (won ? "SinglePlayer Won" : "SinglePlayer Lost") : (won ? "P1 Won" : "P2 Won");
            break;
        case GameMode::SecretSoccer:
            text = versusComputer ? (won ? "SuperSoccer SinglePlayer Won" : "SuperSoccer SinglePlayer Lost")
                                  : (won ? "SuperSoccer P1 Won" : "SuperSoccer P2 Won");
            break;
        // ReportMatchResult sends three modes here, so this branch is Tournament, whose text is
        // the same with or without a computer opponent.
        default: text = won ? "SuperSoccer Tournament Match Won" : "SuperSoccer Tournament Match Lost";
    }
    AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::GameResult,
                                     {{"Result", text}, {"Level", std::to_string(result.arena)}});
    if (versusComputer)
        NBKeltoEventManager::AddKeltoEvent(won ? NBKeltoEvents::Game_Won_Against_AI
                                               : NBKeltoEvents::Game_Lost_Against_AI);
}

void ReportMission(const MatchResult& result) {
    const bool won = result.player1Won;
    const std::string level = std::to_string(result.arena);
    AnalyticsController::Event(
        "Challenge ended", {"Challenge name: " + level},
        std::map<std::string, std::string>{{"Challenge id", level}, {"Passed", won ? "true" : "false"}});
    AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::MissionResult,
                                     {{"Result", won ? "Won" : "Lost"}, {level, level}});
}

}  // namespace

void ReportMatchResult(const MatchResult& result) {
    switch (result.mode) {
        case GameMode::Football:
        case GameMode::SecretSoccer:
        case GameMode::Tournament: ReportGame(result); break;
        case GameMode::FootballMission: ReportMission(result); break;
        default: break;
    }
    // Every ball game's end, a challenge run's too, as its winner's: the match's completion.
    if (IsBallGame(result.mode)) {
        // FootballKoth is credited to player 1 whatever the result holds. In the other ball games
        // a winner other than 1 is reported as p2.
        const int winner = result.mode == GameMode::FootballKoth ? 1 : result.winner;
        const std::string label = result.p2Computer ? "1p Soccer" : "2p Soccer";
        AnalyticsController::Event(label + " Completed", {"Game"},
                                   std::map<std::string, std::string>{{"winner", winner == 1 ? "p1" : "p2"}});
    }
}

}  // namespace kelto
