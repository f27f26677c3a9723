/*
 * Shows the running or offered booster in a panel that slides in and out, with a countdown. `Init`
 * measures the panel, asks `BoosterManager` for the kind to show and starts the timer loop. `Show`
 * copies the matching template slot into the container and starts `AnimateShow`; `AnimateHide`
 * slides the panel away and destroys the copy. Events from `BoosterManager` later change, replace
 * or hide the slot. The slides share `aPos` and `showing`, and rely on the positions measured by
 * `Init`, which therefore has to run first.
 */
#include "economy/boosters/booster_ui_manager.h"

#include "core/events/nb_kelto_event_manager.h"
#include "core/localization/localized_label.h"
#include "core/utilities/nb_extensions.h"
#include "engine/animation/animation_codecs.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ads/ostwin_adapter.h"
#include "ui/buttons/sound_button.h"

namespace kelto {

KELTO_COMPONENT(BoosterUI);
KELTO_COMPONENT(BoosterUIManager);

namespace {

// Lets a slot leave out any of its optional parts: an empty reference is skipped.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void BoosterUI::Describe(Type<BoosterUI>& type) {
    type.Field("_boosterType", &BoosterUI::_boosterType)
        .Field("Offering", &BoosterUI::Offering)
        .Field("Active", &BoosterUI::Active)
        .Field("ActivateEffects", &BoosterUI::ActivateEffects)
        .Field("AdButton", &BoosterUI::AdButton)
        .Field("_mask", &BoosterUI::_mask)
        .Operation("OnClickBG", &BoosterUI::OnClickBG)
        .Operation("OnClick", &BoosterUI::OnClick);
}

RectTransform* BoosterUI::Mask() const {
    return _mask.Get();
}

// Sets the look of a fresh slot. The effects stay off even for a running booster, as they belong
// to the moment of activation in `ActivateNow`.
void BoosterUI::Init(bool isActivated) {
    SetActive(Active, isActivated);
    SetActive(Offering, !isActivated);
    SetActive(AdButton, !isActivated);
    SetActive(ActivateEffects, false);
}

void BoosterUI::ActivateNow() {
    SetActive(Active, true);
    SetActive(Offering, false);
    SetActive(ActivateEffects, true);
    SetActive(AdButton, false);
}

// Otherwise the activation effects would still be switched on when the slot is next enabled.
void BoosterUI::OnDisable() {
    SetActive(ActivateEffects, false);
}

void BoosterUI::OnClickBG() {
    // A click opens the offer directly, whatever `ShouldShowBoosterPopup` would say about offers
    // that pop up by themselves.
    if (BoosterManager* manager = BoosterManager::Instance()) manager->ShowBoosterPopup(_boosterType);
}

void BoosterUI::OnClick() {
    // The slot may be gone by the time the host reports the video.
    Ref<BoosterUI> self(this);
    OstwinAdapter::ShowRewardVideoAd([self] {
        if (self) self->OnClick_Success();
    });
}

// Only asks for the booster. `BoosterManager` still checks the cool-down and shows its own video
// before anything starts.
void BoosterUI::OnClick_Success() {
    NBKeltoEventManager::AddKeltoEvent(NBKeltoAdEvents::BoosterTryToActivate, _boosterType);
}

void BoosterUIManager::Describe(Type<BoosterUIManager>& type) {
    type.Field("BoosterUIs", &BoosterUIManager::BoosterUIs)
        .Field("BoosterTitleOrTimer", &BoosterUIManager::BoosterTitleOrTimer)
        .Field("BoosterTimerText", &BoosterUIManager::BoosterTimerText)
        .Field("BoosterContainer", &BoosterUIManager::BoosterContainer, Required)
        .Field("PopinAnimation", &BoosterUIManager::PopinAnimation)
        .Field("PopOutAnimation", &BoosterUIManager::PopOutAnimation)
        .Field("ShowHideButtonText", &BoosterUIManager::ShowHideButtonText)
        .Field("BoosterAvailableEffect", &BoosterUIManager::BoosterAvailableEffect)
        .Field("BoosterShowHide", &BoosterUIManager::BoosterShowHide)
        .Operation("ShowHide", &BoosterUIManager::ShowHide);
}

BoosterUIManager::~BoosterUIManager() {
    Listen(false);
}

// The guard makes repeated calls harmless: a second `Init` adds no duplicate observers, and the
// destructor may follow `OnDisable`. After a disable, `Init` is what starts listening again.
void BoosterUIManager::Listen(bool listen) {
    if (listen == _listening) return;
    _listening = listen;
    for (NBKeltoAdEvents event :
         {NBKeltoAdEvents::BoosterActivated, NBKeltoAdEvents::BoosterEnded, NBKeltoAdEvents::BoosterAvailable}) {
        if (listen) NBKeltoEventManager::AddObserver(*this, event);
        else NBKeltoEventManager::RemoveObserver(*this, event);
    }
}

void BoosterUIManager::OnDisable() {
    Listen(false);
}

void BoosterUIManager::SetShowHideInteractable(bool interactable) {
    if (BoosterShowHide) BoosterShowHide->interactable = interactable;
}

void BoosterUIManager::ApplyPosition() {
    if (BoosterContainer) BoosterContainer->anchoredPosition = aPos;
}

void BoosterUIManager::DestroySlot() {
    if (_currentBoosterUI) SceneObject::Destroy(_currentBoosterUI->Owner());
    _currentBoosterUI = nullptr;
}

void BoosterUIManager::Init() {
    SetActive(BoosterAvailableEffect, false);
    // Measured on the first call alone. Later the panel may stand at its hidden place, and
    // measuring again would take that for the shown one.
    if (!init && BoosterContainer) {
        startX = BoosterContainer->anchoredPosition.x;
        width = BoosterContainer->GetRect().Width();
        ShownPopup = false;
        maxX = startX;
        // With `startX` 100 and `width` 300 the panel shows at `maxX` = 100 and hides at `minX` =
        // 700, so despite the names `minX` is the larger.
        minX = startX + 2 * width;
    }
    SetShowHideInteractable(true);
    init = true;
    if (BoosterContainer) {
        aPos = {startX + 2 * width, BoosterContainer->anchoredPosition.y};
        ApplyPosition();
        BoosterContainer->Owner().SetActive(true);
    }
    BoosterManager* manager = BoosterManager::Instance();
    _currentBooster = manager ? manager->GetActiveBooster() : Boosters::None;
    if (_currentBooster != Boosters::None) {
        // A running booster is only shown briefly: the slide-in starts after 1 second and takes
        // 0.5, and the slide-out starts at 3 seconds, when `showing` is already true.
        Show(_currentBooster, 1);
        Hide(3);
    } else {
        _currentBooster = manager ? manager->GetNextPossibleBooster() : Boosters::None;
        if (_currentBooster != Boosters::None) SetActive(BoosterAvailableEffect, true);
        else SetShowHideInteractable(false);
        // With None this switches the container off, so no empty panel is left on the screen.
        Show(_currentBooster, 1);
    }
    Start(UpdateTimer());
    Listen(true);
}

void BoosterUIManager::Show(Boosters booster, float delay) {
    if (!BoosterContainer) return;
    if (booster == Boosters::None) {
        BoosterContainer->Owner().SetActive(false);
        return;
    }
    // The kind shown is the one the panel stands for, so a running booster never keeps its offer's look.
    _currentBooster = booster;
    BoosterContainer->Owner().SetActive(true);
    DestroySlot();
    BoosterManager* manager = BoosterManager::Instance();
    for (const Ref<BoosterUI>& slot : BoosterUIs) {
        if (!slot || slot->BoosterType() != booster) continue;
        SceneObject& copy = World::Instantiate(slot->Owner(), &BoosterContainer->Owner());
        // The copy keeps the template's place, size and scale.
        copy.SetActive(true);
        _currentBoosterUI = copy.Get<BoosterUI>();
        if (_currentBoosterUI) _currentBoosterUI->Init(manager && manager->SecondsToActiveBoosterEnd() > 0);
        // Marks the height as unknown, so that `UpdateTimer` measures the mask of the new copy.
        maskMaxHeight = -1;
    }
    // Two slides at once would both write `aPos`. If the panel is already shown, the new slide
    // ends at its `showing` check and just the slot has changed.
    Component::Stop(_slide);
    _slide = Start(AnimateShow(0.5f, delay));
}

void BoosterUIManager::Hide() {
    if (!Owner().ActiveInHierarchy()) return;
    Component::Stop(_slide);
    _slide = Start(AnimateHide(0.25f, 0));
}

// Runs beside the current slide instead of replacing it, so the slide-in begun just before in
// `Init` can finish. It isn't kept in `_slide`, so stopping that does not reach it; after its wait
// the `showing` check ends it if the panel is already away.
void BoosterUIManager::Hide(float time) {
    if (!Owner().ActiveInHierarchy()) return;
    Start(AnimateHide(0.5f, time));
}

void BoosterUIManager::HideCompletely() {
    if (BoosterContainer) BoosterContainer->Owner().SetActive(false);
    Component::Stop(_slide);
    DestroySlot();
    _currentBooster = Boosters::None;
    // A slide cut short here would leave the panel thought shown, and off the screen, at the next visit.
    showing = false;
}

// A running booster takes precedence over an offer; with neither, the click does nothing.
void BoosterUIManager::ShowHide() {
    if (showing) {
        Hide();
        return;
    }
    BoosterManager* manager = BoosterManager::Instance();
    if (!manager) return;
    const Boosters running = manager->GetActiveBooster();
    if (running != Boosters::None) {
        Show(running, 0);
        return;
    }
    const Boosters next = manager->GetNextPossibleBooster();
    if (next != Boosters::None) Show(next, 0);
}

Routine BoosterUIManager::AnimateShow(float t, float waitBefore) {
    if (waitBefore > 0) co_await Seconds(waitBefore);
    if (showing) co_return;
    if (ShowHideButtonText) ShowHideButtonText->SetKey("hide_booster");
    float elapsed = 0;
    while (elapsed < t) {
        // With `minX` 700 and `width` 300, halfway gives 700 - 600 * 0.5 = 400. A custom curve has
        // to rise from 0 to 1 to cover the same path.
        const float x = minX - 2 * width * (PopinAnimation.Empty() ? elapsed / t : PopinAnimation.Evaluate(elapsed / t));
        elapsed += Time::Delta();
        aPos.x = x;
        ApplyPosition();
        co_await NextFrame();
    }
    // The last step of the loop falls short of the full time, so the end position is set exactly.
    aPos.x = maxX;
    ApplyPosition();
    showing = true;
    BoosterManager* manager = BoosterManager::Instance();
    // The offer pops up by itself once. `ShownPopup` takes the result, so an attempt refused
    // during a scene transition is repeated after the next slide-in.
    if (manager && manager->ShouldShowBoosterPopup(_currentBooster) && !ShownPopup)
        ShownPopup = manager->ShowBoosterPopup(_currentBooster);
}

Routine BoosterUIManager::AnimateHide(float t, float wait) {
    if (wait > 0) co_await Seconds(wait);
    if (!showing) co_return;
    if (ShowHideButtonText) ShowHideButtonText->SetKey("show_booster");
    float elapsed = 0;
    while (elapsed < t) {
        // The curve gets forward progress here too, so it has to fall from 1 to 0 by itself, while
        // the plain slide counts down: a quarter of the way gives 700 - 600 * 0.75 = 250.
        const float x =
            minX - 2 * width * (PopOutAnimation.Empty() ? 1 - elapsed / t : PopOutAnimation.Evaluate(elapsed / t));
        elapsed += Time::Delta();
        aPos.x = x;
        ApplyPosition();
        co_await NextFrame();
    }
    aPos.x = minX;
    ApplyPosition();
    showing = false;
    // Clearing the slot and the kind lets the next `BoosterAvailable` see a difference and build a
    // new slot, even for the same kind.
    DestroySlot();
    _currentBooster = Boosters::None;
}

void BoosterUIManager::EventHappened(const NBEvent& se) {
    const Boosters* kind = std::any_cast<Boosters>(&se.EventObject);
    // A payload that isn't a booster kind counts as None.
    const Boosters payload = kind ? *kind : Boosters::None;
    if (se.EventName == EnumName(NBKeltoAdEvents::BoosterActivated)) {
        // A slot standing for another kind keeps its look, since the activation isn't its own.
        if (payload == _currentBooster && _currentBoosterUI) _currentBoosterUI->ActivateNow();
        SetActive(BoosterAvailableEffect, false);
        SetShowHideInteractable(true);
    } else if (se.EventName == EnumName(NBKeltoAdEvents::BoosterEnded)) {
        Hide();
        SetActive(BoosterAvailableEffect, false);
        SetShowHideInteractable(false);
    } else if (se.EventName == EnumName(NBKeltoAdEvents::BoosterAvailable)) {
        BoosterManager* manager = BoosterManager::Instance();
        const Boosters next = manager ? manager->GetNextPossibleBooster() : Boosters::None;
        // If the panel already stands for this kind it is left alone, so an offer found by `Init`
        // isn't built and slid in twice.
        if (next != _currentBooster) {
            DestroySlot();
            _currentBooster = next;
            Show(next, 1);
        }
        SetActive(BoosterAvailableEffect, true);
        SetShowHideInteractable(true);
    }
}

Routine BoosterUIManager::UpdateTimer() {
    while (true) {
        RectTransform* mask = _currentBoosterUI ? _currentBoosterUI->Mask() : nullptr;
        // Taken once per slot and before the height is first changed below; a later reading would
        // take the shrunken mask for the full one.
        if (maskMaxHeight < 0 && mask) maskMaxHeight = mask->GetRect().Height();
        BoosterManager* manager = BoosterManager::Instance();
        secondsToEnd = manager ? manager->SecondsToActiveBoosterEnd() : -1;
        // The mask stands on its foot (pivot y 0, stretched over its parent), so its height is the time left.
        if (secondsToEnd >= 1) {
            if (BoosterTimerText) BoosterTimerText->SetText(NBExtensions::ToSimpleTimeString(secondsToEnd));
            if (BoosterTimerText) BoosterTimerText->Owner().SetActive(true);
            if (BoosterTitleOrTimer) BoosterTitleOrTimer->Owner().SetActive(false);
            const int total = manager->GetActiveBoosterMaxTimeInSeconds();
            const float fraction = total > 0 ? static_cast<float>(secondsToEnd) / static_cast<float>(total) : 0;
            // For a stretched mask `sizeDelta.y` is the difference from its parent's height. With
            // a full height of 200 and 300 of 600 seconds left, it becomes -(200 - 100) = -100, so
            // half the mask remains.
            if (mask && maskMaxHeight >= 0) mask->sizeDelta.y = -(maskMaxHeight - fraction * maskMaxHeight);
        } else {
            if (BoosterTimerText) BoosterTimerText->Owner().SetActive(false);
            if (BoosterTitleOrTimer) BoosterTitleOrTimer->Owner().SetActive(true);
            // With no time left the whole height is taken off, so the mask closes completely.
            if (mask && maskMaxHeight >= 0) mask->sizeDelta.y = -maskMaxHeight;
        }
        co_await NextFrame();
    }
}

}  // namespace kelto
