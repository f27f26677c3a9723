#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "menus/versus/skin_customizer.h"
#include "save/records/shared_records.h"
#include "ui/dialogs/dialog.h"

namespace kelto {

class Button;

/// The skin screen of one character and side in the dialog queue. Closing it, however it closes, releases the
/// screen, tells the opener, writes the profile at once when the outfit changed, and tells the league screen.
class OutfitDialog : public Dialog {
public:
    using DescribedBase = Dialog;
    static void Describe(Type<OutfitDialog>& type);
    void DestroyDialog() override;
    CarID Character() const { return _character; }
    bool IsPlayer1() const { return _isPlayer1; }

protected:
    /// Builds the screen for the character and side while the dialog is still hidden, then queues it.
    void Open(CarID character, bool isPlayer1, std::function<void()> onCloseCallback);
    Routine ShowRoutine() override;

private:
    Ref<Button> _closeButton;
    std::function<void()> _onCloseCallback;
    KeltoCustomOutfit _originalOutfit;
    bool _isPlayer1 = true;
    CarID _character{};
};

/// The skin dialog of either side, as the pickers and the skin buttons open it.
class CustomizeSkinDialog : public OutfitDialog, public SkinCustomizer {
public:
    using DescribedBase = OutfitDialog;
    static void Describe(Type<CustomizeSkinDialog>&) {}
    void Show(CarID character, bool isPlayer1, std::function<void()> onCloseCallback) override {
        Open(character, isPlayer1, std::move(onCloseCallback));
    }
};

/// The skin dialog of player 2, for callers that know only the character.
class CustomizeSkinP2Dialog : public OutfitDialog {
public:
    using DescribedBase = OutfitDialog;
    static void Describe(Type<CustomizeSkinP2Dialog>&) {}
    void Show(CarID character) { Open(character, false, {}); }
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
