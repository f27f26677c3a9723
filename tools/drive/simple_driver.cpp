#include "simple_driver.h"

#include <cmath>
#include <memory>

#include "ballgames/scene/score_counter.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/scene_object.h"
#include "match/car/car_behavior.h"
#include "match/input/car_controller.h"
#include "match/items/item_collection.h"
#include "engine/scene/world.h"
#include "match/scene/base_scene.h"

namespace kelto::drive {
namespace {

const int simpleKey = 0;
constexpr float Past = 10;              // units the ball may be behind the car's middle before it turns back for it
constexpr float Behind = 60;            // units on the goal side of the ball it wants to be before it charges again
constexpr float Overhead = 30;          // units either side of the car that count as above it
constexpr float AboveAtLeast = 25;      // units over the car's body
constexpr float ReachableHeight = 140;  // units: higher than that a jump does not reach
constexpr float HopDistance = 70;       // units to a ball in its way at which it jumps over it
constexpr int StuckFrames = 45;         // frames over which a car that drives should have moved
constexpr float StuckDistance = 4;      // units

class SimpleDriver final : public ICarController {
public:
    explicit SimpleDriver(CarBehavior& car) : _car(car) {}

    int GetMinAIDifficulty() override { return 0; }
    // Below 0 drives right, towards the red goal it attacks.
    float GetControl() override {
        const SceneObject* ball = ScoreCounter::getBall();
        const Rigidbody2D* body = _car ? _car->Body() : nullptr;
        if (!ball || !body || ball->Parent()) return 0;
        const float carX = body->Position().x, ballX = ball->Position().x;
        if (carX > ballX + Past) _retreating = true;
        if (carX < ballX - Behind) _retreating = false;
        return _retreating ? 1.f : -1.f;
    }
    // Jumps when the ball is overhead; on the way back to its side of the ball it hops over the ball rather than
    // push it home, and a car on its side or roof jumps to come back onto its wheels.
    float GetJump(GameUI*) override {
        const SceneObject* ball = ScoreCounter::getBall();
        const Rigidbody2D* body = _car ? _car->Body() : nullptr;
        if (!ball || !body || ball->Parent()) return 0;
        if (std::cos(body->Rotation() * Pi / 180) < 0.5f) return 1;
        if (Stuck(body->Position().x)) return 1;
        const Vec2 offset = ball->Position().XY() - body->Position();
        const bool overhead = std::abs(offset.x) < Overhead && offset.y > AboveAtLeast && offset.y < ReachableHeight;
        const bool inTheWayBack = _retreating && offset.x < 0 && offset.x > -HopDistance && offset.y < AboveAtLeast;
        return overhead || inTheWayBack ? 1.f : 0.f;
    }
    void Destroy() override {}
    bool ControlsOn() const override { return true; }
    void SetControlsOn(bool) override {}

private:
    /// Asked once a frame: whether the car has hardly moved over the last stretch of frames though it drives.
    bool Stuck(float x) {
        if (++_frames < StuckFrames) return false;
        _frames = 0;
        const bool stuck = std::abs(x - _lastX) < StuckDistance;
        _lastX = x;
        return stuck;
    }

    Ref<CarBehavior> _car;
    int _frames = 0;
    float _lastX = 0;
    bool _retreating = false;
};

const int collectorKey = 0;
constexpr float ItemReach = 12;     // units either side of the car at which an item above is jumped for
constexpr float ItemHigh = 30;      // units over the car's body from which an item is above it

/// Player 1 as a player out for the challenge's items: it drives at the nearest item showing and jumps for one
/// overhead; with none showing it drives on to the right, as along a track.
class CollectingDriver final : public ICarController {
public:
    explicit CollectingDriver(CarBehavior& car) : _car(car) {}

    int GetMinAIDifficulty() override { return 0; }
    float GetControl() override {
        const Rigidbody2D* body = _car ? _car->Body() : nullptr;
        if (!body) return 0;
        const std::optional<Vec2> item = NearestItem(body->Position());
        if (!item) return -1;
        return item->x < body->Position().x ? 1.f : -1.f;
    }
    float GetJump(GameUI*) override {
        const Rigidbody2D* body = _car ? _car->Body() : nullptr;
        if (!body) return 0;
        if (std::cos(body->Rotation() * Pi / 180) < 0.5f) return 1;
        if (Stuck(body->Position().x)) return 1;
        const std::optional<Vec2> item = NearestItem(body->Position());
        if (!item) return 0;
        const Vec2 offset = *item - body->Position();
        return std::abs(offset.x) < ItemReach + std::abs(body->Velocity().x) * 0.15f && offset.y > ItemHigh ? 1.f : 0.f;
    }
    void Destroy() override {}
    bool ControlsOn() const override { return true; }
    void SetControlsOn(bool) override {}

private:
    static std::optional<Vec2> NearestItem(Vec2 from) {
        std::optional<Vec2> nearest;
        for (ChallengeItem* item : World::FindObjectsOfType<ChallengeItem>()) {
            if (item->triggered || !item->Owner().ActiveInHierarchy()) continue;
            const Vec2 at = item->Owner().Position().XY();
            if (!nearest || (at - from).Length() < (*nearest - from).Length()) nearest = at;
        }
        return nearest;
    }
    bool Stuck(float x) {
        if (++_frames < StuckFrames) return false;
        _frames = 0;
        const bool stuck = std::abs(x - _lastX) < StuckDistance;
        _lastX = x;
        return stuck;
    }

    Ref<CarBehavior> _car;
    int _frames = 0;
    float _lastX = 0;
};

}  // namespace

void DrivePlayerOneCollecting(bool on) {
    BaseScene::CarAdded.Remove(&collectorKey);
    if (!on) return;
    BaseScene::CarAdded.Add(&collectorKey, [](SceneObject& car) {
        auto* behaviour = car.Get<CarBehavior>();
        if (!behaviour || behaviour->GetPlayer() != 1) return;
        behaviour->SetController(std::make_unique<CollectingDriver>(*behaviour));
    });
}

void DrivePlayerOneSimply(bool on) {
    BaseScene::CarAdded.Remove(&simpleKey);
    if (!on) return;
    BaseScene::CarAdded.Add(&simpleKey, [](SceneObject& car) {
        auto* behaviour = car.Get<CarBehavior>();
        if (!behaviour || behaviour->GetPlayer() != 1) return;
        behaviour->SetController(std::make_unique<SimpleDriver>(*behaviour));
    });
}

}  // namespace kelto::drive
