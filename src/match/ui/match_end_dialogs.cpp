/*
 * Runs the dialogs a match ends with, in which the player trades a rewarded video for something or
 * declines. Show stores the caller's two actions, subscribes the answer buttons and queues the
 * dialog; taps, the back key and, in the offers with a countdown, the end of the time then meet in
 * OnBooleanButtonOnClick. A yes asks for the video first, then runs the no-action and closes, so a
 * watched video means that the caller gets its no-action and later its yes-action. A flag set at
 * the first answer keeps later ones out.
 */
#include "match/ui/match_end_dialogs.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/localization/localization_manager.h"
#include "core/utilities/debug.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "services/ads/ostwin_adapter.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/elements/animated_element.h"

namespace kelto {

KELTO_COMPONENT(MatchEndOfferDialog);
KELTO_COMPONENT(BasicMatchEndDialog);
KELTO_COMPONENT(MegaMatchEndDialog);
KELTO_COMPONENT(LastChanceDialog);

namespace {

constexpr float InStagger = 0.15f;   // seconds between the elements' entrances
constexpr float OutStagger = 0.05f;  // seconds between their exits

// A template, because the two dialog classes that use it share no base that declares
// OnBooleanButtonOnClick.
template <class D>
void Subscribe(D& dialog, bool subscribe) {
    // The type of `dialog` depends on D, so the word `template` is needed for the compiler to read
    // the angle brackets as template arguments.
    for (auto* button : dialog.Owner().template GetAllInChildren<BooleanDialogButton>(true)) {
        // Removing first keeps one subscription per button: a second Show on the same dialog would
        // otherwise turn one tap into two calls.
        button->OnBooleanDialogButtonOnClick.Remove(dialog);
        if (subscribe)
            button->OnBooleanDialogButtonOnClick.Add(dialog,
                                                     [&dialog](bool value) { dialog.OnBooleanButtonOnClick(value); });
    }
}

/// Closes the dialog only while it is the one showing: by the time a video is reported, another may be.
void CloseOwn(const Ref<Dialog>& dialog) {
    DialogManager* manager = DialogManager::Instance();
    if (manager && dialog && !dialog->IsDestroyed() && manager->ActiveDialog() == dialog.Get()) manager->CloseDialog();
}

/// The action the host runs once the video was watched: the caller's answer, then the dialog closes if it still
/// shows. It keeps copies of the actions, not the dialog, which is usually gone by then.
std::function<void()> Success(Ref<Dialog> dialog, bool answer, std::function<void()> onYes,
                              std::function<void()> onNo) {
    // `answer` is fixed when the closure is made; a later change of the dialog's buttonValue does
    // not reach it.
    return [dialog, answer, onYes = std::move(onYes), onNo = std::move(onNo)] {
        if (answer && onYes)
            onYes();
        else if (!answer && onNo)
            onNo();
        // Usually finds nothing to close, because StopVideoError has closed the dialog right after
        // the request.
        CloseOwn(dialog);
    };
}

}  // namespace

void MatchEndOfferDialog::Describe(Type<MatchEndOfferDialog>& type) {
    type.Field("bobblehead", &MatchEndOfferDialog::bobblehead)
        .Field("BG", &MatchEndOfferDialog::BG)
        .Field("OKButton", &MatchEndOfferDialog::OKButton)
        .Field("coinAmount", &MatchEndOfferDialog::coinAmount)
        .Field("time", &MatchEndOfferDialog::time)
        .Operation("OnBooleanButtonOnClick", &MatchEndOfferDialog::OnBooleanButtonOnClick)
        .Operation("StopVideoError", &MatchEndOfferDialog::StopVideoError);
}

void BasicMatchEndDialog::Describe(Type<BasicMatchEndDialog>&) {}
void MegaMatchEndDialog::Describe(Type<MegaMatchEndDialog>&) {}

void MatchEndOfferDialog::Show(const std::string& message, OnClickYes onYes, OnClickNo onNo) {
    // An amount of "250" shows as "+250".
    if (coinAmount) coinAmount->SetText("+" + message);
    bobbleheadAE = Ref<AnimatedElement>(bobblehead ? bobblehead->Get<AnimatedElement>() : nullptr);
    SubscribeToButtons(true);
    DoOnClickYes = std::move(onYes);
    DoOnClickNo = std::move(onNo);
    inputGivenAlready = false;
    ShowTimeLeft();
    // Queued last, so that whatever this sets off finds the buttons subscribed and both actions in
    // place.
    Queue();
}

void MatchEndOfferDialog::SubscribeToButtons(bool subscribe) {
    Subscribe(*this, subscribe);
}

// Reads buttonValue at the moment of the call, so the answer must have been stored before.
std::function<void()> MatchEndOfferDialog::SuccessAction() {
    return Success(Ref<Dialog>(this), buttonValue, DoOnClickYes, DoOnClickNo);
}

void MatchEndOfferDialog::OnBooleanButtonOnClick(bool answer) {
    // A second tap while the dialog closes would ask for a second video.
    if (inputGivenAlready) return;
    Debug::Log(fmt::format("========{} : {}", LogName(), answer));
    // Stored ahead of the request, since SuccessAction copies it: set later, a watched video would
    // carry the old false and run the no-action a second time instead of the reward.
    buttonValue = answer;
    inputGivenAlready = true;
    if (answer) {
        // The closure takes its copies of the actions before StopVideoError runs the caller's code
        // and closes the dialog.
        OstwinAdapter::ShowRewardVideoAd(SuccessAction());
        StopVideoError();
    } else {
        if (DoOnClickNo) DoOnClickNo();
        if (DialogManager* manager = DialogManager::Instance()) manager->CloseDialog();
    }
}

void MatchEndOfferDialog::StopVideoError() {
    if (DoOnClickNo) DoOnClickNo();
    CloseOwn(Ref<Dialog>(this));
}

void MatchEndOfferDialog::CloseDialogWithBackButton() {
    OnBooleanButtonOnClick(false);
}

void MatchEndOfferDialog::DestroyDialog() {
    if (IsDestroyed()) return;
    SubscribeToButtons(false);
    Dialog::DestroyDialog();
}

// Counts down until the value drops below zero, then the first line ends the work for good. With
// 0.01 s left, a frame of 0.02 s gives -0.01: the no is given in that frame, and the next one
// returns at once. An answer given earlier keeps the timeout from answering again.
void MatchEndOfferDialog::OnFrame() {
    if (timeinseconds < 0) return;
    timeinseconds -= Time::Delta();
    if (timeinseconds < 0 && !inputGivenAlready) OnBooleanButtonOnClick(false);
    ShowTimeLeft();
}

void MatchEndOfferDialog::ShowTimeLeft() {
    if (time) time->SetText(LocalizationManager::TimeLeft(timeinseconds));
}

Routine MatchEndOfferDialog::ShowRoutine() {
    if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
    // The answer buttons keep their places from the start, so that no one of them stands alone: the yes pops in
    // right after the mascot, and the rest follow one after the other.
    for (const Ref<SceneObject>& hidden : {bobblehead, BG})
        if (hidden) hidden->SetActive(false);
    // Scaled to nothing instead of switched off: the object stays active and keeps its place while
    // it can't be seen.
    if (OKButton) OKButton->SetLocalScale({0, 0, 1});
    std::vector<Ref<AnimatedElement>> elements;
    if (bobbleheadAE) elements.emplace_back(bobbleheadAE);
    AnimatedElement* yes = OKButton ? OKButton->Get<AnimatedElement>() : nullptr;
    // Mascot and yes may carry the same element; it must enter the list once, or its entrance
    // would be started twice.
    if (yes && yes != bobbleheadAE.Get()) elements.emplace_back(yes);
    for (AnimatedElement* element : Owner().GetAllInChildren<AnimatedElement>(true))
        if (element != bobbleheadAE.Get() && element != yes) elements.emplace_back(element);
    std::vector<RoutineHandle> entering;
    // The entrances overlap, as each is started and not awaited. With four elements they begin at
    // about 0, 0.15, 0.30 and 0.45 s: mascot, yes, then the others in the order they were found.
    for (size_t j = 0; j < elements.size(); ++j) {
        if (!elements[j]) continue;
        if (j > 0) co_await RealSeconds(InStagger);
        // Looked at again, because the element may have been destroyed during the wait.
        if (!elements[j]) continue;
        // What was hidden for the entrance comes back as its turn comes.
        elements[j]->Owner().SetActive(true);
        if (auto in = elements[j]->GetInAnimation(0)) entering.push_back(Start(std::move(*in)));
    }
    // Holds the routine until the last entrance has ended; only then is the yes button's scale
    // settled.
    for (const RoutineHandle& running : entering) co_await running;
    // Gives the button its full size even when it has no entrance animation to undo the zero
    // scale.
    if (OKButton) OKButton->SetLocalScale({1, 1, 1});
    co_await NextFrame();
}

Routine MatchEndOfferDialog::CloseRoutine() {
    std::vector<Ref<AnimatedElement>> elements;
    for (AnimatedElement* element : Owner().GetAllInChildren<AnimatedElement>(true)) elements.emplace_back(element);
    // Goes through the exits one at a time: the next element's is asked for only after the one
    // before has finished.
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i]) continue;
        if (auto out = elements[i]->GetOutAnimation(static_cast<float>(i) * OutStagger)) co_await std::move(*out);
    }
    if (_outAnimation) {
        Routine tween = _outAnimation->AnimationRoutine(Element(), 0, {});
        co_await tween;
    }
    // Comes after the animations, which need the elements alive.
    DestroyDialog();
}

void LastChanceDialog::Describe(Type<LastChanceDialog>& type) {
    type.Operation("OnBooleanButtonOnClick", &LastChanceDialog::OnBooleanButtonOnClick)
        .Operation("StopVideoError", &LastChanceDialog::StopVideoError);
}

void LastChanceDialog::Show(OnClickYes onYes, OnClickNo onNo) {
    SubscribeToButtons(true);
    DoOnClickYes = std::move(onYes);
    DoOnClickNo = std::move(onNo);
    // Counts the offer when Show is called, before the dialog is queued.
    AnalyticsManager::LogEventAdAnalytics(AnalyticsManager::AdAnalytics::AdOffered, "LastChance");
    Queue();
}

void LastChanceDialog::SubscribeToButtons(bool subscribe) {
    Subscribe(*this, subscribe);
}

void LastChanceDialog::OnBooleanButtonOnClick(bool answer) {
    if (_answered) return;
    _answered = true;
    buttonValue = answer;
    if (answer) {
        // The literal true stands for the answer, as this branch is reached only with a yes.
        OstwinAdapter::ShowRewardVideoAd(Success(Ref<Dialog>(this), true, DoOnClickYes, DoOnClickNo));
        StopVideoError();
    } else {
        if (DoOnClickNo) DoOnClickNo();
    }
    CloseOwn(Ref<Dialog>(this));
}

void LastChanceDialog::StopVideoError() {
    if (DoOnClickNo) DoOnClickNo();
    CloseOwn(Ref<Dialog>(this));
}

void LastChanceDialog::CloseDialogWithBackButton() {
    OnBooleanButtonOnClick(false);
}

void LastChanceDialog::DestroyDialog() {
    // Makes a repeated call harmless: the buttons are let go and the base is called once.
    if (IsDestroyed()) return;
    // The handlers hold a plain reference to this dialog, so they must be gone before it is.
    SubscribeToButtons(false);
    Dialog::DestroyDialog();
}

}  // namespace kelto
