#pragma once
#include <vector>

#include "core/utilities/singleton_base.h"

namespace kelto {

class Canvas;
class UiImage;

/// What the dim layers share: lifting an object above the dim gives it a canvas of its own drawn just over the
/// layer, so that it shows and takes taps; lowering takes that canvas away again.
class DimLayer {
public:
    static void Lift(SceneObject& object, const Canvas& above);
    static void Lower(SceneObject& object);
    /// Lifts the active ones, last first; inactive ones wait for a later frame.
    static void LiftWaiting(std::vector<Ref<SceneObject>>& waiting, const Canvas& above,
                            std::vector<Ref<SceneObject>>* lifted);
};

/// A dim over the menus that follows the onboarding phase by itself: phases 1 to 3 each lift their own objects,
/// phase 0 shows no dim, and any later phase switches the layer off.
class OnboardingBlackLayer : public Component {
public:
    static void Describe(Type<OnboardingBlackLayer>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ApplyPhase(int phase);
    static void LowerAll(const std::vector<Ref<SceneObject>>& objects);

    std::vector<Ref<SceneObject>> onboardingPhase1ActiveObjects, onboardingPhase2ActiveObjects,
        onboardingPhase3ActiveObjects, onboardingPhase4ActiveObjects;
    Ref<UiImage> _blackLayer;
    Ref<Canvas> _myCanvas;
    int _currentPhase = -1;
    std::vector<Ref<SceneObject>> _objectsToSort;
    bool ignorePhase = false;
};

/// A dim over the menus driven by the screens: it shows while anything is lifted above it.
class OnboardingBlackLayerV2 : public SingletonBase<OnboardingBlackLayerV2> {
public:
    static void Describe(Type<OnboardingBlackLayerV2>& type);

    /// Lifted in a later frame, once it is active.
    void AddToHighlight(SceneObject& object);
    void ResetHighlight();
    void ResetHighlight(SceneObject& object);
    void ResetHighlight(const std::vector<Ref<SceneObject>>& objects);
    void ResetWaitingForHightlight() { _objectsToHighlight.clear(); }
    void Show() { Owner().SetActive(true); }
    void Hide();
    void HardReset();
    int Highlighted() const { return static_cast<int>(_highlightedObjects.size()); }

private:
    void OnAwake() override;
    void OnFrame() override;

    Ref<UiImage> _blackLayer;
    Ref<Canvas> _myCanvas;
    std::vector<Ref<SceneObject>> _objectsToHighlight;
    std::vector<Ref<SceneObject>> _highlightedObjects;
};

}  // namespace kelto
