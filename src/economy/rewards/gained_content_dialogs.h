#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_buttons.h"

namespace kelto {

class AnimationScriptable;
class Button;
class RawImage;
class Text;
class UiImage;

/// The sprite of the first threshold at least `amount`, in list order; the last one past them all. None when a
/// list is empty or the two differ in length.
const std::string* SpriteForAmount(const std::vector<std::string>& sprites, const std::vector<int>& thresholds,
                                   int amount);

/// The entrance of a dialog whose parts come in one by one: what the elements reveal hides, the dialog's own
/// in-animation plays on its element, and then its animated elements come in, `stagger` seconds apart. The button
/// unlocks once the last has arrived, and at once when there is none, so that the dialog never traps the player.
Routine AnimatedEntrance(Dialog& dialog, const AnimationScriptable* inAnimation, Ref<SceneObject> element,
                         std::vector<Ref<SceneObject>> hidden, Ref<Button> button, float stagger,
                         bool includeInactive);

/// A dialog's own button: it does what the back key does on the dialog it stands in.
class DialogBackButton : public CloseDialogButton {
public:
    using DescribedBase = CloseDialogButton;
    static void Describe(Type<DialogBackButton>& type);
    void OnCloseDialogButtonOnClick() override;
};

/// Coins gained: the amount and a picture by its size. The close button runs the caller's action and closes.
class CoinsPurchasedDialog : public DialogOf<CoinsPurchasedDialog> {
public:
    using ClickCloseDelegate = std::function<void()>;
    static void Describe(Type<CoinsPurchasedDialog>& type);
    void Show(int coinAmount);
    void Show(int coinAmount, ClickCloseDelegate doAfterClick);
    const std::string* GetSpriteForCoins(int coinAmount) const;
    void OnClickedClose();
    void CloseDialogWithBackButton() override;

protected:
    Routine ShowRoutine() override;

private:
    Ref<Text> coinText;
    Ref<UiImage> coinImage;
    std::vector<std::string> coinAmountSprites;
    std::vector<int> spriteCoinAmount;
    Ref<Button> _closeButton;
    ClickCloseDelegate OnClickClose;
};

/// A new arena: its name and its picture.
class LevelPurchasedDialog : public DialogOf<LevelPurchasedDialog> {
public:
    static void Describe(Type<LevelPurchasedDialog>& type);
    void Show(int levelId);

protected:
    Routine ShowRoutine() override;

private:
    Ref<Text> LevelName;
    Ref<UiImage> LevelThumbnail;
    Ref<Button> _closeButton;
};

/// A new character: its name, its portrait and its car.
class CharacterPurchasedDialog : public DialogOf<CharacterPurchasedDialog> {
public:
    static void Describe(Type<CharacterPurchasedDialog>& type);

    struct PotraitEntry {
        static void Describe(Type<PotraitEntry>& type);
        int CharcterID = 0;
        std::string Potrait, Thumb;  // sprites
    };

    void Show(int carId);

protected:
    Routine ShowRoutine() override;

private:
    Ref<Text> CharacterName;
    Ref<UiImage> _characterPortrait;
    Ref<SceneObject> CarThumbnail;
    Ref<Button> _button;
    std::vector<PotraitEntry> _potraits;
};

/// One skin group gained: the character dressed in the set, the other two groups greyed. Each dialog films its own
/// preview, 10000 units apart from the others and from every scene's content.
class SkinGainedDialog : public DialogOf<SkinGainedDialog> {
public:
    static void Describe(Type<SkinGainedDialog>& type);

    /// The character id in decimal, the skin set and the group's name (Helmet, Car or Effects).
    void Show(const std::array<std::string, 3>& arr);
    void Show(const std::string& skin, int character);
    /// Skin dialogs alive, and the number of the newest preview slot.
    static int ItemCount() { return itemCount; }
    static int ActiveItemCount() { return activeItemCount; }
    SceneObject* PreviewSlot() const { return _previewGO.Get(); }

protected:
    Routine ShowRoutine() override;

private:
    void OnDestroy() override;
    void BuildPreview(int character, const std::string& skinSet, std::vector<int> dimmed, bool titled);

    static int itemCount;
    static int activeItemCount;
    Ref<RawImage> _previewImage;
    Ref<Text> _title;
    Ref<Button> _closeButton;
    Ref<SceneObject> _previewGO, _skinGO;
    bool _counted = false;
};

}  // namespace kelto
