/*
 * Drives a car: reads its controller, spins the wheels, turns the body, jumps, and runs the engine
 * sound and wheel glow. OnStart converts the template's values once; OnFrame then advances the
 * timers and reads input and jump, while OnPhysicsStep reads the control again and applies the
 * forces. The two meet in shared state, above all _groundAirRatio, which runs from 0 on the ground
 * to 1 in full air and blends the turning and glue. The wheels report ground and water contacts
 * through the Tyre methods, whose lists decide that ratio, the slowdown and when a jump is ready
 * again.
 */
#include "match/car/car_behavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/audio/audio_manager.h"
#include "core/events/nb_kelto_event_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/jump_controller.h"
#include "match/car/match_view.h"
#include "match/car/tyre_behaviour.h"
#include "match/input/car_controller.h"
#include "match/opponents/ai_motor_sports_controller.h"
#include "save/records/shared_records.h"

namespace kelto {

KELTO_COMPONENT(CarBehavior);

namespace {
// The template's values are in radians per second and plain factors; the physics wants degrees and torques.
constexpr float TyreVelocityRatio = 57.29577951308232f;
constexpr float BodyRotationSpeedRatio = 70;
constexpr float BodyTorqueRatio = 2;
constexpr float JumpCoolDown = 1;  // seconds; fixed, whatever the jump-frequency curve says
// Seconds in which a jump off a mat still counts as fresh; a second one within them gets no extra
// push.
constexpr float SuperJumpWindow = 0.2f;
constexpr float JumpPadExtra = 75;  // impulse per unit of mass on a jump pad
constexpr float TyreGlowAfterRecharge = 1;

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T& item) {
    // Compares references, which are made from a mutable object; the cast serves only that and
    // nothing is changed.
    return std::find(list.begin(), list.end(), Ref<T>(const_cast<T&>(item))) != list.end();
}
}  // namespace

void CarBehavior::Describe(Type<CarBehavior>& type) {
    type.Field("id", &CarBehavior::id)
        .Field("nameKey", &CarBehavior::nameKey)
        .Field("localizationKey", &CarBehavior::localizationKey)
        .Field("defaultHelmet", &CarBehavior::defaultHelmet)
        .Field("theme", &CarBehavior::theme)
        .Field("isWaterVehicle", &CarBehavior::isWaterVehicle)
        .Field("size", &CarBehavior::size)
        .Field("unlockedBy", &CarBehavior::unlockedBy)
        .Field("maxDensityLevel", &CarBehavior::maxDensityLevel)
        .Field("maxVelocityLevel", &CarBehavior::maxVelocityLevel)
        .Field("maxHandlingLevel", &CarBehavior::maxHandlingLevel)
        .Field("tyreAngularVelocityMin", &CarBehavior::tyreAngularVelocityMin)
        .Field("tyreAngularVelocityMax", &CarBehavior::tyreAngularVelocityMax)
        .Field("tyreAngularVelocity", &CarBehavior::tyreAngularVelocity)
        .Field("densityMin", &CarBehavior::densityMin)
        .Field("densityMax", &CarBehavior::densityMax)
        .Field("rotationSpeedMin", &CarBehavior::rotationSpeedMin)
        .Field("rotationSpeedMax", &CarBehavior::rotationSpeedMax)
        .Field("rotationSpeed", &CarBehavior::rotationSpeed)
        .Field("bodyTorqueFactorGround", &CarBehavior::bodyTorqueFactorGround)
        .Field("bodyTorqueFactorAirMin", &CarBehavior::bodyTorqueFactorAirMin)
        .Field("bodyTorqueFactorAirMax", &CarBehavior::bodyTorqueFactorAirMax)
        .Field("bodyTorqueFactorAir", &CarBehavior::bodyTorqueFactorAir)
        .Field("tyreFrictionMin", &CarBehavior::tyreFrictionMin)
        .Field("tyreFrictionMax", &CarBehavior::tyreFrictionMax)
        .Field("speedGrowthFactor", &CarBehavior::speedGrowthFactor)
        .Field("densityGrowthFactor", &CarBehavior::densityGrowthFactor)
        .Field("handlingGrowthFactor", &CarBehavior::handlingGrowthFactor)
        .Field("timeToReachFullAir", &CarBehavior::timeToReachFullAir)
        .Field("engineSoundName", &CarBehavior::engineSoundName)
        .Field("glueForce", &CarBehavior::glueForce)
        .Field("JumpForce", &CarBehavior::JumpForce)
        .Field("JumpForceMin", &CarBehavior::JumpForceMin)
        .Field("JumpForceMax", &CarBehavior::JumpForceMax)
        .Field("JumpFrequencyMax", &CarBehavior::JumpFrequencyMax)
        .Field("JumpFrequencyGrowthFactor", &CarBehavior::JumpFrequencyGrowthFactor)
        .Field("fullGlueForceTime", &CarBehavior::fullGlueForceTime)
        .Field("autoAddJoints", &CarBehavior::autoAddJoints)
        .Field("suspensionDamping", &CarBehavior::suspensionDamping)
        .Field("suspensionFrequency", &CarBehavior::suspensionFrequency)
        .Field("suspensionAngle", &CarBehavior::suspensionAngle)
        .Field("pitchSpeed", &CarBehavior::pitchSpeed)
        .Field("DistanceToStartStall", &CarBehavior::DistanceToStartStall)
        .Field("VelocityToStartStall", &CarBehavior::VelocityToStartStall)
        .Field("VelocityDistanceRatioToStall", &CarBehavior::VelocityDistanceRatioToStall)
        .Field("VolleyballOffset", &CarBehavior::VolleyballOffset)
        .Field("alive", &CarBehavior::alive)
        .Field("HeadLights", &CarBehavior::HeadLights)
        .Field("starEffect", &CarBehavior::starEffect)
        .Field("superStarEffect", &CarBehavior::superStarEffect)
        .Field("starTrail", &CarBehavior::starTrail)
        .Field("superStarTrail", &CarBehavior::superStarTrail)
        .Field("tyreEffects", &CarBehavior::tyreEffects)
        .Order(-1)  // a car gives its wheels their spin before they step
        .Operation("CanJump", &CarBehavior::CanJump)
        .Operation("Boost", &CarBehavior::Boost);
}

CarBehavior::CarBehavior() = default;
// ICarController is a complete type here, which deleting the owned controller needs.
CarBehavior::~CarBehavior() = default;

Rigidbody2D* CarBehavior::Body() const {
    return _body.Get();
}

Rigidbody2D* CarBehavior::Helmet() const {
    return _helmet.Get();
}

// Makes a new list on each call and leaves out wheels that no longer exist; the pointers are meant
// for use at once, not for keeping.
const std::vector<TyreBehaviour*> CarBehavior::Tyres() const {
    std::vector<TyreBehaviour*> tyres;
    for (const auto& tyre : _tyresBeh)
        if (auto* live = tyre.Get()) tyres.push_back(live);
    return tyres;
}

// The car owns its controller; one it already held is deleted by the assignment.
void CarBehavior::SetController(std::unique_ptr<ICarController> controller) {
    _controller = std::move(controller);
}

namespace {
// Searches the object itself and then its children at any depth, stopping at the first tag found.
bool TaggedTurret(const SceneObject& at) {
    if (at.HasTag("Turret")) return true;
    for (const SceneObject* child : at.Children())
        if (TaggedTurret(*child)) return true;
    return false;
}
}  // namespace

bool CarBehavior::HasTurret() const {
    return TaggedTurret(Owner());
}

void CarBehavior::TryToJump() {
    // Other controllers, or none, make the cast give nullptr, and the call does nothing.
    if (auto* racer = dynamic_cast<AIMotorSportsController*>(_controller.get())) racer->TryToJump();
}

bool CarBehavior::IsOnGround() const {
    // The ratio reaches 1 only after timeToReachFullAir without a wheel down, so a short hop still
    // counts as on the ground.
    return _groundAirRatio < 1;
}

bool CarBehavior::OnJumpMat() const {
    for (const auto& tyre : _tyresBeh)
        if (const TyreBehaviour* live = tyre.Get(); live && live->collidingWithJumpMat) return true;
    return false;
}

bool CarBehavior::DrivesForward() const {
    // Negative input is forward for a car that is not mirrored; anything within 0.1 of zero counts
    // as no drive.
    return _mirrored ? _input > 0.1f : _input < -0.1f;
}

// Scales its fields in place, so a second call on the same car would multiply them again.
void CarBehavior::PrepareToDrive() {
    InitAudioSource();
    // Before the conversion: the rim speed is radians per second times the radius.
    float largestRadius = 0;
    for (const auto* tyre : Tyres()) largestRadius = std::max(largestRadius, tyre->Radius());
    // The fastest the largest wheel can roll: 20 radians a second at radius 10 make 200 units a
    // second. GlueToGround compares the car's speed with it.
    _maxGroundVelocity = tyreAngularVelocity * largestRadius;
    tyreAngularVelocity *= TyreVelocityRatio;
    bodyTorqueFactorGround *= BodyTorqueRatio;
    bodyTorqueFactorAir *= BodyTorqueRatio;
    _substanceSlowdownFactor = _defaultSlowdownFactor;
    InitTyreDust();
    if (SceneObject* lights = HeadLights.Get(); lights && MatchView::Current().ArenaTheme() != LevelTheme::Icehockey)
        lights->SetActive(false);
}

void CarBehavior::OnStart() {
    PrepareToDrive();
    rotationSpeed *= BodyRotationSpeedRatio;
    // A round restart makes new cars: the last round's jump must not grey out this one's button.
    if (!_aiControlled && _player != 0) SetJumpedFlag(false);
    // Sent last, when the values are converted, so that listeners meet a car ready to drive.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Spawned, Ref<CarBehavior>(this));
}

void CarBehavior::OnFrame() {
    const float dt = Time::Delta();
    // These clocks run before the checks below, so they also advance for a car without a
    // controller or an opponent still waiting.
    _timeSinceLastJump += dt;
    _timeSinceLastSuperJump += dt;
    if (_timeSinceLastSuperJump > SuperJumpWindow) _superJumped = false;
    if (!_controller || Time::Scale() == 0) return;
    if (_aiControlled && _timeUntilAiStarts > 0) {
        // The wait counts real seconds, unaffected by slow motion, but the check above holds it
        // while time stands still.
        _timeUntilAiStarts -= Time::UnscaledDelta();
        return;
    }
    StepAirRatio(dt);
    if (_glueForceTimer < fullGlueForceTime) _glueForceTimer += dt;
    _input = _controller->GetControl();
    HandleEngineSound(_input);
    // Letting go of a direction or reversing it restarts the glue timer: -1 to 0 does, and so does
    // -1 to 1, while 0 to 1 does not. The glue therefore needs a steady direction for
    // fullGlueForceTime.
    if ((_input >= 0 && _previousInput < 0) || (_input <= 0 && _previousInput > 0)) _glueForceTimer = 0;
    _previousInput = _input;
    StepTyreGlow(dt);
    StepJump();
}

// The ratio climbs evenly while no wheel touches and drops to 0 at once when one does: with a full
// time of 0.5 seconds, 0.2 seconds in the air give 0.4.
void CarBehavior::StepAirRatio(float dt) {
    if (_onGroundTyres.empty() && _fullAirTimer < timeToReachFullAir) {
        _fullAirTimer += dt;
        _groundAirRatio = std::min(_fullAirTimer / timeToReachFullAir, 1.f);
    } else if (!_onGroundTyres.empty() && _fullAirTimer > 0) {
        _fullAirTimer = 0;
        _groundAirRatio = 0;
    }
}

// Follows the cooldown that StepJump sets: the glow comes on while _jumpTimer runs, and when it
// has run out the sound plays and the glow stays one more second. grayTyreEffectsOn makes each
// change happen once instead of in every frame.
void CarBehavior::StepTyreGlow(float dt) {
    if (_jumpTimer <= 0 && grayTyreEffectsOn) {
        FlashTyreEffectsWhite();
        if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("Rocket_Jump_Load", 0.4f, 1, 0, false);
    } else if (_jumpTimer > 0 && !grayTyreEffectsOn) {
        for (auto& glow : tyreEffects)
            if (auto* object = glow.Get()) object->SetActive(true);
        grayTyreEffectsOn = true;
    }
    if (_jumpTimer > 0) _jumpTimer -= dt;
    if (fadeTyreEffects > 0) {
        fadeTyreEffects -= dt;
        if (fadeTyreEffects <= 0)
            for (auto& glow : tyreEffects)
                if (auto* object = glow.Get()) object->SetActive(false);
    }
}

void CarBehavior::FlashTyreEffectsWhite() {
    for (auto& glow : tyreEffects)
        if (auto* object = glow.Get()) object->SetActive(true);
    fadeTyreEffects = TyreGlowAfterRecharge;
    grayTyreEffectsOn = false;
}

void CarBehavior::StepJump() {
    const float jump = _controller->GetJump(nullptr);
    // A jump needs four things: a press, a finished cooldown, a landing since the last jump and a
    // button let go in between. Holding the button therefore gives one jump, not a series.
    if (jump != 0 && _jumpTimer <= 0 && !haveJumped && jumpReleased) {
        haveJumped = true;
        _jumpTimer = JumpCoolDown;
        if (!_aiControlled) SetJumpedFlag(true);
        Jump();
        lastJumpInput = jump;
        jumpReleased = false;
    } else if (haveJumped && !_onGroundTyres.empty() && _jumpTimer <= 0 && jumpReleased) {
        haveJumped = false;
        SetJumpedFlag(false);
    }
    // Looks at the input stored at the end of an earlier frame, so a release counts from the frame
    // after it was seen.
    if (lastJumpInput == 0) jumpReleased = true;
    lastJumpInput = _controller ? _controller->GetJump(nullptr) : 0;
}

void CarBehavior::SetJumpedFlag(bool jumped) const {
    // Only two slots exist: a player number other than 1 goes to slot 2.
    MatchView::Current().SetPlayerJumped(_player == 1 ? 1 : 2, jumped);
}

void CarBehavior::CanJump() {
    haveJumped = false;
    SetJumpedFlag(false);
}

void CarBehavior::Jump() {
    _timeSinceLastJump = 0;
    float extra = 0;
    // The mat's extra push needs a wheel on the ground and more than 0.2 seconds since the last
    // such jump.
    if (OnJumpMat() && !_onGroundTyres.empty() && _timeSinceLastSuperJump > SuperJumpWindow) {
        _timeSinceLastSuperJump = 0;
        _jumpTimer = 0;
        // StepJump sets the cooldown, haveJumped and the flag before it calls Jump, so that they
        // can be taken back here: a jump off a mat costs no recharge. The button still has to be
        // let go first.
        CanJump();
        _superJumped = true;
        extra = JumpPadExtra;
    }
    Rigidbody2D* body = Body();
    // Jumps go along the body's own up direction, so a tilted car jumps at a slant; without a body
    // it is straight up.
    const Vec3 up3 = body ? body->Owner().Up() : Vec3{0, 1, 0};
    const Vec2 up{up3.x, up3.y};
    for (SceneObject* child : Owner().Children()) {
        auto* rb = child->Get<Rigidbody2D>();
        if (!rb) continue;
        // An impulse in proportion to mass gives each part the same change of speed, so wheels and
        // body leave together. With a JumpForce of 100 that is 100 units a second, and 175 off a
        // mat.
        rb->AddForce(up * (rb->Mass() * JumpForce) + up * (rb->Mass() * extra), ForceMode2D::Impulse);
    }
    // The first jump only finds the flame; it burns from the second on.
    if (!jumpController)
        JumpFlame();
    else
        PlayJumpFlame();
}

// Searches the children on first use and keeps the result; while there is no flame, each call
// searches again.
JumpController* CarBehavior::JumpFlame() {
    if (!jumpController) {
        jumpController = Ref<JumpController>(Owner().GetInChildren<JumpController>());
        if (JumpController* flame = jumpController.Get()) flame->SetRedStream(playerColor != 1);
    }
    return jumpController.Get();
}

void CarBehavior::PlayJumpFlame() {
    JumpController* flame = JumpFlame();
    // Without a flame the jump is silent too.
    if (!flame) return;
    flame->ShowJumpAnimation();
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("Rocket_Jump", 0.6f, 1, 0, false);
}

void CarBehavior::OnPhysicsStep() {
    Rigidbody2D* body = SpinWheels();
    // No body comes back when the car is not being driven, and then it is neither turned nor
    // glued.
    if (!body) return;
    TurnBody(*body, rotationSpeed);
    GlueToGround(*body);
}

Rigidbody2D* CarBehavior::SpinWheels() {
    if (Time::Scale() == 0 || !alive || (_aiControlled && _timeUntilAiStarts > 0) || !_controller) return nullptr;
    _input = _controller->GetControl();
    // At zero input the wheels are given no speed at all, rather than a speed of zero.
    if (_input == 0) return nullptr;
    const float w = _input * tyreAngularVelocity * _substanceSlowdownFactor;
    // Every physics step: over the kept references, with no list made of them.
    for (const auto& tyre : _tyresBeh)
        if (TyreBehaviour* live = tyre.Get()) live->SetVelocity(w);
    return Body();
}

void CarBehavior::TurnBody(Rigidbody2D& body, float rotationLimit) {
    const float r = _groundAirRatio;
    // The limit grows from half on the ground to the whole in full air: a rotationLimit of 210
    // gives 105, 157.5 at a ratio of 0.5, and 210.
    const float spinLimit = rotationLimit * 0.5f + rotationLimit * r * 0.5f;
    const float torque = _substanceSlowdownFactor * (bodyTorqueFactorGround * (1 - r) + bodyTorqueFactorAir * r);
    // The limit only stops further torque in the direction steered; a body already spinning faster
    // is not braked, and steering against its spin still works. Multiplying by mass keeps the
    // effect of a factor alike for light and heavy bodies.
    if (_input < 0 && body.AngularVelocity() < spinLimit)
        body.AddTorque(torque * body.Mass());
    else if (_input > 0 && body.AngularVelocity() > -spinLimit)
        body.AddTorque(-torque * body.Mass());
}

void CarBehavior::GlueToGround(Rigidbody2D& body) {
    const float r = _groundAirRatio;
    const float theta = body.Rotation() * std::numbers::pi_v<float> / 180;
    const Vec2 forward{std::cos(theta), std::sin(theta)};
    const Vec2 velocity = body.Velocity();
    // The part of the velocity along the body's own axis; it is negative when rolling backwards,
    // which stays below the limit that follows.
    const float forwardSpeed = velocity.x * forward.x + velocity.y * forward.y;
    // Pulls only just after the last wheel has left the ground, in the first half of the way to
    // full air, so bumps are held down but real jumps and falls are not. A car faster than its
    // wheels can roll is left alone.
    if (_glueForceTimer >= fullGlueForceTime && r > 0 && r < 0.5f && forwardSpeed < _maxGroundVelocity) {
        // A quarter turn clockwise from the body's axis: for a level car at 0 degrees that is -90,
        // straight down. An upside-down car is pulled towards its own underside, up in the world.
        const float down = theta - std::numbers::pi_v<float> / 2;
        body.AddForce(Vec2{std::cos(down), std::sin(down)} * (body.Mass() * glueForce));
    }
}

void CarBehavior::OnDestroy() {
    if (_controller) _controller->Destroy();
}

void CarBehavior::TyreTouchedGround(SceneObject& tyre) {
    // A wheel is listed once however often it reports, so a single TyreLeftGround takes it off.
    if (!Contains(_onGroundTyres, tyre)) _onGroundTyres.emplace_back(tyre);
}

void CarBehavior::TyreLeftGround(SceneObject& tyre) {
    // Wheels destroyed without reporting are swept out here too; left in, they would keep the list
    // from being empty.
    std::erase_if(_onGroundTyres, [&](const Ref<SceneObject>& t) { return !t || t.Get() == &tyre; });
}

void CarBehavior::TyreEnteredWater(SceneObject& tyre) {
    if (!Contains(_inWaterTyres, tyre)) _inWaterTyres.emplace_back(tyre);
    // One wheel in water slows the whole car, and the factor acts on both wheel speed and body
    // torque.
    _substanceSlowdownFactor = _waterSlowdownFactor;
}

void CarBehavior::TyreExitedWater(SceneObject& tyre) {
    std::erase_if(_inWaterTyres, [&](const Ref<SceneObject>& t) { return !t || t.Get() == &tyre; });
    // Full speed returns only when the last wheel is out.
    if (_inWaterTyres.empty()) _substanceSlowdownFactor = _defaultSlowdownFactor;
}

void CarBehavior::RemoveTyre(TyreBehaviour& tyre) {
    WheelJoint2D* joint = tyre.GetWheelJoint();
    // A wheel without a joint is left as it is and stays in the lists.
    if (!joint) return;
    joint->SetConnectedBody(nullptr);
    joint->SetEnabled(false);
    tyre.Detach();
    // Both lists must lose the wheel: _tyresBeh is the one SpinWheels drives, and a wheel left in
    // it would go on turning with the car.
    std::erase_if(_tyres, [&](const Ref<SceneObject>& t) { return t.Get() == &tyre.Owner(); });
    std::erase_if(_tyresBeh, [&](const Ref<TyreBehaviour>& t) { return t.Get() == &tyre; });
    // A wheel that is gone holds the car up no more.
    TyreLeftGround(tyre.Owner());
}

void CarBehavior::Boost() {
    boostTime = 1;
    // A boost during a boost only sets the second back to full; the routine already running sees
    // it, so two never count down together.
    if (!_boosted) Start(BoostFor());
}

Routine CarBehavior::BoostFor() {
    _boosted = true;
    while (boostTime > 0) {
        // Waits before subtracting, so the frame in which the boost began is not charged to it.
        co_await NextFrame();
        boostTime -= Time::Delta();
    }
    _boosted = false;
}

void CarBehavior::MoveCarTo(Vec2 target) {
    Rigidbody2D* body = Body();
    if (!body) return;
    // Taken once before the loop, because the body can be among the children and its position
    // changes as they move. With the body at (10, 5) and a target of (30, 5), everything shifts 20
    // to the right and the parts keep their places to each other.
    const Vec2 by = target - body->Position();
    for (SceneObject* child : Owner().Children()) {
        if (auto* rb = child->Get<Rigidbody2D>()) {
            // Parts with a rigid body are moved through it, and the plain transform is left to the
            // others, which also keep their depth.
            rb->SetPosition(rb->Position() + by);
            continue;
        }
        const Vec3 at = child->Position();
        child->SetPosition({at.x + by.x, at.y + by.y, at.z});
    }
}

void CarBehavior::InitTyreDust() {
    const Template* dust = Assets::FindTemplate("Effects/TyreDust");
    // Without the template the wheels simply raise no dust.
    if (!dust) return;
    for (auto* tyre : Tyres()) tyre->InitTyreDust(*dust);
}

void CarBehavior::InitAudioSource() {
    AudioManager* audio = AudioManager::Instance();
    // Without an audio manager _engineSound stays empty, and HandleEngineSound then does nothing.
    if (!audio) return;
    AudioSource* source = Get<AudioSource>();
    // The clip is set only on a source made here; one that came with the car keeps its own.
    if (!source) {
        source = &Owner().Add<AudioSource>();
        source->SetClip(engineSoundName);
    }
    _engineSound = Ref<AudioSource>(source);
    source->SetLoop(true);
    source->SetVolume(_aiControlled ? 0.15f : 0.25f);
    source->Play();
}

void CarBehavior::HandleEngineSound(float input) {
    AudioSource* source = _engineSound.Get();
    if (!source) return;
    float pitch = source->Pitch();
    float volume = source->Volume();
    // Changing direction drops the pitch back to 1, as if the engine started again; holding a
    // direction raises it by pitchSpeed a second, up to 2.
    if ((input > 0 && lastInput < 0) || (input < 0 && lastInput > 0)) {
        pitch = 1;
    } else if (std::abs(input) > 0.2f) {
        volume += pitch;
        pitch += pitchSpeed * Time::Delta();
    } else {
        pitch = pitchSpeed * Time::Delta();
    }
    const float low = _aiControlled ? 0.1f : 0.2f, high = _aiControlled ? 0.3f : 0.4f;
    if (volume < low) volume = low + 0.05f;
    // A volume above the range is set 0.05 over its upper end: a player's car at 0.25 with a pitch
    // of 1 adds up to 1.25 and ends at 0.45, an opponent's at 0.35.
    if (volume > high) volume = high + 0.05f;
    source->SetVolume(volume);
    source->SetPitch(std::clamp(pitch, 1.f, 2.f));
    lastInput = input;
}

}  // namespace kelto
