#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "core/game/level_theme.h"
#include "match/scene/classic_scene.h"

namespace kelto {

class ScoreCounter;

/// The match scene of every ball game, on the classic rounds: goals counted by the arena's score counter, the end of the match at the
/// match length, a new round after each goal, and sudden death when a round goes on too long without one.
/// The cries the goal banner may give the goal of `player` on a course of `theme`: praise for a human's goal, a
/// groan when the computer scores. None of them is the side's "scores" line, which the panel above already shows.
std::vector<std::string> GoalCries(int player, LevelTheme theme, bool againstComputer);

class FootballScene : public ClassicScene {
public:
    using DescribedBase = ClassicScene;
    static void Describe(Type<FootballScene>& type);

    void GoalScored(int player);
    virtual void ReloadGameAfterGoal();
    /// With matches one after another a goal starts no new round: the slow motion and the goal banner end and
    /// the same round plays on.
    void PlayOnAfterGoal();
    /// Stops the sudden-death spawning, empties the cannon and destroys every sudden-death ball.
    void CleanOldBalls();
    /// The ball left the field: it is served again.
    void BallOutOfBounds();
    /// A car left the field: a fresh car of its player comes in at its spawn, and the fallen one fades out.
    /// Once per car, however many of its parts reach the trigger.
    void CarOutOfBounds(SceneObject& car) override;
    bool BringsCarsBack() const override { return true; }
    /// A car is to come back at `pos` with the velocity `forceOnStart`; `moveCar` moves the car itself instead of
    /// replacing it. Nothing happens while a reload after a goal is pending or the match has ended.
    void CarOutOfBoundsWithNewSpawnPoint(SceneObject& car, Vec3 pos, Vec3 forceOnStart, bool moveCar) override;
    /// The first point from `initialPoint` where no car or ball lies within 30 units, searching upwards and then
    /// away from the player's goal; none when all 200 candidates are taken.
    std::optional<Vec3> GetSpawnPointForCar(Vec3 initialPoint, int player) const;
    /// Takes the car out of play and fades it out over a second.
    void RemoveCar(SceneObject& car, float delay) override;
    /// A car that cannot go on (on its roof, on its nose, wedged) is put back at its spawn, with no goal for
    /// anyone: a fresh car of its player comes in there and the stuck one fades out.
    void PutBack(SceneObject& car);
    /// One more computer-driven car for player 1 or 2, remembered as that side's double.
    virtual void DuplicateCar(bool p1);
    void CreateCarDoubles() override;
    void DestroyCarDoubles();
    void XVsY(int x, int y);
    void XVsX(int x);
    void OneVsX(int x);
    void RestartRound() override;
    void EndGame() override;
    /// The goals, the winner, the mission or challenge played with what it measured, and the coins of a quick
    /// match or a mission.
    MatchResult BuildResult() const override;
    /// The coins a quick match or a mission pays at once: more for beating the computer.
    static constexpr int BaseCoins = 5, BaseCoinsWon = 10;
    void Retry() override;

    /// The current mission's rules that act in the match, from the round start of a mission.
    void SetupMission();
    /// The current challenge's rules, from the round start of a king-of-the-hill run.
    void SetupKoth();
    /// One collectable taken; counted only in a running mission or challenge.
    void CollectItem();
    /// After every counted goal of a mission or a challenge: the clock and the counter go.
    void HideTimer();
    /// A timed mission's time is up.
    bool isOutOfTime() const;
    int ItemsCollected() const { return itemsCollected; }
    /// The distance score in world units, 0 while the car is behind its start.
    float Length() const { return _length; }
    /// Ends a running challenge in the next frame as if its measure (hundredths, items or distance) were `score`:
    /// scored, starred and rewarded as any run. For the driver's scripted endings; false outside a running run.
    bool EndKothRunWithScore(int score);

    bool Player1Won() const override { return player1Won; }
    float GameTime() const { return gameTime; }
    bool SuddenDeathStarted() const { return suddenDeathStarted; }
    /// Between a goal and the reload that follows it; the score counter says when one is coming.
    bool ReloadPending() const { return _reloadPending; }
    void SetReloadPending() { _reloadPending = true; }

    /// How long a car may lie on its roof or stand on an end before it is kicked upright, and before it is put back;
    /// a car that sits upright without getting anywhere, the computer's always and a player's while it is driven, is
    /// wedged and is treated alike, a little later.
    static constexpr float StallKickAfter = 1.5f, StallPutBackAfter = 4, WedgedKickAfter = 3, WedgedPutBackAfter = 6;

protected:
    /// The arena's score counter, the match's field; none before an arena is loaded.
    ScoreCounter* Counter() const;
    void OnPhysicsStep() override;
    /// One physics step of watching each car for a stall (on its roof, on an end, wedged) and ending it.
    void WatchForStalls();
    /// The first reaction to a goal: the eased slow motion, ended after a second.
    virtual void StartGoalSlowMotion();
    /// Whether the fresh car after a fall is the computer's: the fallen car's driver by default.
    virtual bool RespawnsAsComputer(const SceneObject& car, int player) const;
    /// What `PlayerScored` says of player 2's goal that ends the match.
    virtual bool Player2WinCounts() const { return true; }
    /// The reload after a goal; `markStarted` tells the match it runs again.
    void ReloadAfterGoal(bool markStarted);
    /// Loads a car of `player` at the first free point from `from`; none when there is no room or no car.
    SceneObject* LoadCarAtFreePoint(int player, bool ai, Vec3 from);
    Ref<SceneObject> car1dup, car2dup;

private:
    void OnEnable() override;
    void OnFrame() override;
    void HandleHits() override;
    /// Any counted goal ends a run: its score, the rewards of the stars it gains, and the day's record.
    void HandleHitsFootballKoth();
    void MissionTimerStep();
    void KothTimerStep();
    void DistanceStep();
    /// `CollectItem` hears the arena's collectables.
    void ListenToItems();
    /// False when the frame's work must end here.
    bool SuddenDeathStep();
    void StopSpawning();
    Routine SpawnSuddenDeathBalls();
    Routine ExplodeBallWithDelay(float delay);
    void PlayGoalSoundEffects();
    /// After a goal that does not end the match: the controls go and the overlay's goal banner comes.
    void ShowGoalBanner(int player);
    std::string RandomGoalText(int player);
    std::string _lastPraise;  // the goal banner's last cry, never said twice in a row
    void SoundAlarm();
    void HandleFootballSoundReset();
    void SpawnExtraOpponents();
    Routine TryToSpawn(int player, bool aiOn);
    Routine TryToSpawnAt(int player, Vec3 pos, Vec3 forceOnStart, bool moveCar, Ref<SceneObject> oldCar);
    Routine FadeOut(Ref<SceneObject> car);
    static void ClearJumped(int player);

    bool _p1Goal = false, _p2Goal = false;
    int itemsCollected = 0;  // kept through the reloads of a mission; a retry starts again
    float _length = 0;      // world units
    std::optional<int> _scoreOfEndedRun;  // the measure a scripted ending gives the run
    float gameTime = 0;  // seconds; -10 after each goal, so sudden death comes later
    bool suddenDeathStarted = false, suddenDeathAlarmStarted = false;
    float SuddenDeathBallInterval = 1;  // seconds
    int maxNumberOfSuddenDeathBalls = 10;
    bool player1Won = false;
    bool _reloadPending = false;
    /// What the stall watch knows of a car, by its serial.
    struct StallWatch {
        float stalled = 0, wedged = 0;  // seconds without a way on, of game time
        float sinceKick = 1000;         // seconds since the last kick upright
        float sinceDriven = 1000;       // seconds since its driver last asked it to go
        float sinceUpright = 1000;      // seconds it has stood within 60 degrees of upright
        Vec2 anchor;                    // where the car was when it last got somewhere, or stopped trying to
        Vec2 stallAnchor;               // where it was when it last went on, upright or on its way
        Vec2 drift;                     // its velocity, smoothed, in units a second
    };
    std::unordered_map<std::uint64_t, StallWatch> _stalls;
    int spawnedEnemies = 0;
    RoutineHandle _explodeWithDelayRoutine, _spawning;
};

}  // namespace kelto
