/*
 * Connects the input events of one player to a car. The side is read when the component is
 * enabled, while the car is looked up at each input, so the car can be swapped without subscribing
 * again.
 */
#include "practice/player_controller.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "match/input/kelto_input_manager.h"
#include "practice/car.h"

namespace kelto {

KELTO_COMPONENT(PlayerController);

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Field("carToControl", &PlayerController::_carToControl).Field("player", &PlayerController::_player);
}

void PlayerController::OnEnable() {
    // Clears earlier subscriptions, so enabling twice does not make one press count twice.
    Unsubscribe();
    const bool p1 = _player == PlayerType::Player1;
    (p1 ? KeltoInputManager::OnP1Horizontal : KeltoInputManager::OnP2Horizontal)
        .Add(*this, [this](float h) { OnHorizontal(h); });
    (p1 ? KeltoInputManager::OnP1JumpButtonDown : KeltoInputManager::OnP2JumpButtonDown).Add(*this, [this] { OnJump(); });
    Car::OnJumpValueChanged.Add(*this, [](Car*, PlayerType, float) {});
    Car::OnPowerShotChanged.Add(*this, [](Car*, PlayerType, float) {});
}

void PlayerController::OnDisable() {
    Unsubscribe();
}

// Goes through the events of both sides, because _player may have been changed since OnEnable
// chose one.
void PlayerController::Unsubscribe() {
    for (Event<float>* axis : {&KeltoInputManager::OnP1Horizontal, &KeltoInputManager::OnP2Horizontal})
        axis->Remove(*this);
    for (Event<>* jump : {&KeltoInputManager::OnP1JumpButtonDown, &KeltoInputManager::OnP2JumpButtonDown})
        jump->Remove(*this);
    Car::OnJumpValueChanged.Remove(*this);
    Car::OnPowerShotChanged.Remove(*this);
}

void PlayerController::OnHorizontal(float h) {
    Car* car = _carToControl.Get();
    if (!car) return;
    // Both directions are set on each event, so an input of 0 releases both, and -0.4 turns left
    // on and right off.
    car->MoveLeft(h < 0);
    car->MoveRight(h > 0);
}

void PlayerController::OnJump() {
    if (Car* car = _carToControl.Get()) car->Jump();
}

}  // namespace kelto
