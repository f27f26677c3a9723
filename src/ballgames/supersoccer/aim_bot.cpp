/*
 * Turns the end of a contact with a ball into an impulse. Both exit callbacks meet in Kick, which
 * finds the car, clears the ball's velocity and picks a lob or a charged shot. Side and goal
 * target are settled in OnStart, the forces are taken from the car when it is first found, and the
 * charge is read at each kick.
 */
#include "ballgames/supersoccer/aim_bot.h"

#include "ballgames/supersoccer/secret_soccer_car_behaviour.h"
#include "ballgames/supersoccer/super_soccer_football.h"
#include "core/game/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/car/match_view.h"
#include "match/scene/match_state.h"

namespace kelto {

KELTO_COMPONENT(AimBot);

namespace {
constexpr float GoalAimHeight = 50;          // units above a goal's pivot, which stands on the floor
constexpr int WeakestAimingStrength = 1000;  // from this opponent strength on the computer kicks only at the ball
constexpr float FullChargeSloMo = 0.8f;      // real seconds
constexpr Vec2 LobDirection{0.2f, 1}, FlatShot{1, 0.25f};

// A zero vector stays zero instead of being divided by its length.
Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : Vec2{};
}
}  // namespace

void AimBot::Describe(Type<AimBot>& type) {
    type.Field("_additionalForce", &AimBot::_additionalForce)
        .Field("_baseForce", &AimBot::_baseForce)
        .Field("_dribbleForce", &AimBot::_dribbleForce)
        .Field("_cb", &AimBot::_cb)
        .Field("_goalPosition", &AimBot::_goalPosition)
        .Field("aiAiming", &AimBot::aiAiming)
        .Field("_chargedUp", &AimBot::_chargedUp)
        .Field("_startXAim", &AimBot::_startXAim);
}

bool AimBot::SideIsComputer() const {
    const MatchSettings& match = MatchSettings::Current();
    return player == 1 ? match.p1AIOn : match.p2AIOn;
}

void AimBot::OnStart() {
    // A negative x scale marks the mirrored side, player 2. SideIsComputer and the goal search
    // below depend on this value, so it is set first.
    player = Owner().LocalScale().x < 0 ? 2 : 1;
    if (SideIsComputer()) aiAiming = MatchView::Current().AIDifficultyTournament() < WeakestAimingStrength;
    for (SceneObject* goal : World::FindWithTag("FootballGoal")) {
        const Vec3 at = goal->Position();
        // Player 1 shoots towards positive x and player 2 towards negative x. If several goals
        // qualify, the last one found is kept.
        if ((player == 1 && at.x > 0) || (player == 2 && at.x < 0)) {
            _goalPosition = at + Vec3{0, GoalAimHeight, 0};
            _hasGoalTarget = true;
        }
    }
}

SecretSoccerCarBehaviour* AimBot::Car() {
    if (_cb) return _cb.Get();
    SecretSoccerCarBehaviour* car = Owner().GetInParent<SecretSoccerCarBehaviour>();
    if (!car) return nullptr;
    _cb = Ref<SecretSoccerCarBehaviour>(car);
    _additionalForce = car->ChargeBonus;
    _baseForce = car->BaseForce;
    _dribbleForce = car->DribbleForce;
    return car;
}

void AimBot::OnCollisionExit(const Collision& collision) {
    if (Collider* other = collision.other.Get()) Kick(other->Owner());
}

void AimBot::OnTriggerExit(Collider& other) {
    Kick(other.Owner());
}

void AimBot::Kick(SceneObject& ball) {
    SecretSoccerCarBehaviour* car = Car();
    if (!car || !ball.HasTag("Football")) return;
    Rigidbody2D* body = ball.Get<Rigidbody2D>();
    if (!body) return;
    auto* super = ball.Get<SuperSoccerFootball>();
    const Vec3 kicker = Owner().Position();
    const Vec3 at = ball.Position();
    const float side = player == 1 ? 1.f : -1.f;
    // The ball is behind the car. With a dribble force of 20000, player 2's ball gets (-4000,
    // 20000): mostly up and a little forward, whatever the charge.
    if ((player == 1 && at.x < kicker.x) || (player == 2 && at.x > kicker.x)) {
        body->SetVelocity({});
        body->AddForce(Vec2{LobDirection.x * side, LobDirection.y} * _dribbleForce, ForceMode2D::Impulse);
        return;
    }
    body->SetVelocity({});
    const float s = car->ShootCharge();
    if (super) {
        // Knockback depends on the state from before this kick, so it is tested before
        // SetSuperCharged overwrites it.
        if (super->IsSuperCharged()) car->ReceiveKnockback(kicker - at);
        super->SetSuperCharged(s > _chargedUp);
    }
    Vec2 d;
    if (_hasGoalTarget && s >= _chargedUp)
        d = Normalized((_goalPosition - kicker).XY());
    else if (SideIsComputer() && !aiAiming)
        d = Normalized((at - kicker).XY());
    else if (s >= _startXAim)
        d = Vec2{FlatShot.x * side, FlatShot.y};
    else
        d = Normalized((at - kicker).XY());
    // With a bonus of 10000 and a base of 20000, charge 0.5 gives 25000; an uncharged touch still
    // gets the base force.
    const float f = _additionalForce * s + _baseForce;
    if (s >= _chargedUp)
        if (GameManager* game = GameManager::Instance()) game->StartSloMo(FullChargeSloMo);
    body->AddForce(d * f, ForceMode2D::Impulse);
}

}  // namespace kelto
