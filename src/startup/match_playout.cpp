/*
 * Plays one match in a single blocking call and condenses its outcome into text and a hash.
 * `PlaySeededMatch` boots the managers if needed, tallies the profile, seeds the random numbers,
 * loads the match and steps the world until the match ends or the frames run out.
 * `MatchEndState::Of` then reads the score, the cars, the ball and a second tally. Two plays can
 * be compared because every frame has the same fixed length and the seed is set right before the
 * load. The hash covers only what `Canonical` writes, so changing that text changes every hash.
 */
#include "startup/match_playout.h"

#include <fmt/format.h>

#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "match/scene/match_hooks.h"
#include "match/scene/match_state.h"
#include "match/ui/game_ui.h"
#include "save/player_data_object.h"
#include "save/records/statistics.h"
#include "startup/manager_loader.h"
#include "startup/match_plugs.h"
#include "startup/match_result_consumers.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

// Mixes each byte in with an xor, then multiplies, wrapping at 64 bits. Fixed constants give the
// same text the same number everywhere, which `std::hash` does not promise, and `unsigned char`
// gives the same bytes whether plain `char` is signed or not.
uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Any state other than unplayed counts. A profile without mission states gives 0, and null entries
// are skipped.
int PlayedMissions(const PlayerDataObject& profile) {
    int played = 0;
    if (profile.MissionStates)
        for (const auto& [id, state] : *profile.MissionStates)
            if (state && state->MissionState != MissionDataObject::MissionStateEnum::Unplayed) ++played;
    return played;
}

/// Runs frames until `done`, at most `frames` of them.
template <class Done>
bool FramesUntil(Done done, int frames) {
    // The condition is tested before each frame and once more after the last, so 0 frames only
    // reports how things stand, and a condition met by the final frame still counts.
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        World::Frame(Frame);
    }
    return done();
}

}  // namespace

// Empty without a game manager or a profile. The statistics are appended last, so the entries
// before them keep their positions when there are none; `ChangesFrom` pairs by position.
ProfileTally ProfileTally::Now() {
    ProfileTally tally;
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return tally;
    const PlayerDataObject& p = game->PlayerData();
    tally.values = {{"coins", p.coins()},
                    {"tickets", p.tickets},
                    {"energy", p.energy},
                    {"gamePhase", p.gamePhase},
                    {"kothScore", p.currentKothScore},
                    {"tournamentResult", p.pendingTournamentMatchResult},
                    {"missionsPlayed", PlayedMissions(p)}};
    if (const Statistics* stats = p.statistics.get()) {
        tally.values.insert(tally.values.end(), {{"gamesStarted", stats->footballGamesStarted},
                                                 {"matchesWon", stats->footballMatchesWon},
                                                 {"twoPlayerMatches", stats->football2PMatchesPlayed},
                                                 {"onePlayerGames", stats->gamesPlayed1PScore},
                                                 {"helmetsSmashed", stats->helmetSmashed}});
    }
    return tally;
}

std::vector<std::string> ProfileTally::ChangesFrom(const ProfileTally& before) const {
    std::vector<std::string> changes;
    // Entries are matched by index, not by name, and one missing from `before` counts as 0. The
    // format always writes the sign: coins going from 100 to 150 give "coins+50", and from 100 to
    // 80 "coins-20".
    for (size_t i = 0; i < values.size(); ++i) {
        const int was = i < before.values.size() ? before.values[i].second : 0;
        if (values[i].second != was) changes.push_back(fmt::format("{}{:+d}", values[i].first, values[i].second - was));
    }
    return changes;
}

MatchEndState MatchEndState::Of(const ProfileTally& before) {
    MatchEndState state;
    const MatchState& match = MatchState::Current();
    state.ended = match.gameEnded;
    state.score1 = match.footballScore1;
    state.score2 = match.footballScore2;
    // The last result is read only for a match that has ended, and `result` stays unset if there
    // is none.
    if (state.ended)
        if (const MatchResult* result = MatchResults::Last()) state.result = *result;
    if (const BaseScene* scene = BaseScene::Find())
        for (const Ref<SceneObject>& car : scene->Cars())
            if (car) {
                // The car's object stays at its spawn; its body is what drives about.
                const auto* body = car->GetInChildren<Rigidbody2D>();
                state.cars.push_back(body ? body->Owner().Position() : car->Position());
            }
    // An inactive ball counts as absent: `ball` stays empty and the text leaves it out.
    if (const SceneObject* ball = ScoreCounter::getBall(); ball && ball->ActiveInHierarchy())
        state.ball = ball->Position();
    state.profileChanges = ProfileTally::Now().ChangesFrom(before);
    // Has to come last, since `Canonical` reads the fields filled above.
    state.hash = Fnv1a(state.Canonical());
    return state;
}

// Parts that are absent add nothing to the text. Only x and y are written, and rounding hides
// small differences: 3.12 and 3.14 both become 3.1.
std::string MatchEndState::Canonical() const {
    std::string text = fmt::format("ended={} score={}:{}", ended ? 1 : 0, score1, score2);
    if (result) text += " " + result->Describe();
    for (const Vec3& car : cars) text += fmt::format(" car({:.1f},{:.1f})", car.x, car.y);
    if (ball) text += fmt::format(" ball({:.1f},{:.1f})", ball->x, ball->y);
    for (const std::string& change : profileChanges) text += " " + change;
    return text;
}

MatchEndState PlaySeededMatch(const MatchSettings& settings, uint64_t seed, double seconds) {
    if (!GameManager::Instance()) {
        // The managers' start-up alone: the first scene after it is the match, not a menu.
        World::LoadSceneNow("Boot");
        if (ManagerLoader* loader = ManagerLoader::Instance()) loader->SetInitialMenu("");
        // Waits at most 1200 frames, which is 20 seconds of game time.
        FramesUntil([] { return ManagerLoader::Instance() && ManagerLoader::Instance()->MenuInited(); }, 1200);
    }
    // Both sets of hooks are plugged only when missing, as the loader's `OnStart` may have done it
    // already.
    if (MatchResults::Consumers().empty()) PlugMatchResultConsumers();
    if (!MatchHooks::currentMission) PlugTheMatch();
    MatchSettings& match = MatchSettings::Current();
    // Overwrites the shared current settings, then turns demo mode off whatever the caller passed.
    match = settings;
    match.demoMode = false;
    if (GameManager* game = GameManager::Instance()) game->selectedGameMode = match.gameMode;
    // A result left by an earlier match must not be taken for this one's. The tally comes before
    // the load, so changes made while the match starts are counted too.
    MatchResults::ClearLast();
    const ProfileTally before = ProfileTally::Now();
    // Seeded right before the load, so that nothing run before it changes the match.
    Random::Seed(seed);
    World::LoadSceneNow("Game");
    // The condition acts as well as tests: once the scene is ready it starts the match, through
    // the overlay's button or directly when there is no overlay, and returns true. `FramesUntil`
    // stops at the first true, so the start is triggered once. The limit is 600 frames, or 10
    // seconds.
    const bool started = FramesUntil(
        [] {
            auto* scene = dynamic_cast<FootballScene*>(BaseScene::Find());
            if (!scene || !scene->Started()) return false;
            GameUI* overlay = GameUI::Find();
            if (!overlay) {
                scene->StartGame();
                return true;
            }
            if (!overlay->Initialized()) return false;
            overlay->OnTutorialButtonClick();
            return true;
        },
        600);
    if (!started) Log::Error("the seeded match did not load");

    // 300 seconds come to about 18000 frames, and the cast drops any fraction. A match that did
    // not load gets 0 frames, and its state is still returned.
    const int frames = static_cast<int>(seconds / Frame);
    FramesUntil([] { return MatchState::Current().gameEnded; }, started ? frames : 0);
    return MatchEndState::Of(before);
}

}  // namespace kelto
