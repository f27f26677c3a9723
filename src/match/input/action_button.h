#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class InputSettings;

/// A player's on-screen jump button: holds the player's virtual jump button while the UI button is held. Bound to
/// the button's press and release in the scenes.
class ActionButton : public Component {
public:
    static void Describe(Type<ActionButton>& type);

    enum class ActionButtonType { P1Jump, P2Jump };

    void OnActionButtonDown();
    void OnActionButtonUp();

protected:
    void OnStart() override;

private:
    const InputSettings* _inputSettings = nullptr;
    ActionButtonType _actionButtonType = ActionButtonType::P1Jump;  // any other value presses a button without a name
    std::string _buttonName;
};

}  // namespace kelto
