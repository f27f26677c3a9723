/*
 * Shows queued dialogs one at a time over a dimmed screen. A request goes from `QueueDialog`
 * through `ShowNextIfFree` to `ShowDialogRoutine`; `CloseDialogRoutine` ends the turn and looks at
 * the queue again. `_isShowingDialog` holds from before the dim until after the close, which keeps
 * later dialogs waiting. Showing and closing share one routine handle, so starting either stops
 * what the manager was running before.
 */
#include "ui/dialogs/dialog_manager.h"

#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/fade_screen.h"

namespace kelto {

KELTO_COMPONENT(DialogManager);

void DialogManager::Describe(Type<DialogManager>& type) {
    type.Field("dialogPrefabs", &DialogManager::_dialogPrefabs)
        .Field("canShowDialog", &DialogManager::_canShowDialog)
        .Field("fadeScreen", &DialogManager::_fadeScreen)
        .Field("closeAllDialogsButton", &DialogManager::CloseAllDialogsButton)
        .Operation("CloseDialog", &DialogManager::CloseDialog)
        .Operation("CloseAllDialogs", &DialogManager::CloseAllDialogs);
}

Routine DialogManager::Init() {
    if (_fadeScreen) {
        RoutineHandle initialising = _fadeScreen->Start(_fadeScreen->Initialise());
        co_await initialising;
    }
    co_await NextFrame();
}

SceneObject* DialogManager::CopyFirst(const std::function<bool(const SceneObject&)>& carries) {
    for (const Template* prefab : _dialogPrefabs) {
        // The test looks at the template's prototype, so nothing is copied until one matches; the
        // first match in list order wins.
        if (!prefab || !carries(prefab->Prototype())) continue;
        SceneObject& copy = Assets::Instantiate(*prefab, {}, &Owner());
        // Kept hidden, so that the caller can fill it in before its turn comes.
        copy.SetActive(false);
        if (auto* canvas = copy.Get<Canvas>()) canvas->sortOrder = DialogSortingOrder;
        return &copy;
    }
    return nullptr;
}

Dialog* DialogManager::ActiveDialog() const {
    Dialog* dialog = _activeDialog.Get();
    // `DestroyDialog` sets the flag before it destroys the object, so the reference alone would
    // not tell that the dialog is finished.
    return dialog && !dialog->IsDestroyed() ? dialog : nullptr;
}

void DialogManager::QueueDialog(Dialog& dialog) {
    // If another dialog is showing, this one just waits here until the close routine checks the
    // queue.
    _dialogsToShow.emplace_back(&dialog);
    ShowNextIfFree();
}

void DialogManager::SetCanShowDialog(bool can) {
    // Switching this off does not close the dialog that shows; it only holds back the next one.
    _canShowDialog = can;
    ShowNextIfFree();
}

void DialogManager::ShowNextIfFree() {
    if (!_canShowDialog || _isShowingDialog) return;
    while (!_dialogsToShow.empty()) {
        Ref<Dialog> next = _dialogsToShow.front();
        _dialogsToShow.pop_front();
        // A copy destroyed while it waited has nothing left to show.
        if (next) return ShowDialog(*next);
    }
}

void DialogManager::ShowDialog(Dialog& dialog) {
    _animationRoutine.Stop();
    _animationRoutine = Start(ShowDialogRoutine(Ref<Dialog>(dialog)));
    UpdateCloseAllButton();
}

void DialogManager::UpdateCloseAllButton() {
    if (!IsDebugBuild() || !CloseAllDialogsButton) return;
    // Only the dialogs that merely tell something may be swept away together.
    bool onlyNotices = true;
    for (const Ref<Dialog>& waiting : _dialogsToShow) {
        const Dialog* dialog = waiting.Get();
        if (!dialog) continue;
        if (!dialog->MerelyTells())
            onlyNotices = false;
    }
    CloseAllDialogsButton->SetActive(onlyNotices);
}

Routine DialogManager::ShowDialogRoutine(Ref<Dialog> dialog) {
    // Taken before the first wait, so that a dialog queued while the screen dims does not start as
    // well.
    _isShowingDialog = true;
    dialog->Owner().SetActive(false);
    if (FadeScreen* fade = _fadeScreen.Get()) {
        // The full length also when the dim is already up from the dialog before.
        RoutineHandle dimming = fade->GetFadeRoutine(DimAlpha, DimSeconds, 0);
        co_await dimming;
    }
    if (!dialog) co_return;
    dialog->Owner().SetActive(true);
    // Until this is set, `CloseDialog` and the back key find no active dialog and do nothing.
    _activeDialog = dialog;
    // The dialog's own routines run on the dialog: destroyed during one, it takes the routine with it.
    if (dialog->Owner().ActiveInHierarchy()) co_await dialog->Start(dialog->GetShowRoutine());
}

void DialogManager::CloseDialog() {
    Dialog* dialog = ActiveDialog();
    // A second request while the dialog plays its way out would destroy it twice.
    if (!dialog || _closingDialog.Get() == dialog) return;
    _closingDialog = Ref<Dialog>(dialog);
    _animationRoutine.Stop();
    _animationRoutine = Start(CloseDialogRoutine(Ref<Dialog>(dialog)));
    // With dialogs still waiting, the button stays as it is, since there is more to sweep away.
    if (_dialogsToShow.empty() && CloseAllDialogsButton) CloseAllDialogsButton->SetActive(false);
}

void DialogManager::DialogDestroyed(const Dialog& dialog) {
    // A dialog that ends through `CloseDialog` is already `_closingDialog`, and the running
    // routine does the rest. One that was still waiting is not active, and `ShowNextIfFree` skips
    // it later. What remains is an active dialog destroyed from elsewhere.
    if (_activeDialog.Get() != &dialog || _closingDialog.Get() == &dialog || !Owner().ActiveInHierarchy()) return;
    _closingDialog = {};
    _animationRoutine.Stop();
    // With an empty reference the routine skips the way out and goes straight to clearing up,
    // undimming and the next dialog.
    _animationRoutine = Start(CloseDialogRoutine({}));
}

Routine DialogManager::CloseDialogRoutine(Ref<Dialog> dialog) {
    if (dialog && dialog->Owner().ActiveInHierarchy())
        co_await dialog->Start(dialog->GetCloseRoutine());
    else if (dialog)
        dialog->DestroyDialog();  // hidden, it has nothing to play on the way out
    _closingDialog = {};
    _activeDialog = {};
    // The dim stays up when another dialog is waiting and may show, so the screen does not
    // brighten between the two.
    if ((_dialogsToShow.empty() || !_canShowDialog) && _fadeScreen) {
        RoutineHandle undimming = _fadeScreen->GetFadeRoutine(0, DimSeconds, 0);
        co_await undimming;
    }
    // Released only after the undim, so a dialog queued during it waits and then gets its own dim
    // from `CheckQueue`.
    _isShowingDialog = false;
    CheckQueue();
}

void DialogManager::CheckQueue() {
    if (_dialogsToShow.empty() && CloseAllDialogsButton) CloseAllDialogsButton->SetActive(false);
    ShowNextIfFree();
}

bool DialogManager::CloseDialogWithBackButton() {
    Dialog* dialog = ActiveDialog();
    // False tells the caller that no dialog took the key.
    if (!dialog) return false;
    dialog->CloseDialogWithBackButton();
    return true;
}

void DialogManager::CloseAllDialogs() {
    // The waiting ones never showed, so they have no answer to give.
    for (const Ref<Dialog>& waiting : _dialogsToShow)
        if (waiting) SceneObject::Destroy(waiting->Owner());
    // Emptied before the close, so that the close routine finds nothing to show next and lifts the
    // dim. The dialog that shows still takes its normal way out and can report its answer in
    // `DestroyDialog`.
    _dialogsToShow.clear();
    CloseDialog();
    if (CloseAllDialogsButton) CloseAllDialogsButton->SetActive(false);
}

}  // namespace kelto
