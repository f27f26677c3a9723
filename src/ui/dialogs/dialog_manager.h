#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "core/utilities/singleton_base.h"

namespace kelto {

class Dialog;
class FadeScreen;
class Template;

/// The queue of the game's modal dialogs: one shows at a time, over a dim, and the others wait their turn. The
/// manager lives for the whole run and its dialogs are its children, so a queued dialog survives a scene change.
/// Dims and dialog animations run on real time, so dialogs also come and go in a paused match.
class DialogManager : public SingletonBase<DialogManager> {
public:
    static void Describe(Type<DialogManager>& type);

    static constexpr float DimAlpha = 0.4f;
    static constexpr float DimSeconds = 0.25f;  // real seconds
    static constexpr int DialogSortingOrder = 11;

    /// Its step of the start-up: prepares the dim, then waits a frame.
    Routine Init();

    /// A fresh inactive copy of the first dialog template that carries a T, or none when no template does.
    template <class T>
    static T* GetDialog() {
        DialogManager* manager = Instance();
        SceneObject* copy =
            manager ? manager->CopyFirst([](const SceneObject& root) { return root.Has<T>(); }) : nullptr;
        return copy ? copy->Get<T>() : nullptr;
    }

    /// Appends the dialog; it shows at once when nothing else does.
    void QueueDialog(Dialog& dialog);
    /// Closes the dialog that shows; nothing when none does or it is already closing.
    void CloseDialog();
    /// Offers the back key to the dialog that shows; true when there was one, which took the key.
    bool CloseDialogWithBackButton();
    /// A dialog destroyed by its own flow rather than closed: when it was the one showing, the queue goes on as
    /// after a close.
    void DialogDestroyed(const Dialog& dialog);
    /// Debug: drops every waiting dialog and closes the one that shows.
    void CloseAllDialogs();

    bool IsShowingDialog() const { return _isShowingDialog; }
    bool CanShowDialog() const { return _canShowDialog; }
    void SetCanShowDialog(bool can);
    Dialog* ActiveDialog() const;
    int Waiting() const { return static_cast<int>(_dialogsToShow.size()); }
    /// The dialogs' templates, in the order they are looked through.
    const std::vector<const Template*>& DialogPrefabs() const { return _dialogPrefabs; }

private:
    SceneObject* CopyFirst(const std::function<bool(const SceneObject&)>& carries);
    void ShowDialog(Dialog& dialog);
    void CheckQueue();
    void ShowNextIfFree();
    void UpdateCloseAllButton();
    Routine ShowDialogRoutine(Ref<Dialog> dialog);
    Routine CloseDialogRoutine(Ref<Dialog> dialog);

    std::vector<const Template*> _dialogPrefabs;
    std::deque<Ref<Dialog>> _dialogsToShow;
    Ref<Dialog> _activeDialog;
    Ref<Dialog> _closingDialog;
    bool _isShowingDialog = false;
    // Dialogs leave the queue only while this is set; nothing in the game clears it.
    bool _canShowDialog = true;
    RoutineHandle _animationRoutine;
    Ref<FadeScreen> _fadeScreen;
    Ref<SceneObject> CloseAllDialogsButton;
};

}  // namespace kelto
