/*
 * A contact becomes an energy and a volume in OnCollisionEnter, and PlayContactSound turns them
 * into sound. It picks the sound family by ball type, sorts the touched object by tag into car,
 * goal frame or floor, and plays from that group if its timer has run out. The frame step counts
 * the three timers down, so a derived class that overrides OnFrame has to call this one or its
 * sounds stay blocked after the first. Derived balls may skip the contact handler and pass their
 * own energy and volume to PlayContactSound.
 */
#include "ballgames/balls/football.h"

#include <string>
#include <vector>

#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

constexpr float SoundCoolDown = 0.2f;  // seconds
// Energies must be above these. At a relative speed of 100 units/s the square is 10,000, so a car
// kick needs the two masses to total more than 100 and a floor bounce more than 10,000.
constexpr float CarKickEnergy = 1'000'000, FloorBounceEnergy = 100'000'000;

// The car tags are part of the family because they differ: only the default family also counts
// "Part" and "Tyre" as the car.
struct SoundFamily {
    std::vector<std::string> carTags;
    std::vector<std::string> carSounds;
    float pitch = 1;
    std::vector<std::string> frameSounds;  // empty: the goal frame is silent
    bool crowdAfterFrame = false;
    std::vector<std::string> floorSounds;
};

// The families are built once, on first use, and handed out by reference. A type without a case of
// its own, such as Classic or Volleyball, gets `other`.
const SoundFamily& FamilyOf(BallType type) {
    static const SoundFamily basketball{{"Body", "InvisibleTyre", "Helmet"},
                                        {"Soft Bounce", "Soft Bounce2", "Soft Bounce3"},
                                        1,
                                        {},
                                        false,
                                        {"Soft Bounce", "Soft Bounce2", "Soft Bounce3"}};
    static const SoundFamily puck{{"Body", "InvisibleTyre", "Helmet"},
                                  {"puckdrop", "puckdrop2", "puckdrop4", "puckdrop5"},
                                  1,
                                  {"Goal_metal_rattle", "Goal_metal_rattle2"},
                                  true,
                                  {"puckdrop3", "puckdrop6"}};
    static const SoundFamily golf{
        {"Body", "InvisibleTyre", "Helmet"}, {"golf_ball_hit"}, 0.5f, {}, false, {"golf_ball_hit"}};
    static const SoundFamily other{{"Body", "InvisibleTyre", "Helmet", "Part", "Tyre"},
                                   {"Football_Kick1", "Football_Kick2"},
                                   1,
                                   {"Ylarima"},
                                   true,
                                   {"Bigball2_1", "Bigball2_2"}};
    static const SoundFamily bigBall{
        {"Body", "InvisibleTyre", "Helmet"},     {"Football_Kick1", "Football_Kick2"}, 1, {"Ylarima"}, true,
        {"Football_Bounce1", "Football_Bounce2"}};
    switch (type) {
        case BallType::Basketball:
        case BallType::BasketballSuddenDeath:
        case BallType::StreetBasketball:
        case BallType::StreetBasketballSuddenDeath: return basketball;
        case BallType::Puck:
        case BallType::PuckSuddenDeath: return puck;
        case BallType::GolfBall:
        case BallType::GolfBallSuddenDeath: return golf;
        case BallType::Cow:
        case BallType::Energy: return bigBall;
        default: return other;
    }
}

bool HasAnyTag(const SceneObject& object, const std::vector<std::string>& tags) {
    for (const std::string& tag : tags)
        if (object.HasTag(tag)) return true;
    return false;
}

void PlayGroup(const std::vector<std::string>& group, float volume, float pitch) {
    auto* audio = AudioManager::Instance();
    if (!audio || group.empty()) return;
    if (group.size() == 1)
        audio->FXPlayOneShot(group.front(), volume, 1, 0, false);
    else
        audio->PlayRandomFXOneShot(group, volume, pitch, 0);
}

}  // namespace

KELTO_COMPONENT(Football);

void Football::Describe(Type<Football>& type) {
    type.Field("ballType", &Football::_BallType);
}

int64_t Football::GetNewID() {
    return ++uid;
}

float Football::GetVolumeFromImpactVelocity(Vec2 velocity) {
    const float speed = velocity.Length();
    // Softer hits are scaled up by a smaller divisor: 40 units/s gives 40 / 80 = 0.5, 75 gives 75
    // / 150 = 0.5, 150 gives 0.75, and from 200 on the volume stays at 1.
    const float divisor = speed < 50 ? 80.f : speed < 100 ? 150.f : 200.f;
    return std::min(speed / divisor, 1.f);
}

Rigidbody2D* Football::Body() const {
    return Get<Rigidbody2D>();
}

void Football::OnEnable() {
    // A negative id means none was given yet, so a ball that is switched off and on keeps its
    // number.
    if (id < 0) id = GetNewID();
}

void Football::OnFrame() {
    const float dt = Time::Delta();
    // The timers may run far below zero, which does no harm as they are only tested for being zero
    // or less.
    _groundTimer -= dt;
    _shoeTimer -= dt;
    _poleTimer -= dt;
}

void Football::OnCollisionEnter(const Collision& hit) {
    Rigidbody2D* other = hit.otherBody.Get();
    Rigidbody2D* own = Body();
    // The touched object needs a body as well, since its mass and velocity enter the energy; a
    // floor or goal frame without one makes no sound here.
    if (!other || !own || !hit.other) return;
    // Taken from the velocities the bodies have now, whereas Cowball and Energyball use the
    // relative velocity stored in the contact.
    const Vec2 v = other->Velocity() - own->Velocity();
    PlayContactSound(hit.other->Owner(), v.LengthSquared() * (other->Mass() + own->Mass()),
                     GetVolumeFromImpactVelocity(v));
}

void Football::PlayContactSound(const SceneObject& what, float energy, float volume) {
    const SoundFamily& family = FamilyOf(_BallType);
    // Tested first, so an object with one of the family's car tags never reaches the goal or floor
    // branch. A timer restarts only when its test passes, so a touch too weak to sound does not
    // delay the next hard one.
    if (HasAnyTag(what, family.carTags)) {
        if (energy > CarKickEnergy && _shoeTimer <= 0) {
            PlayGroup(family.carSounds, volume, family.pitch);
            _shoeTimer = SoundCoolDown;
        }
    } else if (what.HasTag("FootballGoal")) {
        // Unlike the other two branches this one has no energy threshold: the lightest touch of
        // the frame counts.
        if (_poleTimer <= 0 && !family.frameSounds.empty()) {
            PlayGroup(family.frameSounds, volume, 1);
            // The crowd shares the frame's timer, so it is heard no more often than the frame
            // itself.
            if (family.crowdAfterFrame) PlayGroup({"Crowd_Miss_01", "Crowd_Miss_02"}, volume, 1);
            _poleTimer = SoundCoolDown;
        }
    } else if (what.HasTag("Ground")) {
        if (energy > FloorBounceEnergy && _groundTimer <= 0) {
            PlayGroup(family.floorSounds, volume, family.pitch);
            _groundTimer = SoundCoolDown;
        }
    }
}

void Football::SetSortingOrder(int order) {
    if (auto* sprite = Get<SpriteRenderer>()) sprite->sortingOrder = order;
}

void Football::OnLaunchBall() {
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("ball_launch", 0.75f, 1, 0, false);
}

void Football::LightWeight() {
    lightWeight = true;
    // The flag is set for every type, but the trail is hidden on pucks alone.
    if (_BallType == BallType::Puck || _BallType == BallType::PuckSuddenDeath)
        if (SceneObject* trail = Owner().Find("PuckTrail")) trail->SetActive(false);
}

}  // namespace kelto
