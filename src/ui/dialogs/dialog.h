#pragma once
#include "engine/scene/component.h"

namespace kelto {

class AnimationScriptable;

/// Marks the part of a dialog that its in- and out-animations move: the first one on the dialog or below it.
class DialogElement : public Component {
public:
    static void Describe(Type<DialogElement>& type);
};

/// The base of every dialog. The queue of `DialogManager` shows one at a time: a caller gets a fresh copy with
/// `DialogManager::GetDialog<T>`, calls the dialog's own `Show` with its texts and callbacks, and that ends by
/// queueing it. A dialog that must always report its answer does so in `DestroyDialog`.
class Dialog : public Component {
public:
    static void Describe(Type<Dialog>& type);

    /// The whole entrance, as the queue plays it.
    virtual Routine GetShowRoutine() { return ShowRoutine(); }
    virtual Routine GetCloseRoutine() { return CloseRoutine(); }
    /// Destroys the dialog's object; overrides do their own work first and then call this. Runs once.
    virtual void DestroyDialog();
    /// What the back key does while this dialog shows: it closes.
    virtual void CloseDialogWithBackButton();
    /// Whether the dialog only tells something and asks nothing, so that it may be swept away with others like it.
    virtual bool MerelyTells() const { return false; }

    bool IsDestroyed() const { return _destroyed; }

protected:
    /// Plays `_inAnimation` on the element, then waits a frame.
    virtual Routine ShowRoutine();
    /// Plays `_outAnimation` on the element, then destroys the dialog.
    virtual Routine CloseRoutine();
    /// Hands the dialog to the queue; the end of every `Show`.
    void Queue();
    Ref<SceneObject> Element();

    const AnimationScriptable* _inAnimation = nullptr;
    const AnimationScriptable* _outAnimation = nullptr;

private:
    bool _destroyed = false;
};

/// Ties a dialog class to `DialogManager::GetDialog<T>`: `class OkDialog : public Dialog<OkDialog>`.
template <class T>
class DialogOf : public Dialog {
public:
    using DescribedBase = Dialog;
};

}  // namespace kelto
