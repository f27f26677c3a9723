// The car's set-up: its parts and wheel joints, mirroring, its driver, upgrades and the opponent's strength.
#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"
#include "match/car/tyre_behaviour.h"
#include "match/input/human_controller.h"
#include "match/opponents/opponent_choice.h"

namespace kelto {

namespace {
constexpr int FirstArena = 1;
// Strength 0 to 12 shows no upgraded look, then one more stat for every six.
constexpr int StrengthPerUpgradedStat = 6;
constexpr int StrengthOfFirstUpgradedStat = 13;

// Reflects a rotation across the vertical axis: negating y and z reverses turns about those axes
// and keeps turns about x. A part tilted 30 degrees about z comes out at -30.
Quat Mirrored(Quat q) {
    return Quat{q.x, -q.y, -q.z, q.w};
}
}  // namespace

// Only direct children of the car are sorted, by tag. The lists and the mass start from empty, so
// a repeated call does not list a wheel twice or count its mass twice.
void CarBehavior::Init() {
    _tyres.clear();
    _tyresBeh.clear();
    _parts.clear();
    totalMass = 0;
    for (SceneObject* child : Owner().Children()) {
        auto* rb = child->Get<Rigidbody2D>();
        if (child->HasTag("Tyre") || child->HasTag("InvisibleTyre")) {
            _tyres.emplace_back(*child);
            // A wheel without this component stays in `_tyres` but not in `_tyresBeh`, so the two
            // lists can differ in length and their indices need not match.
            if (auto* tyre = child->Get<TyreBehaviour>()) {
                _tyresBeh.emplace_back(*tyre);
                tyre->SetCar(*this);
            }
        } else if (child->HasTag("Body")) {
            _body = Ref<Rigidbody2D>(rb);
        } else if (child->HasTag("Helmet")) {
            _helmet = Ref<Rigidbody2D>(rb);
        } else if (child->HasTag("Part")) {
            _parts.emplace_back(*child);
        }
        // Counts every direct child with a rigid body, whatever its tag. ApplyStrength sums again
        // once it has changed the densities.
        if (rb) totalMass += rb->Mass();
    }
    if (!autoAddJoints) return;
    Rigidbody2D* body = Body();
    for (auto* tyre : Tyres()) {
        if (tyre->AddWheelJointAutomatically() && body) {
            auto& joint = body->Owner().Add<WheelJoint2D>();
            // The anchor is in the body's local space, so the wheel's present position becomes its
            // mounting point. Wheels must already be in place when this runs.
            const Vec3 local = body->Owner().InverseTransformPoint(tyre->Owner().Position());
            joint.SetAnchor({local.x, local.y});
            joint.SetConnectedAnchor({0, 0});
            // With automatic configuration on, the joint would work out its own connected anchor
            // and replace the wheel's centre set above.
            joint.SetAutoConfigureConnectedAnchor(false);
            joint.SetSuspension({suspensionDamping, suspensionFrequency, suspensionAngle});
            joint.SetConnectedBody(tyre->Body());
            tyre->SetWheelJoint(&joint);
            continue;
        }
        // Reached when the wheel declines an automatic joint or the car has no body. It then looks
        // for a joint already attached to this wheel's body; if none matches, the wheel gets no
        // joint here.
        for (auto* joint : Owner().GetAllInChildren<WheelJoint2D>(true))
            if (joint->ConnectedBody() == tyre->Body()) {
                tyre->SetWheelJoint(joint);
                break;
            }
    }
}

// Mirroring negates whatever values it finds and does not check `_mirrored`, so for player 2 a
// second call would turn the parts back while the flag stayed true. InitCar already calls this.
void CarBehavior::SetPlayer(int player, int helmetId, int color) {
    _helmetId = helmetId;
    _player = player;
    playerColor = color;
    if (player == 2 && MatchView::Current().ArenaTheme() != LevelTheme::MotorSports) MirrorForPlayer2();
    RemoveAllDefaultRenderers(Owner());
}

void CarBehavior::RemoveAllDefaultRenderers(SceneObject& at) {
    // The parent check limits this step to a direct child; deeper placeholders are reached by the
    // recursion, when their own parent is `at`.
    if (SceneObject* placeholder = at.Find("DefaultRenderer"); placeholder && placeholder->Parent() == &at)
        SceneObject::Destroy(*placeholder);
    // The placeholder just destroyed may still be listed among the children, so anything being
    // destroyed is skipped.
    for (SceneObject* child : at.Children())
        if (!child->IsDestroying()) RemoveAllDefaultRenderers(*child);
}

namespace {
/// Every transform of a subtree, itself first.
void Subtree(SceneObject& at, std::vector<SceneObject*>& into) {
    into.push_back(&at);
    for (SceneObject* child : at.Children()) Subtree(*child, into);
}
}  // namespace

// Needs the joints that Init builds, as their suspension angles are turned here too. The car's
// root keeps its own transform; the flip is applied to its children and everything below them.
void CarBehavior::MirrorForPlayer2() {
    _mirrored = true;
    for (SceneObject* child : Owner().Children()) {
        // Leaves out the whole subtree, not just this child.
        if (child->HasTag("DontFlip")) continue;
        // A prop keeps its own scale and rotation but still moves to the other side, and the
        // objects below it are flipped like any others.
        if (!child->HasTag("Prop")) {
            const Vec3 scale = child->LocalScale();
            child->SetLocalScale({-scale.x, scale.y, 1});
            child->SetLocalRotation(Mirrored(child->LocalRotation()));
        }
        const Vec3 at = child->LocalPosition();
        child->SetLocalPosition({-at.x, at.y, at.z});
        // Every depth below flips again against its own parent, keeping the part's own height scale.
        const float partScaleY = child->LocalScale().y;
        std::vector<SceneObject*> below;
        for (SceneObject* grandchild : child->Children()) Subtree(*grandchild, below);
        for (SceneObject* one : below) {
            one->SetLocalScale({-one->LocalScale().x, partScaleY, 1});
            one->SetLocalRotation(Mirrored(one->LocalRotation()));
            // A turret is flipped in scale and rotation but keeps its local position, so its
            // mounting point on its parent does not move.
            if (!one->HasTag("Turret")) {
                const Vec3 p = one->LocalPosition();
                one->SetLocalPosition({-p.x, p.y, p.z});
            }
        }
    }
    for (auto* joint : Owner().GetAllInChildren<WheelJoint2D>(true)) {
        JointSuspension2D suspension = joint->Suspension();
        // Reflects the suspension direction: 60 degrees becomes 120, while the default 90,
        // straight up, stays 90.
        suspension.angle = std::abs(180 - suspension.angle);
        joint->SetSuspension(suspension);
    }
    for (auto* hinge : Owner().GetAllInChildren<HingeJoint2D>()) {
        if (!hinge->Enabled() || !hinge->UseLimits()) continue;
        // The limits come out in swapped order; the joint takes them either way.
        JointAngleLimits2D limits = hinge->Limits();
        hinge->SetLimits({-limits.min, -limits.max});
    }
}

std::vector<std::string> CarBehavior::InitCar(int player, int helmetId, bool ai) {
    SetPlayer(player, helmetId, player);
    _aiControlled = ai;
    MatchView& match = MatchView::Current();
    const GameMode gameMode = match.GameMode();
    float strength = 1;
    if (!ai) {
        // In a one-player match player 1 answers the second set of controls too.
        bool otherIsHuman = false;
        // Relies on the player numbers and computer flags the other cars hold at this moment, so a
        // computer car must be flagged before this loop to be left out.
        for (CarBehavior* car : match.Cars())
            if (car != this && car->GetPlayer() != player && !car->AIControlled()) otherIsHuman = true;
        _controller = std::make_unique<HumanController>(player, !otherIsHuman);
    } else if (IsBallGame(gameMode)) {
        _controller = MakeOpponent(*this, match.ArenaId(), match.ArenaTheme());
        // The arena's minimum is a floor outside missions, and it is tested before the first
        // arena's fixed strength of 1. With a minimum of 6 and a difficulty of 3, strength is 6 /
        // 30 + 0.5 = 0.7; difficulty 15 gives 1.
        const int minimum = match.ArenaMinDifficulty();
        if (gameMode == GameMode::FootballMission)
            strength = match.AIDifficultyChallenges() / 30.f +
                       (match.ArenaTheme() == LevelTheme::Volleyball ? 0.25f : 0.5f);
        else if (match.AIDifficulty() < minimum)
            strength = minimum / 30.f + 0.5f;
        else
            strength = match.ArenaId() == FirstArena ? 1.f : match.AIDifficulty() / 30.f + 0.5f;
    }
    const UpgradeLevels levels = match.LevelsOf(id);
    // A human car, or a computer car outside the ball games and missions handled above, arrives
    // with strength 1 and so gets the plain upgrade values.
    ApplyStrength(strength, levels);
    return UpgradedStats(ai, levels);
}

// Run once per car: density and ground torque are multiplied in place, so another call would
// compound them. The other values are first set afresh from their curves, then scaled.
void CarBehavior::ApplyStrength(float c, const UpgradeLevels& levels) {
    tyreAngularVelocity = GetCurrentVelocityValue(levels.acceleration);
    const float density = c * GetCurrentDensityValue(levels.mass);
    for (SceneObject* child : Owner().Children()) {
        // Only the first shape found is changed, in the order polygon, box, circle. Its own
        // density is multiplied, which keeps the relative weights the parts were given.
        Collider* shape = child->Get<PolygonCollider2D>();
        if (!shape) shape = child->Get<BoxCollider2D>();
        if (!shape) shape = child->Get<CircleCollider2D>();
        if (shape) shape->SetDensity(shape->Density() * density);
    }
    bodyTorqueFactorAir = GetCurrentAirTorqueValue(levels.handling);
    const float friction = c * GetCurrentTyreFrictionValue(levels.handling);
    // Each car has its own tyre material, so one car's grip never reaches another's.
    for (SceneObject* child : Owner().Children())
        for (auto* circle : child->GetAll<CircleCollider2D>())
            if (!circle->IsTrigger()) circle->Material().SetFriction(friction);
    rotationSpeed = c * GetCurrentRotationSpeedValue(levels.handling);
    tyreAngularVelocity *= c;
    bodyTorqueFactorAir *= c;
    bodyTorqueFactorGround *= c;
    const float jump = GetCurrentJumpForceValue(levels.handling);
    // Jump force follows only half of the strength's distance from 1: strength 0.6 gives 0.8 of
    // the jump, where wheel spin gets the full 0.6.
    JumpForce = c == 1 ? jump : (0.5f * c + 0.5f) * jump;
    // Strength does not touch the wait between jumps, and it follows the acceleration level,
    // whereas jump force follows handling.
    _timeBetweenJumps = GetCurrentJumpFrequencyValue(levels.acceleration);
    totalMass = 0;
    for (SceneObject* child : Owner().Children())
        if (auto* rb = child->Get<Rigidbody2D>()) totalMass += rb->Mass();
}

std::vector<std::string> CarBehavior::UpgradedStats(bool ai, const UpgradeLevels& levels) const {
    std::vector<std::string> stats;
    if (ai) {
        MatchView& match = MatchView::Current();
        const int k = match.GameMode() == GameMode::FootballMission ? match.AIDifficultyChallenges() : match.AIDifficulty();
        // Integer division makes the steps: 12 gives 0 stats, 13 to 18 give 1, 19 to 24 give 2,
        // and from 25 on all 3.
        const int n = k < StrengthOfFirstUpgradedStat ? 0
                                                      : std::min(3, 1 + (k - StrengthOfFirstUpgradedStat) /
                                                                            StrengthPerUpgradedStat);
        std::vector<std::string> left{"mass_", "speed_", "handling_"};
        for (int i = 0; i < n; ++i) {
            // Each pick is removed from `left`, so no stat is returned twice.
            const int pick = Random::Range(0, static_cast<int>(left.size()));
            stats.push_back(left[pick]);
            left.erase(left.begin() + pick);
        }
        return stats;
    }
    // A human's stat counts from half of its maximum level: with the default limits, mass from 50,
    // speed from 45, handling from 40.
    if (levels.mass >= maxDensityLevel * 0.5f) stats.emplace_back("mass_");
    if (levels.acceleration >= maxVelocityLevel * 0.5f) stats.emplace_back("speed_");
    if (levels.handling >= maxHandlingLevel * 0.5f) stats.emplace_back("handling_");
    return stats;
}

// From 1 towards 3 with growth 0.02, level 1 gives 1.04 and level 2 gives 1.0792. With growth
// between 0 and 1 the value never passes `max`; level 0 or below returns `min`.
float CarBehavior::Curve(float min, float max, float growth, int level) {
    float value = min;
    for (int i = 0; i < level; ++i) value += growth * (max - value);
    return value;
}

float CarBehavior::GetCurrentVelocityValue(int level) {
    if (MatchView::Current().ArenaTheme() == LevelTheme::MotorSports) {
        // Track speeds of their own; the car asks once, as the factor is applied in place.
        static constexpr std::pair<int, float> factors[] = {{2, 0.95f}, {3, 1.3f}, {4, 1.1f},  {6, 1.4f}, {7, 1.1f},
                                                            {8, 1.2f},  {9, 1.35f}, {10, 0.85f}, {11, 0.7f}};
        for (auto [car, factor] : factors)
            if (car == id) {
                // Both ends are scaled, so the whole curve shifts: factor 1.4 turns 20 to 40 into
                // 28 to 56. Cars not in the table keep their range.
                tyreAngularVelocityMin *= factor;
                tyreAngularVelocityMax *= factor;
            }
    }
    return Curve(tyreAngularVelocityMin, tyreAngularVelocityMax, speedGrowthFactor, level);
}

float CarBehavior::GetCurrentDensityValue(int level) const {
    return Curve(densityMin, densityMax, densityGrowthFactor, level);
}

float CarBehavior::GetCurrentAirTorqueValue(int level) const {
    return Curve(bodyTorqueFactorAirMin, bodyTorqueFactorAirMax, handlingGrowthFactor, level);
}

float CarBehavior::GetCurrentJumpForceValue(int level) const {
    return Curve(JumpForceMin, JumpForceMax, handlingGrowthFactor, level);
}

float CarBehavior::GetCurrentJumpFrequencyValue(int level) const {
    float value = JumpFrequencyMax, sum = 0;
    for (int i = 0; i < level; ++i) {
        sum += JumpFrequencyGrowthFactor * value;
        value = JumpFrequencyMax - sum;
    }
    return value;
}

float CarBehavior::GetCurrentTyreFrictionValue(int level) const {
    return Curve(tyreFrictionMin, tyreFrictionMax, handlingGrowthFactor, level);
}

float CarBehavior::GetCurrentRotationSpeedValue(int level) const {
    return Curve(rotationSpeedMin, rotationSpeedMax, handlingGrowthFactor, level);
}

}  // namespace kelto
