#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "menus/dialogs/dialog.h"
#include "save/records/shared_records.h"

namespace kelto {

class Button;

/// The skin screen of one character and side in the dialog queue. Closing it, however it closes, releases the
/// screen, tells the opener, writes the profile at once when the outfit changed, and tells the league screen.
class CustomizeSkinDialog : public DialogOf<CustomizeSkinDialog> {
public:
    static void Describe(Type<CustomizeSkinDialog>& type);
    void Show(CarID character, bool isPlayer1, std::function<void()> onCloseCallback);
    void DestroyDialog() override;
    CarID Character() const { return _character; }
    bool IsPlayer1() const { return _isPlayer1; }

protected:
    Routine ShowRoutine() override;

private:
    Ref<Button> _closeButton;
    std::function<void()> _onCloseCallback;
    KeltoCustomOutfit _originalOutfit;
    bool _isPlayer1 = true;
    CarID _character{};
};

/// The skin button of one side of the versus screen.
class ChangeSkinButton : public Component {
public:
    enum class Player { Blue = 0, Red = 1 };
    static void Describe(Type<ChangeSkinButton>& type);
    void OnChangeSkinButtonOnClick();
    void SetChangeSkinButtonInteractable(bool isInteractable);

private:
    void OnEnable() override;
    void OnDisable() override;
    Player _player = Player::Blue;
};

}  // namespace kelto
