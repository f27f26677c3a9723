/*
 * Drives super soccer's information and prize dialogs. A tap on the information button fetches its
 * dialog from DialogManager and queues it, while a separate content component builds one item per
 * technique entry from a prefab and fills it with localized text. The prize dialog hands the
 * caller's action to its close button, which runs it before the base class handles the click.
 */
#include "menus/modes/secret_soccer_dialogs.h"

#include "core/localization/localization_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

using SpecialTechniqueEntry = SecretSoccerSpecialTechniqueContent::SpecialTechniqueEntry;
KELTO_STRUCT(SpecialTechniqueEntry);
KELTO_COMPONENT(SecretSoccerInfoDialog);
KELTO_COMPONENT(SecretSoccerInfoButton);
KELTO_COMPONENT(SecretSoccerSpecialTechniqueContent);
KELTO_COMPONENT(SecretSoccerSpecialTechniqueItem);
KELTO_COMPONENT(SecretSoccerClaimPrizeDialogCloseButton);
KELTO_COMPONENT(SecretSoccerClaimPrizeDialog);

void SecretSoccerInfoDialog::Describe(Type<SecretSoccerInfoDialog>&) {}

void SecretSoccerInfoDialog::Show() {
    Queue();
}

void SecretSoccerInfoButton::Describe(Type<SecretSoccerInfoButton>& type) {
    type.Operation("OnClick", &SecretSoccerInfoButton::OnClick);
}

void SecretSoccerInfoButton::OnEnable() {
    auto* button = Get<Button>();
    if (!button) return;
    // Removing first leaves one listener however often the component is enabled, so a tap opens
    // one dialog.
    button->onClick.Remove(*this);
    button->onClick.Add(*this, [this] { OnClick(); });
}

void SecretSoccerInfoButton::OnDisable() {
    if (auto* button = Get<Button>()) button->onClick.Remove(*this);
}

void SecretSoccerInfoButton::OnClick() {
    // When the manager has no such dialog to give, the tap does nothing.
    if (auto* dialog = DialogManager::GetDialog<SecretSoccerInfoDialog>()) dialog->Show();
}

void SpecialTechniqueEntry::Describe(Type<SpecialTechniqueEntry>& type) {
    type.Field("_titleLocalizationKey", &SpecialTechniqueEntry::_titleLocalizationKey)
        .Field("_techniqueIcon", &SpecialTechniqueEntry::_techniqueIcon)
        .Field("_descriptionLocalizationKey", &SpecialTechniqueEntry::_descriptionLocalizationKey);
}

void SecretSoccerSpecialTechniqueContent::Describe(Type<SecretSoccerSpecialTechniqueContent>& type) {
    type.Field("_specialTechniqueItemPrefab", &SecretSoccerSpecialTechniqueContent::_specialTechniqueItemPrefab,
               Required)
        .Field("_itemHeight", &SecretSoccerSpecialTechniqueContent::_itemHeight)
        .Field("_techniqueEntries", &SecretSoccerSpecialTechniqueContent::_techniqueEntries);
}

// The height is twice an item's whatever the count, so the bands shrink as techniques are added.
void SecretSoccerSpecialTechniqueContent::OnStart() {
    auto* rect = Get<RectTransform>();
    // The list's vertical anchors meet, so its height is its size alone.
    if (rect) rect->sizeDelta.y = 2 * _itemHeight;
    const int count = static_cast<int>(_techniqueEntries.size());
    // The list has its height by now; without a prefab it stays empty but keeps its place in the
    // layout.
    if (!_specialTechniqueItemPrefab) return;
    for (int k = 0; k < count; ++k) {
        const SpecialTechniqueEntry& entry = _techniqueEntries[k];
        SceneObject& item = Assets::Instantiate(*_specialTechniqueItemPrefab, {}, &Owner());
        if (auto* fill = item.Get<SecretSoccerSpecialTechniqueItem>())
            fill->InitSpecialTechniqueItem(LocalizationManager::Text(entry._titleLocalizationKey), entry._techniqueIcon,
                                           LocalizationManager::Text(entry._descriptionLocalizationKey));
        // The item takes the list's scale, whatever scale the prefab was stored with.
        item.SetLocalScale({1, 1, 1});
        if (auto* band = item.Get<RectTransform>()) {
            // Anchors count up from the bottom, so entry 0 gets the top band. With four entries, k
            // = 0 spans 0.75 to 1 and k = 3 spans 0 to 0.25; at an item height of 220 the list is
            // 440 high and each band 110. The cast keeps the division from being done in whole
            // numbers.
            band->anchorMin = {0, 1 - static_cast<float>(k + 1) / count};
            band->anchorMax = {1, 1 - static_cast<float>(k) / count};
            // With no offset and no extra size the item fills exactly the band between its
            // anchors.
            band->anchoredPosition = {};
            band->sizeDelta = {};
        }
    }
}

void SecretSoccerSpecialTechniqueItem::Describe(Type<SecretSoccerSpecialTechniqueItem>& type) {
    type.Field("_titleLabel", &SecretSoccerSpecialTechniqueItem::_titleLabel)
        .Field("_iconImage", &SecretSoccerSpecialTechniqueItem::_iconImage)
        .Field("_descriptionLabel", &SecretSoccerSpecialTechniqueItem::_descriptionLabel);
}

// Each part is filled on its own, so a prefab without a picture or a description still shows the
// rest.
void SecretSoccerSpecialTechniqueItem::InitSpecialTechniqueItem(const std::string& titleText,
                                                                const std::string& iconImage,
                                                                const std::string& descriptionText) {
    if (_titleLabel) _titleLabel->text = titleText;
    if (_iconImage) {
        _iconImage->sprite = iconImage;
        // The band's shape changes with the number of techniques; this keeps the icon from being
        // stretched along with it.
        _iconImage->preserveAspect = true;
    }
    if (_descriptionLabel) _descriptionLabel->text = descriptionText;
}

void SecretSoccerClaimPrizeDialogCloseButton::Describe(Type<SecretSoccerClaimPrizeDialogCloseButton>&) {}

void SecretSoccerClaimPrizeDialogCloseButton::OnCloseDialogButtonOnClick() {
    // The test matters because calling an empty std::function throws. The action stays stored
    // after the click, until the next SetOnCloseCallback replaces it.
    if (OnCloseCallback) OnCloseCallback();
    CloseDialogButton::OnCloseDialogButtonOnClick();
}

void SecretSoccerClaimPrizeDialog::Describe(Type<SecretSoccerClaimPrizeDialog>& type) {
    type.Field("_closeButton", &SecretSoccerClaimPrizeDialog::_closeButton);
}

void SecretSoccerClaimPrizeDialog::Show(std::function<void()> onButtonClickCallback) {
    // The action is in place before the dialog is queued, so it is there for the first tap. An
    // empty callback also replaces an earlier one, which keeps a previous caller's action from
    // running again.
    if (_closeButton) _closeButton->SetOnCloseCallback(std::move(onButtonClickCallback));
    Queue();
}

}  // namespace kelto
