#include "simple_driver.h"

#include <cmath>
#include <memory>

#include "ballgames/scene/score_counter.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "match/car/car_behavior.h"
#include "match/input/car_controller.h"
#include "match/props/item_collection.h"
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
constexpr float WaitAhead = 250;        // units ahead within which a ball in the air is waited for
constexpr float InTheAir = 30;          // units over the car's body from which the ball is in the air
constexpr int StuckFrames = 45;         // frames over which a car that drives should have moved
constexpr float StuckDistance = 4;      // units

/// Asked once a frame: whether the car has hardly moved over the last stretch of frames though it drives.
struct StuckWatch {
    bool operator()(float x) {
        if (++frames < StuckFrames) return false;
        frames = 0;
        const bool stuck = std::abs(x - lastX) < StuckDistance;
        lastX = x;
        return stuck;
    }
    int frames = 0;
    float lastX = 0;
};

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
        // A ball in the air ahead is waited for until it comes down, rather than driven under.
        const Vec2 offset = ball->Position().XY() - body->Position();
        if (!_retreating && offset.x > 0 && offset.x < WaitAhead && offset.y > InTheAir) return 0;
        return _retreating ? 1.f : -1.f;
    }
    // Jumps when the ball is overhead; on the way back to its side of the ball it hops over the ball rather than
    // push it home, and a car on its side or roof jumps to come back onto its wheels.
    float GetJump(GameUI*) override {
        const SceneObject* ball = ScoreCounter::getBall();
        const Rigidbody2D* body = _car ? _car->Body() : nullptr;
        if (!ball || !body || ball->Parent()) return 0;
        if (std::cos(body->Rotation() * Pi / 180) < 0.5f) return 1;
        if (_stuck(body->Position().x)) return 1;
        const Vec2 offset = ball->Position().XY() - body->Position();
        const bool overhead = std::abs(offset.x) < Overhead && offset.y > AboveAtLeast && offset.y < ReachableHeight;
        const bool inTheWayBack = _retreating && offset.x < 0 && offset.x > -HopDistance && offset.y < AboveAtLeast;
        return overhead || inTheWayBack ? 1.f : 0.f;
    }
    void Destroy() override {}
    bool ControlsOn() const override { return true; }
    void SetControlsOn(bool) override {}

private:
    Ref<CarBehavior> _car;
    StuckWatch _stuck;
    bool _retreating = false;
};

const int collectorKey = 0;
constexpr float ItemReach = 12;                  // units either side of the car at which an item above is jumped for
constexpr float ItemHigh = 30;                   // units over the car's body from which an item is above it
constexpr float HighItem = 70;                   // units over the car's body from which an item wants a run at it
constexpr float RunUpNear = 60, RunUpFar = 170;  // units to the side: backing off starts and ends
constexpr float LeapLead = 0.15f, HighLeapLead = 0.35f;  // seconds of the car's speed ahead of an item it leaps
constexpr float LevelEnough = 15;                         // degrees of tilt in the air it lets be

/// Player 1 as a player out for the challenge's items: it drives at the nearest item showing and jumps for one
/// overhead; with none showing it drives on to the right, as along a track.
class CollectingDriver final : public ICarController {
public:
    explicit CollectingDriver(CarBehavior& car) : _car(car) {}

    int GetMinAIDifficulty() override { return 0; }
    float GetControl() override {
        const Rigidbody2D* body = _car ? _car->Body() : nullptr;
        if (!body) return 0;
        // In the air it keeps the car level for the landing: driving right turns the nose up.
        const float tilt = std::remainder(body->Rotation(), 360.f);
        if (_car->TyresOnGround() == 0 && std::abs(tilt) > LevelEnough) return tilt > 0 ? 1.f : -1.f;
        const std::optional<Vec2> item = NearestItem(body->Position());
        if (!item) return -1;
        const Vec2 offset = *item - body->Position();
        // An item high over the car, on a shelf, wants a run at it: back off first, then charge.
        if (offset.y > HighItem && std::abs(offset.x) < RunUpNear) _runUp = true;
        if (std::abs(offset.x) > RunUpFar || offset.y <= HighItem) _runUp = false;
        const bool right = _runUp ? offset.x < 0 : offset.x > 0;
        return right ? -1.f : 1.f;
    }
    // A press is let go again the frame after, as a thumb would, so that the next leap is a press of its own.
    float GetJump(GameUI*) override {
        const bool wanted = WantsToJump();
        const bool press = wanted && !_pressed;
        _pressed = press;
        return press ? 1.f : 0.f;
    }
    void Destroy() override {}
    bool ControlsOn() const override { return true; }
    void SetControlsOn(bool) override {}

private:
    bool WantsToJump() {
        const Rigidbody2D* body = _car ? _car->Body() : nullptr;
        if (!body) return false;
        if (std::cos(body->Rotation() * Pi / 180) < 0.5f) return true;
        if (_stuck(body->Position().x)) return true;
        const std::optional<Vec2> item = NearestItem(body->Position());
        if (!item) return false;
        const Vec2 offset = *item - body->Position();
        if (_runUp || offset.y <= ItemHigh) return false;
        // Charging at a high item it leaps early, so the leap's top comes over the item.
        const float lead = offset.y > HighItem ? HighLeapLead : LeapLead;
        return std::abs(offset.x) < ItemReach + std::abs(body->Velocity().x) * lead;
    }
    /// The item to go for: of a collection shown in a fixed order, the first showing in that order, as a player
    /// who has learnt the lap goes; otherwise the nearest showing within a leap's height, or else the nearest of all.
    static std::optional<Vec2> NearestItem(Vec2 from) {
        for (ItemCollection* collection : World::FindObjectsOfType<ItemCollection>()) {
            if (collection->Randomize) continue;
            const std::vector<int> shown = collection->ShownIds();
            if (shown.empty()) continue;
            for (ChallengeItem* item : World::FindObjectsOfType<ChallengeItem>())
                if (item->Id() == shown.front() && !item->triggered) return item->Owner().Position().XY();
        }
        std::optional<Vec2> nearest, nearestLow;
        auto closer = [&](const std::optional<Vec2>& best, Vec2 at) {
            return !best || (at - from).Length() < (*best - from).Length();
        };
        for (ChallengeItem* item : World::FindObjectsOfType<ChallengeItem>()) {
            if (item->triggered || !item->Owner().ActiveInHierarchy()) continue;
            const Vec2 at = item->Owner().Position().XY();
            if (closer(nearest, at)) nearest = at;
            if (at.y - from.y <= HighItem && closer(nearestLow, at)) nearestLow = at;
        }
        return nearestLow ? nearestLow : nearest;
    }
    Ref<CarBehavior> _car;
    StuckWatch _stuck;
    bool _runUp = false;    // backing off from a high item before charging it
    bool _pressed = false;  // the jump was pressed in the last frame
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
