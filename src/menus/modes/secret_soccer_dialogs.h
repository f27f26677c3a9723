#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_buttons.h"

namespace kelto {

class Template;
class Text;
class UiImage;

/// Explains super soccer's special techniques, one band each.
class SecretSoccerInfoDialog : public DialogOf<SecretSoccerInfoDialog> {
public:
    static void Describe(Type<SecretSoccerInfoDialog>& type);
    void Show();
};

/// Opens a fresh information dialog when tapped.
class SecretSoccerInfoButton : public Component {
public:
    static void Describe(Type<SecretSoccerInfoButton>& type);
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The list of techniques: it takes twice an item's height, and the items share it in equal bands from the top.
class SecretSoccerSpecialTechniqueContent : public Component {
public:
    struct SpecialTechniqueEntry {
        static void Describe(Type<SpecialTechniqueEntry>& type);
        std::string _titleLocalizationKey;
        std::string _techniqueIcon;
        std::string _descriptionLocalizationKey;
    };
    static void Describe(Type<SecretSoccerSpecialTechniqueContent>& type);
    float ItemHeight() const { return _itemHeight; }

private:
    void OnStart() override;

    const Template* _specialTechniqueItemPrefab = nullptr;
    float _itemHeight = 220;  // units
    std::vector<SpecialTechniqueEntry> _techniqueEntries;
};

/// One technique: its title, its picture and what it does.
class SecretSoccerSpecialTechniqueItem : public Component {
public:
    static void Describe(Type<SecretSoccerSpecialTechniqueItem>& type);
    void InitSpecialTechniqueItem(const std::string& titleText, const std::string& iconImage,
                                  const std::string& descriptionText);

private:
    Ref<Text> _titleLabel, _descriptionLabel;
    Ref<UiImage> _iconImage;
};

/// Closes the claim-prize dialog after running the caller's action.
class SecretSoccerClaimPrizeDialogCloseButton : public CloseDialogButton {
public:
    using DescribedBase = CloseDialogButton;
    static void Describe(Type<SecretSoccerClaimPrizeDialogCloseButton>& type);
    void OnCloseDialogButtonOnClick() override;
    void SetOnCloseCallback(std::function<void()> callback) { OnCloseCallback = std::move(callback); }

private:
    std::function<void()> OnCloseCallback;
};

/// Announces a prize; the caller hears when the player closes it.
class SecretSoccerClaimPrizeDialog : public DialogOf<SecretSoccerClaimPrizeDialog> {
public:
    static void Describe(Type<SecretSoccerClaimPrizeDialog>& type);
    void Show(std::function<void()> onButtonClickCallback);

private:
    Ref<SecretSoccerClaimPrizeDialogCloseButton> _closeButton;
};

}  // namespace kelto
