#pragma once
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/game/match_result.h"
#include "core/scenes/loader.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "match/scene/game_state_event.h"

namespace kelto {

class Arena;
class ArenaBackground;
class BgScreen;
class Camera;
class MatchField;
class MatchTrack;
class SceneMatchView;

/// Runs one match: loads the arena, its backdrop and the cars of each round, runs the round and game states, slow
/// motion and pause, frames the camera on the play, and tells the rest of the match what happens through its
/// static events. The sport's rules live in the scenes derived from it.
class BaseScene : public Component, public MatchSceneSetup {
public:
    BaseScene();
    ~BaseScene() override;
    static void Describe(Type<BaseScene>& type);
    void SetUp(const std::string& helmetHitEffect, float slowmotionSpeed, float newRoundDelay) override;

    // They outlive scenes: components subscribe when enabled and leave when disabled.
    static Event<int, int, bool> PlayerScored;  // player (1 or 2), that player's score, whether it won the match
    static Event<GameStateEvent> GameStateChanged;
    static Event<SceneObject&> CarAdded;
    static Event<SceneObject&> CarRemoved;
    static Event<int> SuddenDeathTimerTick;  // whole seconds left

    /// The live match scene, on the object "SceneManager"; none outside a match.
    static BaseScene* Find();

    void StartGame();
    virtual void Retry();
    void Back();
    void Pause();
    void Unpause();
    void StartSlowMotion();
    void StopSlowMotion();
    void EndRound(bool gameOver);
    virtual void RestartRound();
    /// The match is decided: its result is built once and handed to every consumer (`MatchResults`), then the
    /// rest of the match hears `GameEnded`.
    virtual void EndGame();
    /// The result of the match as it stands; `EndGame` hands it on.
    virtual MatchResult BuildResult() const;

    /// The arena of that id as a live instance; a missing id logs an error and plays the first offered arena.
    int LoadLevel(int levelId);
    ArenaBackground* LoadLevelBackground(const Arena& arena);
    /// The backdrop's template: the loaded theme's season, then the Halloween window, then the arena's sport.
    static const char* BackdropFor(const Arena& arena);
    /// Builds a car from its physics and its picture templates at `spawn`, gives it its driver and its outfit, and
    /// adds it to the match; none when there is no such car. Car 0 is a random one.
    SceneObject* LoadCar(int carId, int helmetId, int player, bool ai, Vec3 spawn);
    /// Whether player 2 has a car in this match: not in a mission without an enemy, nor in a solo challenge.
    static bool OpponentPlays();
    /// What car 0 of the settings becomes for that player.
    int RandomCarId(int player) const;
    virtual void RemoveCar(SceneObject& car, float delay);
    /// A driver's head was hit: its effect plays, and the hit is handled in the next frame.
    void HelmetHit(int player, bool ai, SceneObject& head);
    void CleanUpCars();
    /// The car of team 1 or 2, as loaded; none if it is gone.
    SceneObject* GetCarByTeam(int team) const;
    /// A car left the arena; the sports that bring it back say how.
    virtual void CarOutOfBounds(SceneObject& /*car*/) {}
    /// Whether this sport brings a car back into play at a point of the scene's choosing.
    virtual bool BringsCarsBack() const { return false; }
    /// Brings `car` back at `pos`, pushed by `forceOnStart`; `moveCar` moves the car rather than rebuilding it.
    virtual void CarOutOfBoundsWithNewSpawnPoint(SceneObject& /*car*/, Vec3 /*pos*/, Vec3 /*forceOnStart*/,
                                                 bool /*moveCar*/) {}
    /// The special round of two cars a side; a sport without it keeps its cars.
    virtual void CreateCarDoubles() {}
    /// Whether player 1 won the match that has ended.
    virtual bool Player1Won() const { return false; }

    const std::vector<Ref<SceneObject>>& Cars() const { return cars; }
    Arena* MapScript() const;
    /// The sport's side of the loaded arena (its ball, goals and cannon); none before an arena is loaded.
    MatchField* Field() const;
    /// The big screen of the round; none before the first round or where its template is missing.
    BgScreen* GetBgScreen() const;
    bool RoundOver() const { return roundOver; }
    bool Paused() const { return _paused; }
    bool SlowMotionActive() const { return _slowMotionActive; }
    float GameTimer() const { return _gameTimer; }
    GameStateEvent GameState() const { return gameState; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    virtual void Initialize();
    /// Lets the cars and their drivers see this match.
    void AttachMatchView();
    /// A car id of the catalogue, drawn evenly among the offered ones; 0 when none is.
    static int RandomCarId();
    virtual void HandleHits() {}
    /// Whether its rounds are filmed for the replay: not the endless match behind the menus.
    virtual bool RecordsVideo() const { return true; }
    /// A game starts (its first start, a retry, the reload after a goal): the profile counts it, and the match
    /// hears `GameStarted`.
    void AnnounceGameStarted();
    /// The big screen's director: the replay after a round start, then a new target every few real seconds.
    void UpdateBgScreen(float dt);
    void CreateBgScreen();

    std::vector<Ref<SceneObject>> cars;
    Ref<SceneObject> _arenaObject, _backgroundObject;
    Ref<Arena> mapScript;
    Ref<ArenaBackground> _arenaBackgroundScript;
    Ref<MatchField> _field;
    Ref<Camera> _levelCamera;
    std::string helmetHitEffect;
    float slowmotionSpeed = 0;
    float newRoundDelay = 3;  // seconds between a round's end and the next
    bool roundOver = false;
    bool _paused = false;
    bool _slowMotionActive = false;
    bool haltCamera = false;  // the camera stays where it is until the next round
    float _gameTimer = 0;     // seconds of play in this round
    float _matchTimer = 0;    // seconds of play in this match, from its start or retry
    float _cameraHeight = 0;
    Vec3 _cameraVelocity;
    float _cameraSizeVelocity = 0;
    std::optional<float> _farJumpViewFoot;  // the far jump's view bottom, at the road's level
    GameStateEvent gameState = GameStateEvent::GameStarted;
    // The heads hit since the last frame's handling.
    bool _helmet1Hit = false, _helmet2Hit = false;
    std::vector<Ref<SceneObject>> _aiHelmetsHit;
    Ref<SceneObject> _bgScreenObj;
    Ref<BgScreen> _bgScreenScript;
    bool _viewRecording = false;             // the replay is due in the first unpaused frame of the round
    float _timeUntilCameraTargetChange = 0;  // real seconds
    int _cameraTarget = 0;
    Ref<MatchTrack> _track;  // a race's track, laid as the cars go
    float maxDistanceBetweenPlayers = 1000;  // units a car may lag the leader on a track, before the start
    int SpawnCounterY = 0;                   // staggers the heights of cars brought forward on a track

private:
    /// The menu's choice, as the game manager carries it, becomes this match's settings.
    static void TakeMenuSettings();

    std::unique_ptr<SceneMatchView> _view;
    void FrameCamera();
    /// A race track's framing: the stretch from the trailing edge to the leader, and a point for the other side
    /// while a car lags too far behind.
    void FrameTrack();
    void PlaceCamera();
    /// Where the match's camera may look: the arena's own limits, else those of its goals, cannon or track.
    Rect CameraLimits() const;
    /// The width of the narrowest car in the match, wheel to wheel, in units.
    float NarrowestCarWidth() const;
    /// Each car's width as first measured: its colliders keep their shapes in play, and the camera asks every step.
    mutable std::vector<std::pair<Ref<SceneObject>, float>> _carWidths;
    /// The largest orthographic size on a track, on a screen of that shape: ten of the narrowest car across the
    /// view, measured on the widest laid-out shape when the screen is wider still.
    float WidestViewSize(float aspect) const;
};

}  // namespace kelto
