#pragma once
#include <string>

#include "engine/scene/component.h"
#include "match/input/player_type.h"

namespace kelto {

template <class T>
class Type;
class UiImage;

/// The picture of a left or right on-screen control: the pressed sprite while the player's horizontal axis, as the
/// input manager tells it each frame, points its way by more than a tenth, else the released sprite.
class ControlButtonImage : public Component {
public:
    static void Describe(Type<ControlButtonImage>& type);

    enum class ControlDirection { Left, Right };

    /// Shows the sprite for one frame's axis value (-1 to 1, negative to the left).
    void OnHorizontal(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ControlDirection _controlDirection = ControlDirection::Left;
    PlayerType _player = PlayerType::Player1;
    std::string _upSprite, _downSprite;  // "<group>/<name>"
    Ref<UiImage> _image;                 // unset: the image on this object
};

/// The picture of a player's on-screen jump button: the pressed sprite from the jump's press until its release.
class JumpButtonImage : public Component {
public:
    static void Describe(Type<JumpButtonImage>& type);

    void OnJumpDown();
    void OnJumpUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PlayerType _player = PlayerType::Player1;
    std::string _upSprite, _downSprite;
    Ref<UiImage> _image;
};

}  // namespace kelto
