/*
 * Plays a dialog's way in and out and tells the manager when it ends. The default routines move
 * the part that `Element` picks, and the way out finishes in `DestroyDialog`. Queueing and closing
 * go through the manager and do nothing while there is none.
 */
#include "ui/dialogs/dialog.h"

#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

KELTO_COMPONENT(DialogElement);
KELTO_COMPONENT(Dialog);

void DialogElement::Describe(Type<DialogElement>&) {}

void Dialog::Describe(Type<Dialog>& type) {
    type.Field("inAnimation", &Dialog::_inAnimation)
        .Field("outAnimation", &Dialog::_outAnimation)
        .Operation("CloseDialogWithBackButton", &Dialog::CloseDialogWithBackButton);
}

Ref<SceneObject> Dialog::Element() {
    // A dialog with no marked part is animated as a whole.
    auto* element = Owner().GetInChildren<DialogElement>(true);
    return Ref<SceneObject>(element ? &element->Owner() : &Owner());
}

Routine Dialog::ShowRoutine() {
    if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
    if (_inAnimation) {
        Routine tween = _inAnimation->AnimationRoutine(Element(), 0, {});
        co_await tween;
    }
    co_await NextFrame();
}

Routine Dialog::CloseRoutine() {
    if (_outAnimation) {
        Routine tween = _outAnimation->AnimationRoutine(Element(), 0, {});
        co_await tween;
    }
    DestroyDialog();
}

void Dialog::DestroyDialog() {
    if (_destroyed) return;
    // Set before the manager is told, so that its `ActiveDialog` already treats this dialog as
    // gone.
    _destroyed = true;
    if (DialogManager* manager = DialogManager::Instance()) manager->DialogDestroyed(*this);
    SceneObject::Destroy(Owner());
}

void Dialog::CloseDialogWithBackButton() {
    // Closes whichever dialog the manager holds as active, without checking that it is this one.
    if (DialogManager* manager = DialogManager::Instance()) manager->CloseDialog();
}

void Dialog::Queue() {
    if (DialogManager* manager = DialogManager::Instance()) manager->QueueDialog(*this);
}

}  // namespace kelto
