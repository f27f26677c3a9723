#include "ballgames/supersoccer/secret_soccer_tyre_behaviour.h"

#include "ballgames/supersoccer/secret_soccer_car_behaviour.h"
#include <cctype>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(SecretSoccerTyreBehaviour);

namespace {
constexpr float HangingWheelPull = 250'000;  // force on a wheel in the air while its car stands on another
}

void SecretSoccerTyreBehaviour::Describe(Type<SecretSoccerTyreBehaviour>&) {}

void SecretSoccerTyreBehaviour::OnStart() {
    TyreBehaviour::OnStart();
    _sscb = Ref<SecretSoccerCarBehaviour>(Owner().GetInParent<SecretSoccerCarBehaviour>());
    if (SecretSoccerCarBehaviour* car = _sscb.Get()) {
        car->OnGainingJump.Remove(*this);
        car->OnGainingJump.Add(*this, [this] { OnGainingJump(); });
    }
}

void SecretSoccerTyreBehaviour::OnPhysicsStep() {
    TyreBehaviour::OnPhysicsStep();
    SecretSoccerCarBehaviour* car = _sscb.Get();
    if (OnGround() || !car || !car->IsCarGrounded()) return;
    if (Rigidbody2D* body = Body()) body->AddForce(Vec2{0, -1} * HangingWheelPull);
}

bool SecretSoccerTyreBehaviour::IsGround(const Collider& other) const {
    // Any case: the arenas name their cannon "BallLauncher".
    std::string name = other.Owner().Name();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return TyreBehaviour::IsGround(other) && name.find("launcher") == std::string::npos;
}

void SecretSoccerTyreBehaviour::OnGainingJump() {
    _flashRoutine.Stop();
    _flashRoutine = Start(Flash());
}

Routine SecretSoccerTyreBehaviour::Flash() {
    // The regained jump has no picture of its own on the wheel yet: the routine only marks that one is running.
    co_await NextFrame();
}

}  // namespace kelto
