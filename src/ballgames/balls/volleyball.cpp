/*
 * Gives the volleyball its flight, its sounds and its handling by cars. Every physics step applies
 * drag and runs down the bump cooldown; every frame runs down the three sound cooldowns. A
 * collision plays a sound by what was hit and how hard, and contact with a car part goes on to
 * Bump. Bump combines a table angle, the pull of the net and the time since the car's jump into
 * one impulse, then starts the cooldown that keeps the next touches out.
 */
#include "ballgames/balls/volleyball.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"

namespace kelto {
namespace {

constexpr float SoundCoolDown = 0.2f, BumpCoolDown = 0.2f;  // seconds
constexpr float CarKickEnergy = 1'000'000, FloorBounceEnergy = 100'000'000;
constexpr float ScoreEffectSeconds = 5;

bool IsCarPart(const SceneObject& object) {
    for (const char* tag : {"Body", "InvisibleTyre", "Helmet", "Part", "Turret", "Tyre"})
        if (object.HasTag(tag)) return true;
    return false;
}

void Play(const std::vector<std::string>& sounds, float volume) {
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomFXOneShot(sounds, volume, 1, 0);
}

Vec2 Turned(Vec2 v, float degrees) {
    const float a = degrees * DegToRad;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

}  // namespace

KELTO_COMPONENT(Volleyball);

void Volleyball::Describe(Type<Volleyball>& type) {
    type.Field("ExtraForce", &Volleyball::ExtraForce)
        .Field("ScoreEffect", &Volleyball::ScoreEffect)
        .Operation("ShowScoreEffect", &Volleyball::ShowScoreEffect)
        .Operation("HideScoreEffect", &Volleyball::HideScoreEffect);
}

void Volleyball::ShowScoreEffect() {
    if (ScoreEffect.empty()) return;
    SceneObject* effect = Assets::Instantiate(ScoreEffect, Owner().Position());
    if (!effect) return;
    effect->SetActive(true);
    activeEffect.emplace_back(*effect);
    // Each effect schedules one removal after the same delay, so taking the front of the list
    // removes them in the order they appeared.
    Invoke([this] { HideScoreEffect(); }, ScoreEffectSeconds);
}

void Volleyball::HideScoreEffect() {
    if (activeEffect.empty()) return;
    if (SceneObject* oldest = activeEffect.front().Get()) SceneObject::Destroy(*oldest);
    // The entry goes even if its object is already gone, so that later removals still match their
    // own effects.
    activeEffect.erase(activeEffect.begin());
}

void Volleyball::OnFrame() {
    Football::OnFrame();
    const float dt = Time::Delta();
    _frameTimer -= dt;
    _floorTimer -= dt;
    _carTimer -= dt;
}

// Linear drag on the horizontal speed and quadratic drag on both, so a hard hit soon slows to a float.
void Volleyball::OnPhysicsStep() {
    if (t > 0) t -= Time::FixedDelta();
    Rigidbody2D* body = Body();
    if (!body) return;
    const Vec2 v = body->Velocity();
    const float m = body->Mass();
    // Multiplying by the mass makes the slowdown the same for any ball. At a horizontal speed of
    // 100 it is 0.02 * 100 + 100 * 100 / 1000 = 12 units/s²; at 500 it is already 260.
    body->AddForce({m * (-0.02f * v.x - Sign(v.x) * v.x * v.x / 1000), m * (-Sign(v.y) * v.y * v.y / 1000)});
}

void Volleyball::OnCollisionEnter(const Collision& hit) {
    Rigidbody2D* other = hit.otherBody.Get();
    Rigidbody2D* own = Body();
    if (!other || !own || !hit.other) return;
    SceneObject& touching = hit.other->Owner();
    const CarBehavior* car = touching.GetInParent<CarBehavior>();
    const Vec2 v = other->Velocity() - own->Velocity();
    // This is mass times squared relative speed, without the usual half, and the thresholds are
    // set on that scale. For a car the mass of the whole car counts, not that of the part touched.
    const float energy = v.LengthSquared() * ((car ? car->TotalMass() : other->Mass()) + own->Mass());
    const float volume = GetVolumeFromImpactVelocity(v);
    if (!IsCarPart(touching)) {
        if (touching.HasTag("FootballGoal")) {
            if (_frameTimer <= 0) {
                if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("Ylarima", volume, 1, 0, false);
                Play({"Crowd_Miss_01", "Crowd_Miss_02"}, volume);
                _frameTimer = SoundCoolDown;
            }
        } else if (touching.HasTag("Ground") && energy > FloorBounceEnergy && _floorTimer <= 0) {
            Play({"Bigball2_1", "Bigball2_2"}, volume);
            _floorTimer = SoundCoolDown;
        }
        return;
    }
    if (energy > CarKickEnergy && _carTimer <= 0) {
        Play({"Football_Kick1", "Football_Kick2"}, volume);
        _carTimer = SoundCoolDown;
    }
    // Outside the energy test on purpose of play: even a touch too soft to be heard sets the ball
    // up.
    if (car) Bump(*car, *own);
}

// Player 1 bumps up and towards the net (+x) when the ball is on top of the car; player 2's table is its mirror,
// with a flatter throw when it is upside down.
float Volleyball::BumpAngle(int player, bool upsideDown, bool above, bool centred, bool behind) {
    auto pick = [&](float c, float b, float o) { return centred ? c : behind ? b : o; };
    // Angles are in the car's frame and Bump turns them by its rotation. With the car on its roof
    // and the ball centred on top, -90 turned by 180 points straight up.
    if (player == 1) return above != upsideDown ? pick(90, 110, 70) : pick(-90, -110, -70);
    if (!upsideDown) return above ? pick(90, 70, 110) : pick(-90, -70, -110);
    return above ? pick(-90, -70, -100) : pick(90, 110, 70);
}

float Volleyball::JumpStrength(float sinceJump) {
    // The logarithm at the end is positive only below 2 s, so longer times are answered first: 0.5
    // s gives 180 and 1 s gives 90. Near zero it would grow without bound, so a ramp from 200 to
    // 300 takes its place there.
    if (sinceJump > 4) return 200;
    if (sinceJump > 2) return 210;
    if (sinceJump < 0.05f) return 200 + 100 * sinceJump / 0.05f;
    return -90 * std::log2(sinceJump / 2);
}

Vec2 Volleyball::NetPull(int player, Vec2 car) {
    // The floor of 1 avoids dividing by zero at the net. From (-100, 50) the height term is 3 +
    // 200 - 50 = 153, a pull straight up; from y = 300 it is -97, a pull down.
    Vec2 pull{0, 300 / std::max(std::abs(car.x), 1.f) + 200 - car.y};
    // Past the net, or near it and high up, the pull gains a sideways part. Player 1 at (20, 30)
    // gets (70, 0), which normalises to (1, 0).
    if (player == 1 && ((car.x > -10 && car.y > 150) || car.x > 0)) {
        pull.x = car.x + 50;
        if (car.x > 10) pull.y = 0;
    } else if (player == 2 && ((car.x < 10 && car.y > 150) || car.x < 0)) {
        pull.x = car.x - 50;
        if (car.x < -10) pull.y = 0;
    }
    return pull.Normalized();
}

void Volleyball::Bump(const CarBehavior& car, Rigidbody2D& own) {
    Rigidbody2D* carBody = car.Body();
    if (!carBody) return;
    const Vec2 c = carBody->Position();
    const float r = carBody->Rotation();
    const float vyCar = carBody->Velocity().y;
    const Vec2 b = own.Position();
    const int player = car.GetPlayer();

    // The rotation may exceed a full turn or be negative, and fmod keeps the sign, so -200 becomes
    // 200 and counts as upside down.
    const float turned = std::abs(std::fmod(r, 360.f));
    const bool upsideDown = turned > 90 && turned < 270;
    const bool above = b.y > c.y;
    const bool forward = player == 1 ? b.x > c.x : b.x < c.x;
    // A car turned onto its roof has its nose pointing away from the net, so there the ball on the
    // net side is the one behind it.
    const bool behind = forward == upsideDown;
    const float dx = std::abs(std::abs(b.x) - std::abs(c.x));
    const bool centred = dx < 10 || (!upsideDown && behind && dx < 15);

    Vec2 direction{0, 1};
    if (player == 1 || player == 2) {
        const float a = BumpAngle(player, upsideDown, above, centred, behind) * DegToRad;
        direction = Turned({std::cos(a), std::sin(a)}, r);
    }
    // A car still vertically gives the full factor of 1.
    const float lift = std::abs(vyCar) * car.TotalMass();
    // A vertical speed of 100 with a mass of 2000 gives 0.5. Slower or lighter cars are capped at
    // 1 below, and a factor under 0.01 counts as none.
    float k = lift > 0 ? 100'000 / lift : 1;
    if (k < 0.01f) k = 0;
    k = std::min(k, 1.f);

    // Several parts of one car can touch in quick succession; leaving here, before the velocity
    // changes, keeps them from damping and bumping the ball again.
    if (t > 0) return;
    const Vec2 pull = NetPull(player, c);
    const Vec2 v = own.Velocity();
    // Each axis keeps its sign and takes the root of its size, so -400 becomes -20. This must come
    // before the impulse, or it would damp the bump as well.
    own.SetVelocity({Sign(v.x) * std::sqrt(std::abs(v.x)), Sign(v.y) * std::sqrt(std::abs(v.y))});
    // At a quarter weight the pull only tilts the bump: straight up with a pull of (1, 0) leans
    // about 14 degrees.
    const Vec2 f = (direction + pull * 0.25f).Normalized();
    const float j = JumpStrength(car.TimeSinceLastJump());
    // The ball's mass cancels out in an impulse, so the speed gained is j times 1 to 1.75: a
    // strength of 200 gives 200 to 350 units/s.
    own.AddForce(f * (own.Mass() * (1 + 0.75f * k) * j), ForceMode2D::Impulse);
    t = BumpCoolDown;
}

}  // namespace kelto
