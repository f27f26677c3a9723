#pragma once
#include <string>

#include "engine/scene/component.h"
#include "match/input/player_type.h"

namespace kelto {

template <class T>
class Type;
class InputSettings;

/// The left and right buttons of a player's on-screen controls: they drive the player's horizontal axis, the later
/// press winning while both are held. Bound to the buttons' press and release in the scenes.
class ControlButtonsController : public Component {
public:
    static void Describe(Type<ControlButtonsController>& type);

    void OnLeftControlButtonDown();
    void OnLeftControlButtonUp();
    void OnRightControlButtonDown();
    void OnRightControlButtonUp();

protected:
    void OnEnable() override;

private:
    void SetAxis(float value) const;

    const InputSettings* _inputSettings = nullptr;
    PlayerType _player = PlayerType::Player1;
    std::string _axisName;
    bool _isLeftDown = false, _isRightDown = false;
};

}  // namespace kelto
