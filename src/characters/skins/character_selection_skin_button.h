#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Button;
class GameManager;

/// The skin button of a character screen: opens the skin dialog for player 1's chosen character, and can be used
/// only while that character is a real one the player owns.
class ChangeSkinCharacterSelectionButton : public Component {
public:
    static void Describe(Type<ChangeSkinCharacterSelectionButton>& type);
    void OnChangeSkinButtonOnClick();
    /// Whether player 1's chosen character can be dressed: not random, and owned.
    static bool CanDress(const GameManager& game);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool _isPlayer1 = true;
    Ref<Button> _button;
    Ref<GameManager> _gman;
};

/// Hides a part of the character screen while player 1's chosen character is one the player does not own yet.
class CanSelectCharacter : public Component {
public:
    static void Describe(Type<CanSelectCharacter>& type);

private:
    void OnFrame() override;

    Ref<SceneObject> objectToHide;
};

}  // namespace kelto
