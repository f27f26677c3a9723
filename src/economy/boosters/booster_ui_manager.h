#pragma once
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "economy/boosters/booster_manager.h"
#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class LocalizedLabel;
class RectTransform;
class SoundButton;
class Text;

/// One slot of the booster panel: the kind on offer, with its video button, or the kind running, with its mask
/// draining as the time runs out.
class BoosterUI : public Component {
public:
    static void Describe(Type<BoosterUI>& type);
    Boosters BoosterType() const { return _boosterType; }
    RectTransform* Mask() const;
    void Init(bool isActivated);
    void ActivateNow();
    /// The slot's background: the kind's offer dialog.
    void OnClickBG();
    /// The video button: once the video is watched, the booster is asked to start.
    void OnClick();
    void OnClick_Success();

private:
    void OnDisable() override;

    Boosters _boosterType = Boosters::None;
    Ref<SceneObject> Offering, Active, ActivateEffects, AdButton;
    Ref<RectTransform> _mask;
};

/// The booster panel of the tournament screen: it slides in from the right edge with one slot, the kind on offer
/// or the one running (with the time left as its title), and out again; a button beside it slides it in and out.
/// The screen calls `Init` two frames after it was entered, `Hide` when it is about to be left and
/// `HideCompletely` when it has been left.
class BoosterUIManager : public Component, public INBEventObserver {
public:
    static void Describe(Type<BoosterUIManager>& type);
    ~BoosterUIManager() override;

    void Init();
    void Show(Boosters booster, float delay);
    void Hide();
    void Hide(float time);
    void HideCompletely();
    void ShowHide();

    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "BoosterUIManager"; }

    bool Showing() const { return showing; }
    Boosters CurrentBooster() const { return _currentBooster; }
    BoosterUI* CurrentBoosterUI() const { return _currentBoosterUI.Get(); }

private:
    void OnDisable() override;
    Routine AnimateShow(float t, float waitBefore);
    Routine AnimateHide(float t, float wait);
    Routine UpdateTimer();
    void Listen(bool listen);
    void DestroySlot();
    void SetShowHideInteractable(bool interactable);
    void ApplyPosition();

    std::vector<Ref<BoosterUI>> BoosterUIs;
    Ref<LocalizedLabel> BoosterTitleOrTimer;
    Ref<Text> BoosterTimerText;  // the time left, shown in place of the title while a booster runs
    Ref<RectTransform> BoosterContainer;
    AnimationCurve PopinAnimation, PopOutAnimation;
    Ref<LocalizedLabel> ShowHideButtonText;
    Ref<SceneObject> BoosterAvailableEffect;
    Ref<SoundButton> BoosterShowHide;
    float startX = 0, width = 0, maxX = 0, minX = 0;
    Vec2 aPos;
    bool showing = false;
    bool init = false;
    Boosters _currentBooster = Boosters::None;
    Ref<BoosterUI> _currentBoosterUI;
    float maskMaxHeight = -1;
    bool ShownPopup = false;
    int secondsToEnd = -1;
    bool _listening = false;
    RoutineHandle _slide;
};

}  // namespace kelto
