#pragma once
#include "engine/scene/component.h"
#include "match/input/player_type.h"

namespace kelto {

class Car;
template <class T>
class Type;

/// Turns one player's steering and jump button into the practice car's moves. It listens to the side it holds
/// when enabled.
class PlayerController : public Component {
public:
    static void Describe(Type<PlayerController>& type);

    Car* CarToControl() const { return _carToControl.Get(); }
    void CarToControl(Car* car) { _carToControl = Ref<Car>(car); }
    PlayerType Player() const { return _player; }
    void Player(PlayerType player) { _player = player; }

    void OnHorizontal(float h);
    void OnJump();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unsubscribe();

    Ref<Car> _carToControl;
    PlayerType _player = PlayerType::Player1;
};

}  // namespace kelto
