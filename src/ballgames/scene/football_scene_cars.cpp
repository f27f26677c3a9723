// The cars of a football match: out of bounds, replaced at a free point, faded out, and the extra opponents and
// doubles of the special rules.
#include "ballgames/scene/football_scene.h"

#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "match/arena/arena.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"
#include "match/scene/match_state.h"

namespace kelto {
namespace {

constexpr int BothSidesArena = 311, MovedCarArena = 315;  // opponents from both sides; a car moved, not replaced
constexpr float FreeRadius = 30;                          // units round a spawn point kept clear of cars and balls
constexpr int SearchColumns = 50, SearchRows = 4;
constexpr float SearchRetry = 0.3f;      // real seconds between searches while there is no room
constexpr float ExtraOpponentEvery = 5;  // seconds of play
constexpr int LowQuality = 0, MostDoublesOnLowQuality = 9, ManyDoubles = 11;
// A stalled car: tilted past this (degrees), slower on the whole than this (units a second): a car on an end that
// crawls is as stuck as one that lies still.
constexpr float OnAnEnd = 60, StallSpeed = 80;
// Units a stalled car must get from where it stalled, and seconds upright, to count as going on again; seconds over
// which its way on is smoothed.
constexpr float StallReach = 40, UprightAgain = 0.5f, DriftTime = 0.5f;
constexpr float WedgedReach = 15;  // units a car must get away from a spot to count as going somewhere
// A player drives while the drive value is past this; let go for longer than the grace (seconds), the count of a
// wedge starts again.
constexpr float DrivingInput = 0.1f, DrivingGrace = 0.5f;
constexpr float KickUp = 200, KickTurn = 400, KickEvery = 1.2f;  // units and degrees a second; seconds
constexpr float Never = 1000;                                    // seconds since a kick, for a car never kicked

bool InMission() {
    return MatchSettings::Current().gameMode == GameMode::FootballMission;
}

bool LeavingLoses(int arena) {
    return arena == 309 || arena == 313 || arena == 324;
}

int PlayerOf(const SceneObject& car) {
    const auto* behavior = car.Get<CarBehavior>();
    if (behavior) return behavior->GetPlayer();
    return car.Name() == "Car1" ? 1 : 2;
}

}  // namespace

void FootballScene::CarOutOfBounds(SceneObject& car) {
    if (!mapScript || car.IsDestroying()) return;
    // A car counts once: the first of its parts to leave takes it out of the match's list.
    if (std::find_if(cars.begin(), cars.end(), [&](const Ref<SceneObject>& c) { return c.Get() == &car; }) ==
        cars.end())
        return;
    const int player = PlayerOf(car);
    const bool ai = RespawnsAsComputer(car, player);
    if (Counter() && Counter()->fallMeansLosing && player == 1) {
        Counter()->ScoreForPlayer(2, true, nullptr);
        spawnedEnemies = 0;
    }
    if (mapScript->id == BothSidesArena && player == 2) {
        const Vec3 at = Random::Chance(0.5f) ? mapScript->SpawnPositionP1() : mapScript->SpawnPositionP2();
        CarOutOfBoundsWithNewSpawnPoint(car, at, {}, false);
        return;
    }
    if (!_reloadPending && !MatchState::Current().gameEnded) Start(TryToSpawn(player, ai));
    RemoveCar(car, 0);
}

void FootballScene::PutBack(SceneObject& car) {
    if (!mapScript || car.IsDestroying() || _reloadPending || MatchState::Current().gameEnded) return;
    if (std::find_if(cars.begin(), cars.end(), [&](const Ref<SceneObject>& c) { return c.Get() == &car; }) ==
        cars.end())
        return;
    const int player = PlayerOf(car);
    Start(TryToSpawn(player, RespawnsAsComputer(car, player)));
    RemoveCar(car, 0);
}

void FootballScene::OnPhysicsStep() {
    ClassicScene::OnPhysicsStep();
    WatchForStalls();
}

void FootballScene::WatchForStalls() {
    const MatchState& state = MatchState::Current();
    if (!state.gameStarted || state.gameEnded || _reloadPending || Paused()) return;
    const float step = Time::FixedDelta();
    std::vector<Ref<SceneObject>> putBack;
    for (const Ref<SceneObject>& car : cars) {
        if (!car || car->IsDestroying()) continue;
        SceneObject* bodyObject = car->Find("Body");
        SceneObject& body = bodyObject ? *bodyObject : *car;
        auto* rigidbody = body.Get<Rigidbody2D>();
        if (!rigidbody || !rigidbody->Simulated()) continue;
        const Vec2 at = rigidbody->Position();
        const auto [entry, first] = _stalls.try_emplace(car->Serial());
        StallWatch& watch = entry->second;
        watch.sinceKick = std::min(watch.sinceKick + step, Never);
        // The hop of its own last kick is no getting away: a stalled car is watched from where it lands.
        const bool hopping = watch.sinceKick < KickEvery;
        if (first) watch.anchor = at;
        if (first || hopping) watch.stallAnchor = at;
        // Its way on, smoothed: shaking, rocking and bouncing against a wall go nowhere on the whole.
        const float blend = std::min(1.f, step / DriftTime);
        watch.drift = watch.drift + (rigidbody->Velocity() - watch.drift) * blend;
        // Upright is 0 degrees; past 60 either way it stands on an end, past 100 it lies on its roof.
        const float tilt = std::abs(std::remainder(rigidbody->Rotation(), 360.f));
        // Righted by its kick, it has to stay upright past the hop: landing on its wheels only to rear up again
        // is no way on.
        if (tilt > OnAnEnd)
            watch.sinceUpright = 0;
        else if (!hopping)
            watch.sinceUpright = std::min(watch.sinceUpright + step, Never);
        // A car on an end or its roof is stalled until it is upright again for a moment, or truly goes somewhere:
        // on its way and away from where it stalled. Creeping on its roof is no way on.
        const bool movingOn = watch.drift.Length() >= StallSpeed && (at - watch.stallAnchor).Length() > StallReach;
        if (watch.sinceUpright > UprightAgain || movingOn) {
            watch.stallAnchor = at;
            watch.stalled = 0;
        } else if (tilt > OnAnEnd || watch.stalled > 0) {
            watch.stalled += step;  // once stalled, the time runs until it goes on, through its hops and rocking
        }
        // A car that stays upright in one place a long time is wedged: on a crossbar, in a corner, on a goal's
        // roof. The computer's counts whatever it does; a player's only while the player drives it, so that one
        // standing still on purpose, as a keeper does, is left alone, and one that gets away is never touched.
        const auto* behavior = car->Get<CarBehavior>();
        const bool driving = behavior && std::abs(behavior->Input()) > DrivingInput;
        watch.sinceDriven = driving ? 0 : std::min(watch.sinceDriven + step, Never);
        const bool tryingToGetAway = behavior && (behavior->AIControlled() || watch.sinceDriven <= DrivingGrace);
        // Nor is it for a wedged one: landing back in the wedge goes on counting.
        const bool gotAway = (at - watch.anchor).Length() > WedgedReach && !hopping;
        if (!tryingToGetAway || gotAway) {
            watch.anchor = at;
            watch.wedged = 0;
        } else {
            watch.wedged += step;
        }
        // One that stands on its wheels or is on its way when its time is up is given its moment to go on before it
        // is taken.
        const bool goingOn = tilt <= OnAnEnd || watch.drift.Length() >= StallSpeed;
        if ((watch.stalled >= StallPutBackAfter && !goingOn) || watch.wedged >= WedgedPutBackAfter) {
            putBack.push_back(car);
            continue;
        }
        // First it is helped to right itself: a hop, and a turn towards upright. One already falling back onto its
        // wheels is left to it: a hop then tumbles it on over onto its other side.
        const float towardsUpright = std::remainder(rigidbody->Rotation(), 360.f) > 0 ? -1.f : 1.f;
        const bool turningUpright = towardsUpright * rigidbody->AngularVelocity() >= KickTurn / 4;
        const bool kick = ((watch.stalled >= StallKickAfter && tilt > OnAnEnd && !turningUpright) ||
                           watch.wedged >= WedgedKickAfter) &&
                          watch.sinceKick > KickEvery;
        if (!kick) continue;
        watch.sinceKick = 0;
        rigidbody->SetVelocity(rigidbody->Velocity() + Vec2{0, KickUp});
        rigidbody->SetAngularVelocity(towardsUpright * (tilt > OnAnEnd ? KickTurn : 0));
    }
    for (const Ref<SceneObject>& car : putBack) {
        if (!car) continue;
        _stalls.erase(car->Serial());
        PutBack(*car);
    }
}

bool FootballScene::RespawnsAsComputer(const SceneObject& car, int player) const {
    const auto* behavior = car.Get<CarBehavior>();
    return behavior      ? behavior->AIControlled()
           : player == 1 ? MatchSettings::Current().p1AIOn
                         : MatchSettings::Current().p2AIOn;
}

void FootballScene::CarOutOfBoundsWithNewSpawnPoint(SceneObject& car, Vec3 pos, Vec3 forceOnStart, bool moveCar) {
    if (!mapScript || car.IsDestroying()) return;
    // Only a pending reload or the match's end holds a car back: the next round brings fresh cars anyway.
    if (_reloadPending || MatchState::Current().gameEnded) return;
    const int player = PlayerOf(car);
    if (Counter() && Counter()->fallMeansLosing && player == 1 && InMission())
        Counter()->ScoreForPlayer(2, true, nullptr);
    if (LeavingLoses(mapScript->id)) {
        if (Counter()) Counter()->ScoreForPlayer(2, true, nullptr);
        haltCamera = true;
    } else {
        const bool moved = mapScript->id == MovedCarArena && moveCar;
        Start(TryToSpawnAt(player, pos, forceOnStart, moved, moved ? Ref<SceneObject>(car) : Ref<SceneObject>()));
    }
    if (!moveCar) RemoveCar(car, 0);
}

std::optional<Vec3> FootballScene::GetSpawnPointForCar(Vec3 initialPoint, int player) const {
    // Cars and their drivers, balls and the level itself (ground, walls, props) all take a point.
    static const uint32_t taken =
        Physics2D::LayerMask({"Default", "Car", "FloatingVehicle", "Football", "GolfBall", "NoFootball"});
    auto free = [&](Vec3 at) {
        for (Collider* found : Physics2D::OverlapCircleAll(at.XY(), FreeRadius, taken))
            if (!found->IsTrigger()) return false;
        return true;
    };
    if (free(initialPoint)) return initialPoint;
    if (player != 1 && player != 2) return std::nullopt;
    const float side = player == 1 ? 1.f : -1.f;
    for (int k = 0; k < SearchColumns; ++k) {
        const float step = 15 + 3.f * k;
        for (int row = 0; row < SearchRows; ++row) {
            const Vec3 at = initialPoint + Vec3{side * 15 * k, step * row, 0};
            if (free(at)) return at;
        }
    }
    return std::nullopt;
}

void FootballScene::ClearJumped(int player) {
    if (GameManager* game = GameManager::Instance()) (player == 1 ? game->Player1Jumped : game->Player2Jumped) = false;
}

SceneObject* FootballScene::LoadCarAtFreePoint(int player, bool ai, Vec3 from) {
    const std::optional<Vec3> at = GetSpawnPointForCar(from, player);
    if (!at) return nullptr;
    const MatchSettings& match = MatchSettings::Current();
    return LoadCar(player == 1 ? match.p1Car : match.p2Car, -1, player == 1 ? 1 : 2, ai, *at);
}

Routine FootballScene::TryToSpawn(int player, bool aiOn) {
    const MatchSettings& match = MatchSettings::Current();
    const bool ai = aiOn || (player == 1 ? match.p1AIOn : match.p2AIOn);
    const Vec3 from = player == 1 ? mapScript->SpawnPositionP1() : mapScript->SpawnPositionP2();
    std::optional<Vec3> at = GetSpawnPointForCar(from, player);
    while (!at) {
        co_await RealSeconds(SearchRetry);
        if (_reloadPending || MatchState::Current().gameEnded || !mapScript) co_return;
        at = GetSpawnPointForCar(from, player);
    }
    LoadCar(player == 1 ? match.p1Car : match.p2Car, -1, player == 1 ? 1 : 2, ai, *at);
    ClearJumped(player);
}

Routine FootballScene::TryToSpawnAt(int player, Vec3 pos, Vec3 forceOnStart, bool moveCar, Ref<SceneObject> oldCar) {
    const MatchSettings& match = MatchSettings::Current();
    std::optional<Vec3> at = GetSpawnPointForCar(pos, player);
    while (!at) {
        co_await RealSeconds(SearchRetry);
        if (_reloadPending || MatchState::Current().gameEnded) co_return;
        at = GetSpawnPointForCar(pos, player);
    }
    SceneObject* car = moveCar ? oldCar.Get() : nullptr;
    if (!car)
        car = LoadCar(player == 1 ? match.p1Car : match.p2Car, -1, player == 1 ? 1 : 2,
                      player == 1 ? match.p1AIOn : match.p2AIOn, *at);
    if (!car) co_return;
    for (auto* body : car->GetAllInChildren<Rigidbody2D>()) body->SetVelocity(forceOnStart.XY());
    ClearJumped(player);
    if (moveCar)
        if (auto* behavior = car->Get<CarBehavior>()) behavior->MoveCarTo(at->XY());
}

void FootballScene::RemoveCar(SceneObject& car, float) {
    std::erase_if(cars, [&](const Ref<SceneObject>& entry) { return !entry || entry.Get() == &car; });
    CarRemoved.Raise(car);
    if (auto* behavior = car.Get<CarBehavior>()) {
        MatchView::CarRemoved().Raise(*behavior);
        Component::Destroy(*behavior);  // no longer driven
    }
    Start(FadeOut(Ref<SceneObject>(car)));
}

Routine FootballScene::FadeOut(Ref<SceneObject> car) {
    for (float t = 1; car; t -= Time::Delta()) {
        if (t <= 0) {
            SceneObject::Destroy(*car);
            co_return;
        }
        for (auto* sprite : car->GetAllInChildren<SpriteRenderer>(true)) sprite->color.a = t;
        co_await NextFrame();
    }
}

void FootballScene::SpawnExtraOpponents() {
    if (!mapScript || !Counter() || !Counter()->fallMeansLosing) return;
    if (InMission()) return;
    const int due = static_cast<int>(_gameTimer / ExtraOpponentEvery);
    if (spawnedEnemies == due) return;
    ++spawnedEnemies;
    const bool ai = MatchSettings::Current().p2AIOn;
    LoadCarAtFreePoint(2, ai, mapScript->SpawnPositionP2());
    if (mapScript->id == BothSidesArena) LoadCarAtFreePoint(2, ai, mapScript->SpawnPositionP1());
}

void FootballScene::DuplicateCar(bool p1) {
    if (!mapScript) return;
    // A double is the computer's, and stays so: its driver comes with it.
    SceneObject* made =
        LoadCarAtFreePoint(p1 ? 1 : 2, true, p1 ? mapScript->SpawnPositionP1() : mapScript->SpawnPositionP2());
    if (!made) return;
    (p1 ? car1dup : car2dup) = *made;
}

void FootballScene::CreateCarDoubles() {
    DuplicateCar(true);
    DuplicateCar(false);
}

void FootballScene::XVsY(int x, int y) {
    for (int i = 1; i < x; ++i) DuplicateCar(true);
    for (int i = 1; i < y; ++i) DuplicateCar(false);
}

void FootballScene::XVsX(int x) {
    for (int i = 1; i < x; ++i) {
        DuplicateCar(true);
        DuplicateCar(false);
    }
}

void FootballScene::OneVsX(int x) {
    // Every device of this build draws at the full quality level; the cap is for the low one.
    constexpr int quality = 1;
    if (quality == LowQuality && x >= ManyDoubles) x = MostDoublesOnLowQuality;
    for (int i = 1; i < x; ++i) DuplicateCar(false);
}

void FootballScene::DestroyCarDoubles() {
    for (Ref<SceneObject>* double_ : {&car1dup, &car2dup}) {
        if (!*double_) continue;
        SceneObject& car = **double_;
        std::erase_if(cars, [&](const Ref<SceneObject>& entry) { return entry.Get() == &car; });
        SceneObject::Destroy(car);
        *double_ = nullptr;
    }
}

}  // namespace kelto
