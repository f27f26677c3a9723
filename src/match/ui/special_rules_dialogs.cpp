#include "match/ui/special_rules_dialogs.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "core/localization/localization_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "services/ads/ostwin_adapter.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/elements/animated_element.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

KELTO_COMPONENT(SpecialRulesDialog);
KELTO_COMPONENT(SpecialRules2vs2Dialog);
KELTO_COMPONENT(SpecialRulesHyperDialog);
KELTO_COMPONENT(SpecialRulesCrazyDialog);

namespace {

constexpr float ShowStagger = 0.15f, CloseStagger = 0.05f;  // seconds between the elements' animations

}  // namespace

void SpecialRulesDialog::Describe(Type<SpecialRulesDialog>& type) {
    type.Field("bobblehead", &SpecialRulesDialog::bobblehead)
        .Field("BG", &SpecialRulesDialog::BG)
        .Field("OKButton", &SpecialRulesDialog::OKButton)
        .Field("coinAmount", &SpecialRulesDialog::coinAmount)
        .Field("time", &SpecialRulesDialog::time)
        .Field("timeinseconds", &SpecialRulesDialog::timeinseconds)
        .Operation("OnBooleanButtonOnClick", &SpecialRulesDialog::OnBooleanButtonOnClick)
        .Operation("StopVideoError", &SpecialRulesDialog::StopVideoError);
}

void SpecialRulesDialog::Show(const std::string& message, OnClickYes onYes, OnClickNo onNo) {
    // The reward says in words what the video brings; a rule without a text of its own shows its name.
    const std::string reward = "special_reward_" + message;
    if (coinAmount)
        coinAmount->SetText(LocalizationManager::IsEnglishKey(reward) ? LocalizationManager::Text(reward)
                                                                      : "+" + message);
    SubscribeToButtons(true);
    DoOnClickYes = std::move(onYes);
    DoOnClickNo = std::move(onNo);
    inputGivenAlready = false;
    Queue();
}

void SpecialRulesDialog::SubscribeToButtons(bool subscribe) {
    for (auto* button : Owner().GetAllInChildren<BooleanDialogButton>(true)) {
        button->OnBooleanDialogButtonOnClick.Remove(*this);
        if (subscribe)
            button->OnBooleanDialogButtonOnClick.Add(*this, [this](bool value) { OnBooleanButtonOnClick(value); });
    }
}

void SpecialRulesDialog::OnFrame() {
    if (timeinseconds < 0) return;
    // Real time: the match behind the offer stands still.
    timeinseconds -= Time::UnscaledDelta();
    if (timeinseconds < 0 && !inputGivenAlready) {
        if (DoOnTimeOut) {
            inputGivenAlready = true;
            DoOnTimeOut();
            CloseIfShowing();
        } else {
            OnBooleanButtonOnClick(false);
        }
    }
    if (time) time->SetText(LocalizationManager::TimeLeft(timeinseconds));
}

void SpecialRulesDialog::OnBooleanButtonOnClick(bool value) {
    if (inputGivenAlready) return;
    buttonValue = value;
    inputGivenAlready = true;
    if (!value) {
        if (DoOnClickNo) DoOnClickNo();
        CloseIfShowing();
        return;
    }
    // The answer comes in a later frame, when this dialog has long closed and may be gone with its scene: the
    // reward holds its own copy of the action, runs at most once, and closes only this dialog.
    auto yes = std::make_shared<OnClickYes>(DoOnClickYes);
    Ref<SpecialRulesDialog> self(*this);
    OstwinAdapter::ShowRewardVideoAd([yes, self] {
        if (!*yes) return;
        const OnClickYes action = std::move(*yes);
        *yes = nullptr;
        action();
        if (self) self->CloseIfShowing();
    });
    StopVideoError();
}

void SpecialRulesDialog::StopVideoError() {
    if (DoOnClickNo) DoOnClickNo();
    CloseIfShowing();
}

void SpecialRulesDialog::CloseIfShowing() {
    DialogManager* manager = DialogManager::Instance();
    if (manager && manager->ActiveDialog() == this) manager->CloseDialog();
}

void SpecialRulesDialog::CloseDialogWithBackButton() {
    OnBooleanButtonOnClick(false);
}

void SpecialRulesDialog::DestroyDialog() {
    if (IsDestroyed()) return;
    SubscribeToButtons(false);
    Dialog::DestroyDialog();
}

Routine SpecialRulesDialog::ShowRoutine() {
    if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
    for (const Ref<SceneObject>* part : {&bobblehead, &BG, &OKButton})
        if (*part) (*part)->SetActive(false);
    std::vector<AnimatedElement*> elements = Owner().GetAllInChildren<AnimatedElement>(true);
    if (bobblehead)
        if (auto* mascot = bobblehead->Get<AnimatedElement>())
            if (auto at = std::find(elements.begin(), elements.end(), mascot); at != elements.end()) {
                elements.erase(at);
                elements.insert(elements.begin(), mascot);
            }
    // The staggers wait on real time: the offer comes over a match that stands still. The dialog may be closed
    // and its parts destroyed during one, so the parts are held by reference and looked at after every wait.
    const std::vector<Ref<AnimatedElement>> parts(elements.begin(), elements.end());
    for (size_t j = 0; j < parts.size(); ++j) {
        if (j > 0) co_await RealSeconds(static_cast<float>(j) * ShowStagger);
        AnimatedElement* element = parts[j].Get();
        if (!element) continue;
        element->Owner().SetActive(true);
        if (std::optional<Routine> in = element->GetInAnimation(0)) co_await std::move(*in);
    }
    for (const Ref<SceneObject>* part : {&bobblehead, &BG, &OKButton})
        if (*part) (*part)->SetActive(true);
    co_await NextFrame();
}

Routine SpecialRulesDialog::CloseRoutine() {
    const std::vector<AnimatedElement*> elements = Owner().GetAllInChildren<AnimatedElement>(true);
    const std::vector<Ref<AnimatedElement>> parts(elements.begin(), elements.end());
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) co_await RealSeconds(static_cast<float>(i) * CloseStagger);
        AnimatedElement* element = parts[i].Get();
        if (!element) continue;
        if (std::optional<Routine> out = element->GetOutAnimation(0)) co_await std::move(*out);
    }
    if (_outAnimation) {
        Routine tween = _outAnimation->AnimationRoutine(Element(), 0, {});
        co_await tween;
    }
    DestroyDialog();
}

}  // namespace kelto
