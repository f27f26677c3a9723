/*
 * Gives a popup a canvas, puts it in place at each enable and reports its end at the disable.
 * `Hide` merely deactivates the object and the report follows from `OnDisable`, so a popup
 * deactivated in some other way is reported as well. A subclass that replaces the enable or
 * disable step has to call `Place` and `ReportDismissal` itself.
 */
#include "menus/dialogs/popup_base.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "menus/screens/menu_handler.h"

namespace kelto {

KELTO_COMPONENT(PopupBase);

void PopupBase::Describe(Type<PopupBase>& type) {
    type.Field("firstSelectedButton", &PopupBase::firstSelectedButton)
        .Field("frame", &PopupBase::frame)
        .Operation("Hide", &PopupBase::Hide);
}

void PopupBase::OnCreate() {
    Canvas* canvas = Get<Canvas>();
    if (!canvas) canvas = &Owner().Add<Canvas>();
    _canvas = Ref<Canvas>(canvas);
}

void PopupBase::OnStart() {
    _menuHandlerScript = Ref<MenuHandler>(Owner().GetInParent<MenuHandler>());
}

MenuHandler* PopupBase::MenuHandlerScript() {
    // Looked up again while the reference is empty, so a popup dismissed before its `OnStart` can
    // still find its handler.
    if (!_menuHandlerScript) _menuHandlerScript = Ref<MenuHandler>(Owner().GetInParent<MenuHandler>());
    return _menuHandlerScript.Get();
}

void PopupBase::OnEnable() {
    Place();
}

void PopupBase::OnDisable() {
    ReportDismissal();
}

void PopupBase::Place() {
    Owner().SetLocalPosition({0, 0, 0});
    Owner().SetLocalScale({1, 1, 1});
    if (auto* rect = Get<RectTransform>()) rect->anchoredPosition = {0, 0};
    if (_canvas) {
        // Without the override the canvas would sort with its parent and the order below would
        // have no effect.
        _canvas->overrideSorting = true;
        _canvas->sortOrder = _sortingOrder;
    }
    _firstFrame = true;
}

void PopupBase::ReportDismissal() {
    // Listeners come first, since the handler destroys this popup after its turn.
    OnDismissed.Raise();
    // A popup outside the menus (the match's own) is only hidden.
    if (MenuHandler* handler = MenuHandlerScript()) handler->PopupDismissed(*this);
}

void PopupBase::OnFrame() {
    // The first frame would give the focus to `firstSelectedButton`; the menus are driven by pointers alone.
    _firstFrame = false;
}

void PopupBase::Hide() {
    Owner().SetActive(false);
}

}  // namespace kelto
