#include "economy/rewards/gained_content_dialogs.h"

#include <memory>

#include "core/game/game_manager.h"
#include "core/game/thumbnail_request.h"
#include "core/localization/localization_manager.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/render/components/camera.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "save/records/shared_records.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/elements/animated_element.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

KELTO_COMPONENT(CoinsPurchasedDialog);
KELTO_COMPONENT(LevelPurchasedDialog);
KELTO_COMPONENT(CharacterPurchasedDialog);
KELTO_COMPONENT(SkinGainedDialog);
KELTO_COMPONENT(DialogBackButton);
using PotraitEntry = CharacterPurchasedDialog::PotraitEntry;
KELTO_STRUCT(PotraitEntry);

int SkinGainedDialog::itemCount = 0;
int SkinGainedDialog::activeItemCount = 0;

namespace {

constexpr float SlotSpacing = 10000;                    // units between two skin previews
constexpr int PreviewWidth = 256, PreviewHeight = 160;  // pixels of a preview's picture

}  // namespace

Routine AnimatedEntrance(Dialog& dialog, const AnimationScriptable* inAnimation, Ref<SceneObject> element,
                         std::vector<Ref<SceneObject>> hidden, Ref<Button> button, float stagger,
                         bool includeInactive) {
    if (!dialog.Owner().ActiveInHierarchy()) dialog.Owner().SetActive(true);
    for (const Ref<SceneObject>& part : hidden)
        if (part) part->SetActive(false);
    if (button) button->interactable = false;
    std::vector<AnimatedElement*> found = dialog.Owner().GetAllInChildren<AnimatedElement>(includeInactive);
    std::vector<Ref<AnimatedElement>> elements(found.begin(), found.end());
    for (const Ref<AnimatedElement>& item : elements) item->Owner().SetActive(false);
    if (inAnimation) {
        Routine tween = inAnimation->AnimationRoutine(element, 0, {});
        co_await tween;
    }
    auto unlock = [hidden, button] {
        for (const Ref<SceneObject>& part : hidden)
            if (part) part->SetActive(true);
        if (button) button->interactable = true;
    };
    auto arrived = std::make_shared<size_t>(0);
    const size_t expected = elements.size();
    if (expected == 0) unlock();
    for (size_t i = 0; i < elements.size(); ++i) {
        const Ref<AnimatedElement>& item = elements[i];
        if (!item) continue;
        item->Owner().SetActive(true);
        TweenCallbacks callbacks;
        auto done = [arrived, expected, unlock] {
            if (++*arrived == expected) unlock();
        };
        callbacks.onComplete = done;
        if (std::optional<Routine> in = item->GetInAnimation(stagger * static_cast<float>(i), callbacks)) {
            item->Start(std::move(*in));
        } else {
            done();
        }
    }
}

const std::string* SpriteForAmount(const std::vector<std::string>& sprites, const std::vector<int>& thresholds,
                                   int amount) {
    if (sprites.empty() || sprites.size() != thresholds.size()) return nullptr;
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] >= amount) return &sprites[i];
    return &sprites.back();
}

void DialogBackButton::Describe(Type<DialogBackButton>&) {}

void DialogBackButton::OnCloseDialogButtonOnClick() {
    if (auto* dialog = Owner().GetInParent<Dialog>()) dialog->CloseDialogWithBackButton();
}

// Coins.

void CoinsPurchasedDialog::Describe(Type<CoinsPurchasedDialog>& type) {
    type.Field("coinText", &CoinsPurchasedDialog::coinText)
        .Field("coinImage", &CoinsPurchasedDialog::coinImage)
        .Field("coinAmountSprites", &CoinsPurchasedDialog::coinAmountSprites)
        .Field("spriteCoinAmount", &CoinsPurchasedDialog::spriteCoinAmount)
        .Field("_closeButton", &CoinsPurchasedDialog::_closeButton)
        .Operation("OnClickedClose", &CoinsPurchasedDialog::OnClickedClose);
}

void CoinsPurchasedDialog::Show(int coinAmount, ClickCloseDelegate doAfterClick) {
    OnClickClose = std::move(doAfterClick);
    Show(coinAmount);
}

void CoinsPurchasedDialog::Show(int coinAmount) {
    if (IsDebugBuild()) Log::Info("---- " + std::to_string(coinAmount));
    if (coinText) coinText->SetText("+" + std::to_string(coinAmount));
    if (const std::string* sprite = GetSpriteForCoins(coinAmount); sprite && coinImage) coinImage->sprite = *sprite;
    Queue();
}

const std::string* CoinsPurchasedDialog::GetSpriteForCoins(int coinAmount) const {
    return SpriteForAmount(coinAmountSprites, spriteCoinAmount, coinAmount);
}

void CoinsPurchasedDialog::OnClickedClose() {
    // The caller's action first; then the dialog goes, or it would stay for good.
    if (ClickCloseDelegate action = std::move(OnClickClose)) action();
    if (DialogManager* dialogs = DialogManager::Instance(); dialogs && dialogs->ActiveDialog() == this)
        dialogs->CloseDialog();
}

void CoinsPurchasedDialog::CloseDialogWithBackButton() {
    OnClickedClose();
}

Routine CoinsPurchasedDialog::ShowRoutine() {
    co_await AnimatedEntrance(*this, _inAnimation, Element(), {}, _closeButton, 0.15f, false);
    co_await NextFrame();
}

// Arenas.

void LevelPurchasedDialog::Describe(Type<LevelPurchasedDialog>& type) {
    type.Field("LevelName", &LevelPurchasedDialog::LevelName)
        .Field("LevelThumbnail", &LevelPurchasedDialog::LevelThumbnail)
        .Field("_closeButton", &LevelPurchasedDialog::_closeButton);
}

void LevelPurchasedDialog::Show(int levelId) {
    const GameManager* game = GameManager::Instance();
    const CatalogueArena* arena = game ? game->GetLevel(levelId) : nullptr;
    if (LevelName) LevelName->SetText(arena ? LocalizationManager::Text(arena->NameKey()) : std::string());
    if (LevelThumbnail) LevelThumbnail->sprite = "levels/level" + std::to_string(levelId);
    Queue();
}

Routine LevelPurchasedDialog::ShowRoutine() {
    std::vector<Ref<SceneObject>> hidden;
    if (LevelName) hidden.emplace_back(&LevelName->Owner());
    if (LevelThumbnail) hidden.emplace_back(&LevelThumbnail->Owner());
    if (_closeButton) hidden.emplace_back(&_closeButton->Owner());
    co_await AnimatedEntrance(*this, _inAnimation, Element(), hidden, _closeButton, 0.15f, true);
}

// Characters.

void CharacterPurchasedDialog::PotraitEntry::Describe(Type<PotraitEntry>& type) {
    type.Field("CharcterID", &PotraitEntry::CharcterID)
        .Field("Potrait", &PotraitEntry::Potrait)
        .Field("Thumb", &PotraitEntry::Thumb);
}

void CharacterPurchasedDialog::Describe(Type<CharacterPurchasedDialog>& type) {
    type.Field("CharacterName", &CharacterPurchasedDialog::CharacterName)
        .Field("_characterPortrait", &CharacterPurchasedDialog::_characterPortrait)
        .Field("CarThumbnail", &CharacterPurchasedDialog::CarThumbnail)
        .Field("_button", &CharacterPurchasedDialog::_button)
        .Field("_potraits", &CharacterPurchasedDialog::_potraits);
}

void CharacterPurchasedDialog::Show(int carId) {
    for (const PotraitEntry& entry : _potraits) {
        if (entry.CharcterID != carId) continue;
        if (_characterPortrait && !entry.Potrait.empty()) _characterPortrait->sprite = entry.Potrait;
        if (CarThumbnail && !entry.Thumb.empty())
            if (auto* image = CarThumbnail->Get<UiImage>()) image->sprite = entry.Thumb;
        break;
    }
    const GameManager* game = GameManager::Instance();
    const CatalogueCar* car = game ? game->GetCar(carId) : nullptr;
    if (CharacterName) CharacterName->SetText(car ? LocalizationManager::Text(car->LocalizationKey()) : std::string());
    Queue();
}

Routine CharacterPurchasedDialog::ShowRoutine() {
    std::vector<Ref<SceneObject>> hidden{CarThumbnail};
    if (CharacterName) hidden.emplace_back(&CharacterName->Owner());
    if (_characterPortrait) hidden.emplace_back(&_characterPortrait->Owner());
    if (_button) hidden.emplace_back(&_button->Owner());
    co_await AnimatedEntrance(*this, _inAnimation, Element(), hidden, _button, 0.15f, true);
    co_await NextFrame();
}

// Skins.

void SkinGainedDialog::Describe(Type<SkinGainedDialog>& type) {
    type.Field("_previewImage", &SkinGainedDialog::_previewImage)
        .Field("_title", &SkinGainedDialog::_title)
        .Field("_closeButton", &SkinGainedDialog::_closeButton);
}

void SkinGainedDialog::Show(const std::array<std::string, 3>& arr) {
    const std::optional<SkinGroups> gained = EnumFromName<SkinGroups>(arr[2]);
    int character = 0;
    try {
        character = std::stoi(arr[0]);
    } catch (const std::exception&) {
        Log::Fault("A skin notice names no character: " + arr[0]);
    }
    std::vector<int> dimmed;
    for (SkinGroups group : {SkinGroups::Helmet, SkinGroups::Car, SkinGroups::Effects}) {
        if (gained && group == *gained) {
            const char* key = group == SkinGroups::Helmet ? "helmet_skin_unlocked"
                              : group == SkinGroups::Car  ? "car_skin_unlocked"
                                                          : "wheel_skin_unlocked";
            if (_title) _title->SetText(LocalizationManager::Text(key));
        } else {
            dimmed.push_back(static_cast<int>(group));
        }
    }
    Queue();
    BuildPreview(character, arr[1], std::move(dimmed), true);
}

void SkinGainedDialog::Show(const std::string& skin, int character) {
    Queue();
    BuildPreview(character, skin, {}, false);
}

void SkinGainedDialog::BuildPreview(int character, const std::string& skinSet, std::vector<int> dimmed, bool) {
    if (!_counted) {
        _counted = true;
        ++itemCount;
    }
    ++activeItemCount;
    const float x = static_cast<float>(activeItemCount) * -SlotSpacing;

    SceneObject& slot = SceneObject::Create("Preview Slot");
    slot.KeepAcrossScenes();
    slot.SetPosition({x, 0, 0});
    _previewGO = Ref<SceneObject>(slot);

    // Its own camera films the slot into a picture of its own.
    SceneObject& cameraObject = SceneObject::Create("Preview Camera", &slot);
    cameraObject.SetPosition({x, 0, -10});
    Camera& camera = cameraObject.Add<Camera>();
    camera.orthographicSize = 22;
    camera.depth = -5;
    camera.backgroundColor = Color{0, 0, 0, 0};
    const std::string picture = "views/skin_preview_" + std::to_string(activeItemCount);
    camera.targetTexture = {PreviewWidth, PreviewHeight, picture, 4};

    if (GameManager* game = GameManager::Instance()) {
        ThumbnailRequest request;
        request.id = character;
        request.blue = true;
        std::vector<SkinGroups> groups;
        for (int group : dimmed) groups.push_back(static_cast<SkinGroups>(group));
        request.giveTheseUpgrades = groups;
        request.darken = true;
        request.skinID = skinSet;
        request.sortingLayerName = "UI";
        request.sortingOrder = 5;
        if (SceneObject* model = game->GetThumbnail(request)) {
            model->SetPosition({x, 0, 0});
            model->SetParent(&slot, true);
            model->SetPosition(model->Position() + Vec3{0, -10, 0});
            _skinGO = Ref<SceneObject>(model);
        }
    }
    if (_previewImage) _previewImage->texture = picture;
}

Routine SkinGainedDialog::ShowRoutine() {
    std::vector<Ref<SceneObject>> hidden;
    if (_previewImage) hidden.emplace_back(&_previewImage->Owner());
    if (_closeButton) hidden.emplace_back(&_closeButton->Owner());
    co_await AnimatedEntrance(*this, _inAnimation, Element(), hidden, _closeButton, 0.05f, true);
}

void SkinGainedDialog::OnDestroy() {
    if (_previewGO) SceneObject::Destroy(*_previewGO);
    if (!_counted) return;
    _counted = false;
    if (--itemCount <= 0) {
        itemCount = 0;
        activeItemCount = 0;
    }
}

}  // namespace kelto
