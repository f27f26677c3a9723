// What a football match costs: played out undrawn, its reload after a goal, the draw calls of a drawn frame and the
// cost of filming it for the replay, a frame with ten sudden-death balls in play, loading the match and the menu
// scenes, and a tournament round's result applied.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_timing.h"
#include "engine/scene/world.h"
#include "match/scene/match_state.h"
#include "mirrored_driver.h"
#include "save/player_data_object.h"
#include "services/recording/recording_manager.h"
#include "support/temporary_folder.h"
#include "tournament/bracket/tournament_controller.h"

namespace kelto {
namespace {

constexpr float Frame = Application::FrameSeconds;

/// The whole game, headless on a simulated clock, booted once to a computer-against-computer match on the soccer
/// field, as the driver plays one.
class Match {
public:
    static Match& Get() {
        if (!held) held = std::make_unique<Match>();
        return *held;
    }
    /// Quits the game while everything its last save needs still lives: before the program's statics go.
    static void Close() { held.reset(); }
    Match();
    FootballScene* Scene() const { return dynamic_cast<FootballScene*>(BaseScene::Find()); }
    bool Ready() const { return _ready; }
    /// Loads and starts the bench's match, from the menus or from another match; false when it did not start.
    bool StartMatch();
    Application& App() { return *_application; }

    /// A fresh match whenever the last one ended, so that every measure is of play.
    void KeepPlaying() {
        if (!MatchState::Current().gameEnded) return;
        FootballScene* scene = Scene();
        if (scene) scene->Retry();
        for (int i = 0; i < 10; ++i) _application->Step(Frame);
        if ((scene = Scene())) scene->StartGame();
    }

private:
    static inline std::unique_ptr<Match> held;
    testing::TemporaryFolder _data;
    std::unique_ptr<Application> _application;
    bool _ready = false;
};

Match::Match() {
    ApplicationOptions options;
    options.headless = options.simulated = options.silent = options.offline = true;
    options.startDate = "2026-06-01T12:00:00";
    options.dataFolder = _data.Path().string();
    options.seed = 1;
    _application = std::make_unique<Application>(options);
    if (!_application->Boot("Boot")) return;
    for (int i = 0; i < 1800 && !World::FindScene("Menu"); ++i) _application->Step(Frame);
    // The match behind the menus writes its own settings in its first frame; the bench's match is chosen after.
    for (int i = 0; i < 30; ++i) _application->Step(Frame);
    _ready = StartMatch();
}

bool Match::StartMatch() {
    GameManager* game = GameManager::Instance();
    if (!game) return false;
    game->matchSettings.gameMode = GameMode::Football;
    game->matchSettings.demoMode = false;
    game->matchSettings.level = 51;
    game->matchSettings.p1Car = 5;
    game->matchSettings.p2Car = 3;
    game->matchSettings.p1AIOn = game->matchSettings.p2AIOn = true;
    drive::MirrorPlayerOneOpponent(true);
    World::LoadScene("Game");
    for (int i = 0; i < 600 && !(Scene() && Scene()->Started()); ++i) _application->Step(Frame);
    if (!Scene()) return false;
    Scene()->StartGame();
    for (int i = 0; i < 60; ++i) _application->Step(Frame);
    return Log::TakeFaults().empty();
}

/// One second of play, sixty frames, undrawn; the counter says how many times faster than real time that is.
void MatchSecondUndrawn(benchmark::State& state) {
    Match& match = Match::Get();
    if (!match.Ready()) return state.SkipWithError("the match did not start");
    World::SetDrawing(false);
    double played = 0, took = 0;
    for (auto _ : state) {
        state.PauseTiming();
        match.KeepPlaying();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 60; ++i) match.App().Step(Frame);
        took += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        played += 60 * Frame;
    }
    World::SetDrawing(true);
    state.counters["timesRealTime"] = took > 0 ? played / took : 0;
}
BENCHMARK(MatchSecondUndrawn)->Unit(benchmark::kMillisecond)->Iterations(120);

/// The reload after a goal: the call and the frame that follows it, where the old round goes and the new starts.
void ReloadAfterGoal(benchmark::State& state) {
    Match& match = Match::Get();
    if (!match.Ready()) return state.SkipWithError("the match did not start");
    World::SetDrawing(false);
    for (auto _ : state) {
        state.PauseTiming();
        match.KeepPlaying();
        for (int i = 0; i < 30; ++i) match.App().Step(Frame);
        FootballScene* scene = match.Scene();
        state.ResumeTiming();
        if (scene) scene->ReloadGameAfterGoal();
        match.App().Step(Frame);
    }
    World::SetDrawing(true);
}
BENCHMARK(ReloadAfterGoal)->Unit(benchmark::kMillisecond)->Iterations(50);

/// A drawn frame of play, headless and not filmed; the counter is its draw calls.
void MatchFrameDrawn(benchmark::State& state) {
    Match& match = Match::Get();
    if (!match.Ready()) return state.SkipWithError("the match did not start");
    Renderer* renderer = match.App().GetRenderer();
    if (!renderer) return state.SkipWithError("no drawing context");
    if (auto* recording = RecordingManager::Instance()) recording->StopRecordingVideo();
    int most = 0;
    for (auto _ : state) {
        match.App().Step(Frame);
        most = std::max(most, renderer->Stats().drawCalls);
    }
    state.counters["drawCalls"] = renderer->Stats().drawCalls;
    state.counters["mostDrawCalls"] = most;
}
BENCHMARK(MatchFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

/// The same frame while the match is filmed for its replay, as a player's match is: what filming adds to the main
/// thread (the encoding itself runs on its own worker).
void MatchFrameFilmed(benchmark::State& state) {
    Match& match = Match::Get();
    if (!match.Ready()) return state.SkipWithError("the match did not start");
    RecordingManager* recording = RecordingManager::Instance();
    if (!match.App().GetRenderer() || !recording || !recording->IsSupported())
        return state.SkipWithError("nothing to film with");
    if (!recording->IsRecording()) recording->StartRecordingVideo();
    for (auto _ : state) match.App().Step(Frame);
    recording->StopRecordingVideo();
}
BENCHMARK(MatchFrameFilmed)->Unit(benchmark::kMillisecond)->Iterations(300);

int LiveSuddenDeathBalls() {
    const auto* counter = World::FindObjectOfType<ScoreCounter>();
    int live = 0;
    if (counter)
        for (const Ref<SceneObject>& ball : counter->SpawnedSuddenDeathBalls())
            if (ball) ++live;
    return live;
}

/// Plays on, undrawn, with sudden death forced, until ten of its balls are in play; false if a goal or the end of
/// the match came first.
bool FillWithSuddenDeathBalls(Match& match) {
    World::SetDrawing(false);
    for (int i = 0; i < 60 * 60 && LiveSuddenDeathBalls() < 10; ++i) {
        match.KeepPlaying();
        if (auto* counter = World::FindObjectOfType<ScoreCounter>()) counter->suddenDeathNow = true;
        match.App().Step(Frame);
    }
    World::SetDrawing(true);
    return LiveSuddenDeathBalls() >= 10;
}

/// A drawn frame of play, headless, with ten sudden-death balls in play: the busiest a match gets. The counters are
/// the frame's own work (every step but drawing) and its drawing step, in milliseconds at the median, and the draw
/// calls.
void MatchFrameTenSuddenDeathBalls(benchmark::State& state) {
    Match& match = Match::Get();
    if (!match.Ready()) return state.SkipWithError("the match did not start");
    Renderer* renderer = match.App().GetRenderer();
    if (!renderer) return state.SkipWithError("no drawing context");
    std::vector<double> work, drawing;
    FrameTiming::SetOn(true);
    for (auto _ : state) {
        if (LiveSuddenDeathBalls() < 10) {
            state.PauseTiming();
            const bool filled = FillWithSuddenDeathBalls(match);
            state.ResumeTiming();
            if (!filled) {
                state.SkipWithError("sudden death never had ten balls in play");
                break;
            }
        }
        match.App().Step(Frame);
        renderer->Finish();
        const FrameTimes& steps = FrameTiming::LastFrame();
        double sum = 0;
        for (double seconds : steps.seconds) sum += seconds;
        drawing.push_back(steps[FrameStep::Draw]);
        work.push_back(sum - steps[FrameStep::Draw]);
    }
    FrameTiming::SetOn(false);
    auto median = [](std::vector<double> values) {
        if (values.empty()) return 0.0;
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        return values[values.size() / 2] * 1000;
    };
    state.counters["workMs"] = median(work);
    state.counters["drawStepMs"] = median(drawing);
    state.counters["drawCalls"] = renderer->Stats().drawCalls;
}
BENCHMARK(MatchFrameTenSuddenDeathBalls)->Unit(benchmark::kMillisecond)->Iterations(300);

/// A scene load as the game asks for one: the frame that asks, which loads at its end, and the next frame, which
/// starts the new scene's objects and draws it, up to its picture being done. Loads the menus (0) or the match (1),
/// from the match; the pages they draw are read by the first iteration and stay, so later ones are warm loads.
void SceneLoad(benchmark::State& state) {
    Match& match = Match::Get();
    if (!match.Ready()) return state.SkipWithError("the match did not start");
    const bool menus = state.range(0) == 0;
    state.SetLabel(menus ? "Menu" : "Game");
    Renderer* renderer = match.App().GetRenderer();
    for (auto _ : state) {
        state.PauseTiming();
        if (!menus) {
            GameManager::Instance()->matchSettings.gameMode = GameMode::Football;
            GameManager::Instance()->matchSettings.level = 51;
        }
        state.ResumeTiming();
        World::LoadScene(menus ? "Menu" : "Game");
        match.App().Step(Frame);
        match.App().Step(Frame);
        if (renderer) renderer->Finish();
        state.PauseTiming();
        for (int i = 0; i < 30; ++i) match.App().Step(Frame);
        state.ResumeTiming();
    }
    if (!Log::TakeFaults().empty()) state.SkipWithError("the loads logged faults");
    // The benchmarks after this one play the match.
    if (!match.StartMatch()) state.SkipWithError("the match did not start again");
}
BENCHMARK(SceneLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

/// A tournament round's result applied, as the tournament screen does when it opens after the match: a first round
/// won (the round resolved, points, the points dialog queued, the bracket advanced, saved and drawn again) and a
/// round lost (a new tournament made, saved and drawn), in turn, each on a fresh copy of the screen's controller.
void TournamentRoundApplied(benchmark::State& state) {
    Match& match = Match::Get();
    if (!match.Ready()) return state.SkipWithError("the match did not start");
    World::LoadScene("Menu");
    for (int i = 0; i < 60 && !World::FindScene("Menu"); ++i) match.App().Step(Frame);
    for (int i = 0; i < 30; ++i) match.App().Step(Frame);
    TournamentController* original = nullptr;
    for (TournamentController* found : World::FindObjectsOfType<TournamentController>(true)) original = found;
    if (!original) return state.SkipWithError("the menus have no tournament controller");
    PlayerDataObject& profile = GameManager::Instance()->PlayerData();
    // A saved tournament in its first round to start from.
    SceneObject* first = &World::Instantiate(original->Owner());
    first->Get<TournamentController>()->ShowTournament();
    SceneObject::Destroy(*first);
    bool won = true;
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject& copy = World::Instantiate(original->Owner());
        TournamentController* controller = copy.Get<TournamentController>();
        profile.pendingTournamentMatchResult = won ? 1 : 2;
        state.ResumeTiming();
        controller->ShowTournament();
        state.PauseTiming();
        SceneObject::Destroy(copy);
        match.App().Step(Frame);
        won = !won;
        state.ResumeTiming();
    }
    if (!Log::TakeFaults().empty()) state.SkipWithError("applying the results logged faults");
    if (!match.StartMatch()) state.SkipWithError("the match did not start again");
}
BENCHMARK(TournamentRoundApplied)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

void CloseMatchBenchmarks() {
    Match::Close();
}

}  // namespace kelto
