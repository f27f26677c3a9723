/*
 * Darkens the menus during onboarding and keeps chosen objects visible by giving them a canvas
 * sorted one above the dim. Both layers hold a waiting list that OnFrame passes to
 * DimLayer::LiftWaiting, which lifts objects as they become active. The first layer fills its list
 * when the player's gamePhase changes. The second is filled by callers through AddToHighlight and
 * records what it lifted, so that it can show the dim only while that record has entries and lower
 * the objects later. Without a Canvas of its own, neither layer lifts anything.
 */
#include "menus/tutorial/onboarding_black_layer.h"
#include "core/game_phase.h"

#include "core/game/game_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(OnboardingBlackLayer);
KELTO_COMPONENT(OnboardingBlackLayerV2);

// A canvas the object already has is reused. With the dim at sortOrder 10 the object gets 11; the
// dim's order is read once here, so changing it later does not move objects already lifted.
void DimLayer::Lift(SceneObject& object, const Canvas& above) {
    Canvas* own = object.Get<Canvas>();
    if (!own) own = &object.Add<Canvas>();
    own->overrideSorting = true;
    own->sortOrder = above.sortOrder + 1;
}

void DimLayer::Lower(SceneObject& object) {
    // Whoever gave the object its canvas, lowering takes it away.
    if (auto* own = object.Get<Canvas>()) Component::Destroy(*own);
}

void DimLayer::LiftWaiting(std::vector<Ref<SceneObject>>& waiting, const Canvas& above,
                           std::vector<Ref<SceneObject>>* lifted) {
    // Going from the back lets an entry be erased without shifting those still to be visited: with
    // five entries, erasing index 3 moves only index 4, which is already handled. Entries whose
    // object is gone are erased without a lift, and inactive ones stay.
    for (int i = static_cast<int>(waiting.size()) - 1; i >= 0; --i) {
        SceneObject* object = waiting[i].Get();
        if (object && !object->ActiveInHierarchy()) continue;
        if (object) {
            Lift(*object, above);
            if (lifted) lifted->emplace_back(*object);
        }
        waiting.erase(waiting.begin() + i);
    }
}

void OnboardingBlackLayer::Describe(Type<OnboardingBlackLayer>& type) {
    type.Field("onboardingPhase1ActiveObjects", &OnboardingBlackLayer::onboardingPhase1ActiveObjects)
        .Field("onboardingPhase2ActiveObjects", &OnboardingBlackLayer::onboardingPhase2ActiveObjects)
        .Field("onboardingPhase3ActiveObjects", &OnboardingBlackLayer::onboardingPhase3ActiveObjects)
        .Field("onboardingPhase4ActiveObjects", &OnboardingBlackLayer::onboardingPhase4ActiveObjects)
        .Field("ignorePhase", &OnboardingBlackLayer::ignorePhase);
}

void OnboardingBlackLayer::OnCreate() {
    _blackLayer = Ref<UiImage>(Get<UiImage>());
    _myCanvas = Ref<Canvas>(Get<Canvas>());
}

void OnboardingBlackLayer::OnStart() {
    Owner().SetLocalScale({1, 1, 1});
}

void OnboardingBlackLayer::OnEnable() {
    // Forgetting the applied phase makes the next OnFrame see a difference and apply the current
    // phase again, which queues its objects anew after OnDisable emptied the list.
    if (!ignorePhase) _currentPhase = -1;
}

void OnboardingBlackLayer::OnDisable() {
    LowerAll(onboardingPhase1ActiveObjects);
    LowerAll(onboardingPhase2ActiveObjects);
    _objectsToSort.clear();
}

void OnboardingBlackLayer::LowerAll(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects)
        if (object) DimLayer::Lower(*object);
}

void OnboardingBlackLayer::OnFrame() {
    const GameManager* game = GameManager::Instance();
    // Runs ahead of LiftWaiting, so objects that are already active are lifted in the same frame
    // as the phase change.
    if (!ignorePhase && game && game->HasProfile() && game->PlayerData().gamePhase != _currentPhase)
        ApplyPhase(game->PlayerData().gamePhase);
    if (_myCanvas) DimLayer::LiftWaiting(_objectsToSort, *_myCanvas, nullptr);
}

void OnboardingBlackLayer::ApplyPhase(int phase) {
    // Objects of the previous phase that never became active are dropped here; otherwise they
    // would be lifted during the new phase.
    _objectsToSort.clear();
    _currentPhase = phase;
    auto dim = [this](bool on) {
        if (_blackLayer) _blackLayer->SetEnabled(on);
    };
    auto wait = [this](const std::vector<Ref<SceneObject>>& objects) {
        _objectsToSort.insert(_objectsToSort.end(), objects.begin(), objects.end());
    };
    switch (phase) {
        case GamePhase::NewProfile: dim(false); break;
        case GamePhase::TreeSeen:
            dim(true);
            wait(onboardingPhase1ActiveObjects);
            break;
        case GamePhase::MissionOffered:
            LowerAll(onboardingPhase1ActiveObjects);
            dim(true);
            wait(onboardingPhase2ActiveObjects);
            break;
        case GamePhase::FirstMissionWon:
            LowerAll(onboardingPhase2ActiveObjects);
            dim(true);
            wait(onboardingPhase3ActiveObjects);
            break;
        default:
            LowerAll(onboardingPhase3ActiveObjects);
            Owner().SetActive(false);
            break;
    }
}

void OnboardingBlackLayerV2::Describe(Type<OnboardingBlackLayerV2>& type) {
    type.Operation("Show", &OnboardingBlackLayerV2::Show)
        .Operation("Hide", &OnboardingBlackLayerV2::Hide)
        .Operation("HardReset", &OnboardingBlackLayerV2::HardReset)
        .Operation("ResetWaitingForHightlight", &OnboardingBlackLayerV2::ResetWaitingForHightlight);
}

void OnboardingBlackLayerV2::OnAwake() {
    _blackLayer = Ref<UiImage>(Get<UiImage>());
    _myCanvas = Ref<Canvas>(Get<Canvas>());
    Owner().SetLocalScale({1, 1, 1});
    // Nothing is lifted yet, so nothing is dimmed, from the very first frame.
    if (_blackLayer) _blackLayer->SetEnabled(false);
}

void OnboardingBlackLayerV2::OnFrame() {
    // Lifting comes before the test below, so the dim appears in the same frame as the first
    // highlighted object.
    if (_myCanvas) DimLayer::LiftWaiting(_objectsToHighlight, *_myCanvas, &_highlightedObjects);
    if (_blackLayer) _blackLayer->SetEnabled(!_highlightedObjects.empty());
}

void OnboardingBlackLayerV2::AddToHighlight(SceneObject& object) {
    _objectsToHighlight.emplace_back(object);
}

void OnboardingBlackLayerV2::ResetHighlight() {
    for (const Ref<SceneObject>& object : _highlightedObjects)
        if (object) DimLayer::Lower(*object);
    _highlightedObjects.clear();
}

// Only an object already lifted is affected; one still waiting stays queued. The loop returns
// right after the erase, because erasing invalidates the iterator.
void OnboardingBlackLayerV2::ResetHighlight(SceneObject& object) {
    for (auto it = _highlightedObjects.begin(); it != _highlightedObjects.end(); ++it) {
        if (it->Get() != &object) continue;
        DimLayer::Lower(object);
        _highlightedObjects.erase(it);
        return;
    }
}

void OnboardingBlackLayerV2::ResetHighlight(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects)
        if (object) DimLayer::Lower(*object);
}

void OnboardingBlackLayerV2::Hide() {
    ResetHighlight();
    ResetWaitingForHightlight();
    Owner().SetActive(false);
}

// Clears the same two lists as Hide but leaves the layer active, so the next OnFrame finds no
// highlights and turns the image off.
void OnboardingBlackLayerV2::HardReset() {
    ResetHighlight();
    ResetWaitingForHightlight();
}

}  // namespace kelto
