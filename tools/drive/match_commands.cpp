// The driver's match commands: set a match up as a menu does, load it, start it, and play it out.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "characters/skins/skin_manager.h"
#include "core/game/game_manager.h"
#include "core/game/game_services.h"
#include "core/game/koth_challenge_manager.h"
#include "driver.h"
#include "engine/physics/collider.h"
#include "engine/render/components/terrain.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "match/scene/match_state.h"
#include "match/ui/game_ui.h"
#include "mirrored_driver.h"
#include "progression/missions/new_kelto_mission_manager.h"
#include "save/player_data_object.h"
#include "simple_driver.h"

namespace kelto::drive {
namespace {

/// What the core asks of the game while no game manager gives it: the match set up here, and profile variables
/// kept for this run only.
class RunOnlyServices : public GameServices {
public:
    bool GetFlag(std::string_view key) const override {
        return _flags.contains(std::string(key)) && _flags.at(std::string(key));
    }
    void SetFlag(std::string_view key, bool value) override { _flags[std::string(key)] = value; }
    std::optional<std::string> GetString(std::string_view key) const override {
        auto found = _strings.find(std::string(key));
        return found == _strings.end() ? std::nullopt : std::optional(found->second);
    }
    void SetString(std::string_view key, std::string_view value) override { _strings[std::string(key)] = value; }
    void SaveGame() override {}
    bool FirstRun() const override { return false; }
    bool FirstTimeFlowDone() const override { return true; }
    void SetTestGroup(TestGroup) override {}
    void SetLoadingSocial(bool) override {}
    bool IsOnline() const override { return false; }
    int CurrentLanguage() const override { return -1; }
    void SetCurrentLanguage(int) override {}
    DateTicks NetworkDateTimeReference() const override { return {}; }
    int64_t ProcessorTimeReference() const override { return 0; }
    void SetTimeReference(DateTicks, int64_t) override {}
    GameMode MatchGameMode() const override { return MatchSettings::Current().gameMode; }
    bool MatchDemoMode() const override { return MatchSettings::Current().demoMode; }
    int CurrentSeasonRoundsWon() const override { return 0; }
    bool AnyBoosterActive() const override { return false; }

private:
    std::map<std::string, bool> _flags;
    std::map<std::string, std::string> _strings;
};

constexpr double FrameSeconds = 1.0 / 60;
constexpr float WorldHalfWidth = 500, WorldFloor = -300;  // beyond these a thing has left the field

}  // namespace

std::optional<std::string> Driver::Match(const Command& command) {
    // Read first, written once the menus are up: the menus' own background match writes the settings too.
    MatchSettings match = MatchSettings::Current();
    match.demoMode = false;
    bool simplePlayerOne = false, collectingPlayerOne = false;
    bool keepSplash = false;
    int mission = -1, koth = -1;
    bool arenaGiven = false;  // a challenge plays on its own arena unless the command names another (its twin)
    std::string skin1, skin2;  // a skin set each side wears whole, owned or not
    for (size_t i = 1; i < command.words.size(); ++i) {
        const std::string& word = command.words[i];
        const auto equals = word.find('=');
        if (equals == std::string::npos) return fmt::format("'{}' is not name=value", word);
        const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
        try {
            if (name == "arena") {
                match.level = std::stoi(value);
                arenaGiven = true;
            }
            else if (name == "p1")
                match.p1Car = std::stoi(value);
            else if (name == "p2")
                match.p2Car = std::stoi(value);
            else if (name == "mode" && value == "Football")
                match.gameMode = GameMode::Football;
            else if (name == "mission")
                mission = std::stoi(value);
            else if (name == "koth")
                koth = std::stoi(value);
            else if (name == "mode" && value == "SecretSoccer")
                match.gameMode = GameMode::SecretSoccer;
            else if (name == "rules" && value == "hyper")
                match.rules = SpecialRules::HyperMode;
            else if (name == "rules" && value == "none")
                match.rules = SpecialRules::None;
            else if (name == "cpu" && (value == "both" || value == "p2" || value == "none")) {
                match.p1AIOn = value == "both";
                match.p2AIOn = value != "none";
            } else if (name == "p1driver" && value == "simple") {
                simplePlayerOne = true;
            } else if (name == "p1driver" && value == "collector") {
                collectingPlayerOne = true;
            } else if (name == "skin1" || name == "skin2") {
                (name == "skin1" ? skin1 : skin2) = value;
            } else if (name == "splash" && (value == "keep" || value == "tap")) {
                keepSplash = value == "keep";
            } else {
                return fmt::format("match does not know '{}'", word);
            }
        } catch (const std::exception&) {
            return fmt::format("'{}' needs a number", word);
        }
    }
    // A match is set up from the menus: the start-up must have reached them first, or its own scene change would
    // replace the match. Once it has, a match may also follow a match, as its end panel's retry does, so that many
    // can be played in a row.
    const bool afterMatch = _menusReached && World::FindScene("Game");
    for (double waited = 0; !afterMatch && !World::FindScene("Menu"); waited += FrameSeconds) {
        if (waited > 30) return std::string("the game did not reach the menus within 30 s");
        if (auto error = Frame()) return error;
    }
    _menusReached = true;
    // The match behind the menus writes its own settings in its first frame; a player's choice comes after it.
    for (int frame = 0; frame < 30; ++frame)
        if (auto error = Frame()) return error;
    // As a menu does: the game manager carries the choice into the game scene. A special rule is set up once the
    // match is in.
    const SpecialRules rules = match.rules;
    match.rules = SpecialRules::None;
    MatchSettings::Current() = match;
    if (auto error = SetUpMissionOrChallenge(mission, koth)) return error;
    if (koth >= 0 && arenaGiven) MatchSettings::Current().level = match.level;
    match.rules = rules;
    if (auto error = Dress(match.p1Car, true, skin1)) return error;
    if (auto error = Dress(match.p2Car, false, skin2)) return error;
    // The mode's menu chooses the mode before the match settings are filled; the match checks that both agree.
    if (GameManager* game = GameManager::Instance()) game->selectedGameMode = MatchSettings::Current().gameMode;
    static RunOnlyServices services;
    if (!GameServices::Current()) GameServices::SetCurrent(&services);
    if (simplePlayerOne && match.p1AIOn) return std::string("p1driver=simple drives a player the computer does not");
    MirrorPlayerOneOpponent(match.p1AIOn);
    if (collectingPlayerOne && match.p1AIOn)
        return std::string("p1driver=collector drives a player the computer does not");
    DrivePlayerOneSimply(simplePlayerOne);
    DrivePlayerOneCollecting(collectingPlayerOne);
    // A match plays from the seed alone, whatever the menus drew before it: loaded at once, so no frame of the
    // menus runs between the seeding and the match.
    _tallyAtMatch = ProfileTally::Now();
    MatchResults::ClearLast();
    Random::Seed(_seed);
    World::LoadSceneNow("Game");
    for (double waited = 0; waited < 10; waited += FrameSeconds) {
        if (auto error = Frame()) return error;
        auto* scene = dynamic_cast<FootballScene*>(BaseScene::Find());
        if (!scene || !scene->Started()) continue;
        // As a player does: the overlay's help splash comes first, and its start button starts the match.
        GameUI* overlay = GameUI::Find();
        if (!overlay) {
            scene->StartGame();
            return std::nullopt;
        }
        if (!overlay->Initialized()) continue;
        // A special rule comes as the offer's accepted video brings it: set up over the splash, then the start.
        if (match.rules != SpecialRules::None) overlay->SetUpRule(match.rules);
        if (!keepSplash) overlay->OnTutorialButtonClick();
        return std::nullopt;
    }
    return std::string("the match did not load within 10 s");
}

std::optional<std::string> Driver::Dress(int car, bool player1, const std::string& set) {
    if (set.empty()) return std::nullopt;
    SkinManager* skins = SkinManager::Instance();
    if (!skins) return std::string("there is no skin manager");
    if (!skins->FindSet(set)) return fmt::format("there is no skin set '{}'", set);
    // Owned, so that the side's saved outfit takes the set for every group it covers.
    skins->UnlockAllSkins();
    KeltoCustomOutfit outfit = skins->GetCustomOufit(static_cast<CarID>(car), player1);
    for (SkinGroups group : {SkinGroups::Helmet, SkinGroups::Car, SkinGroups::Effects})
        if (skins->HasSkinPart(set, group)) skins->UpdateOutfit(outfit, group, set, player1);
    return std::nullopt;
}

std::optional<std::string> Driver::SetUpMissionOrChallenge(int mission, int koth) {
    if (mission >= 0 && koth >= 0) return std::string("a match is a mission or a challenge, not both");
    MatchSettings& match = MatchSettings::Current();
    // The computer flags of the command outlast the set-up, which gives player 1 to the player.
    const bool p1AI = match.p1AIOn, p2AI = match.p2AIOn;
    if (mission >= 0) {
        auto* missions = NewKeltoMissionManager::Instance();
        if (!missions || !missions->LoadMission(mission)) return fmt::format("there is no mission {}", mission);
        match.gameMode = GameMode::FootballMission;
    } else if (koth >= 0) {
        GameManager* game = GameManager::Instance();
        if (!game) return std::string("a challenge needs the game manager");
        if (koth >= KothChallengeManager::ChallengeCount) return fmt::format("there is no challenge {}", koth);
        KothChallengeManager& challenges = game->kothChallengeManager();
        // As the debug menu does: the next challenge, until it is the one asked for.
        for (int i = 0; i <= KothChallengeManager::ChallengeCount; ++i) {
            const DailyKothChallenge* current = challenges.GetKothChallenge();
            if (current && current->id == koth) break;
            challenges.UpdateDaily(true);
        }
        const DailyKothChallenge* challenge = challenges.GetKothChallenge();
        if (!challenge || challenge->id != koth || challenge->level.empty())
            return fmt::format("challenge {} could not be made current", koth);
        match.gameMode = GameMode::FootballKoth;
        match.level = challenge->level.front();
        game->matchLength = 1;
        challenges.SetupKothParameters();
    } else {
        return std::nullopt;
    }
    match.p1AIOn = p1AI;
    match.p2AIOn = p2AI;
    return std::nullopt;
}

namespace {

/// The arena's ground from side to side and from its deepest foot up: what is beyond it has left the world.
std::optional<Rect> GroundExtent() {
    std::optional<Rect> extent;
    for (Terrain* ground : World::FindObjectsOfType<Terrain>()) {
        if (!ground->Owner().ActiveInHierarchy()) continue;
        for (Collider* collider : ground->Owner().GetAll<Collider>()) {
            const std::optional<Rect> bounds = collider->Bounds();
            if (!bounds) continue;
            extent = extent ? Rect{{std::min(extent->min.x, bounds->min.x), std::min(extent->min.y, bounds->min.y)},
                                   {std::max(extent->max.x, bounds->max.x), std::max(extent->max.y, bounds->max.y)}}
                            : *bounds;
        }
    }
    return extent;
}

constexpr double LostAfter = 3;  // seconds outside the ground's extent that count as lost for good

}  // namespace

std::optional<std::string> Driver::Playout(double seconds, int winner, bool force, bool kept) {
    // What left the world on the way: cars replaced after leaving the field, and the ball's longest stay outside it.
    int carsReplaced = 0;
    const int key = 0;
    BaseScene::CarRemoved.Add(&key, [&](SceneObject&) { ++carsReplaced; });
    double ballOutside = 0, longestOutside = 0;
    double played = 0;
    // Kept: how long each car and the ball have been beyond the ground, by the object.
    const std::optional<Rect> world = kept ? GroundExtent() : std::nullopt;
    if (kept && !world) return std::string("the arena has no ground to keep things on");
    std::map<const SceneObject*, double> beyond;
    std::string lost;
    auto outsideWorld = [&](Vec3 at) {
        constexpr float Margin = 60;
        return at.x < world->min.x - Margin || at.x > world->max.x + Margin || at.y < world->min.y - Margin;
    };
    for (; played < seconds && !MatchState::Current().gameEnded; played += FrameSeconds) {
        // Forced: every ball served goes in for the winner, as a computer round decided in advance.
        if (force && winner > 0)
            if (auto* counter = World::FindObjectOfType<ScoreCounter>(); counter && counter->BallSpawned())
                counter->ScoreForPlayer(winner, true, nullptr);
        if (auto error = Frame()) {
            BaseScene::CarRemoved.Remove(&key);
            return error;
        }
        const SceneObject* ball = ScoreCounter::getBall();
        const bool outside = ball && ball->ActiveInHierarchy() && !ball->Parent() &&
                             (std::abs(ball->Position().x) > WorldHalfWidth || ball->Position().y < WorldFloor);
        ballOutside = outside ? ballOutside + FrameSeconds : 0;
        longestOutside = std::max(longestOutside, ballOutside);
        if (!kept || !lost.empty()) continue;
        std::vector<std::pair<const SceneObject*, std::string>> watched;
        if (ball && ball->ActiveInHierarchy() && !ball->Parent()) watched.emplace_back(ball, "the ball");
        if (auto* scene = dynamic_cast<FootballScene*>(BaseScene::Find()))
            for (const Ref<SceneObject>& car : scene->Cars())
                if (car) {
                    const SceneObject* body = car->Find("Body");
                    watched.emplace_back(body ? body : car.Get(), car->Name());
                }
        std::map<const SceneObject*, double> still;
        for (const auto& [object, name] : watched) {
            if (!outsideWorld(object->Position())) continue;
            const double stayed = (beyond.contains(object) ? beyond[object] : 0) + FrameSeconds;
            still[object] = stayed;
            if (stayed > LostAfter)
                lost = fmt::format("{} stayed outside the world for {:.0f} s, at ({:.0f}, {:.0f})", name, LostAfter,
                                   object->Position().x, object->Position().y);
        }
        beyond = std::move(still);
    }
    if (kept && lost.empty() && !ScoreCounter::getBall()) lost = "the ball was gone at the end";
    BaseScene::CarRemoved.Remove(&key);
    const MatchState& state = MatchState::Current();
    fmt::print("ended={} score={}:{} seconds={:.0f}\n", state.gameEnded ? 1 : 0, state.footballScore1,
               state.footballScore2, played);
    fmt::print("left the field: cars replaced {}, ball outside for {:.1f} s at most\n", carsReplaced, longestOutside);
    const MatchEndState end = MatchEndState::Of(_tallyAtMatch);
    fmt::print("end: hash={:016x} {}\n", end.hash, end.Canonical());
    const GameMode mode = MatchSettings::Current().gameMode;
    if (auto* scene = dynamic_cast<FootballScene*>(BaseScene::Find());
        scene && (mode == GameMode::FootballMission || mode == GameMode::FootballKoth)) {
        fmt::print("rules: won={} items={} length={:.0f} time={:.2f}\n", scene->Player1Won() ? 1 : 0,
                   scene->ItemsCollected(), scene->Length(), scene->GameTimer());
        if (mode == GameMode::FootballKoth)
            if (GameManager* game = GameManager::Instance())
                fmt::print("koth: score={} old={}\n", game->PlayerData().currentKothScore, game->oldKothScore);
    }
    if (!lost.empty()) return lost;
    if (winner == 0) return std::nullopt;
    if (!state.gameEnded) return fmt::format("the match had not ended after {:.0f} s", played);
    if (winner < 0) return std::nullopt;
    const int won = state.footballScore1 > state.footballScore2 ? 1 : 2;
    if (won != winner) return fmt::format("player {} won {}:{}", won, state.footballScore1, state.footballScore2);
    return std::nullopt;
}

std::optional<std::string> Driver::KothScore(const Command& command) {
    const auto& w = command.words;
    int score = 0, stars = -1;  // stars -1: not checked
    bool scored = false;
    for (size_t i = 1; i < w.size(); ++i) {
        const auto equals = w[i].find('=');
        const std::string name = w[i].substr(0, equals);
        const std::string text = equals == std::string::npos ? "" : w[i].substr(equals + 1);
        int value = 0;
        try {
            size_t used = 0;
            value = std::stoi(text, &used);
            if (used != text.size()) throw std::invalid_argument(text);
        } catch (const std::exception&) {
            return fmt::format("'{}' is not score=N or stars=N", w[i]);
        }
        if (name == "score") {
            score = value;
            scored = true;
        } else if (name == "stars" && value >= 0) {
            stars = value;
        } else {
            return fmt::format("koth does not know '{}'", w[i]);
        }
    }
    if (!scored) return std::string("koth needs score=N");
    auto* scene = dynamic_cast<FootballScene*>(BaseScene::Find());
    if (!scene || !scene->EndKothRunWithScore(score)) return std::string("no challenge is running");
    for (double waited = 0; !MatchState::Current().gameEnded; waited += FrameSeconds) {
        if (waited > 5) return std::string("the challenge did not end");
        if (auto error = Frame()) return error;
    }
    GameManager* game = GameManager::Instance();
    const DailyKothChallenge* challenge = game ? game->kothChallengeManager().GetKothChallenge() : nullptr;
    if (!challenge) return std::string("no challenge is current");
    const int best = game->PlayerData().currentKothScore;
    const int earned = challenge->GetStars(best);
    fmt::print("koth: challenge={} score={} best={} old={} stars={}\n", challenge->id, score, best, game->oldKothScore,
               earned);
    if (stars >= 0 && earned != stars) return fmt::format("the day's best {} earns {} stars, not {}", best, earned, stars);
    return std::nullopt;
}

}  // namespace kelto::drive
