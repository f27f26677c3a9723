#pragma once
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class Canvas;
class MenuHandler;

/// The base of the older popups. A popup brings a canvas of its own, so that it draws over the screens in the
/// order the menu handler gives it, and tells the handler when it goes away.
class PopupBase : public Component {
public:
    static void Describe(Type<PopupBase>& type);

    virtual void Hide();
    /// Taken at the next enable.
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int SortingOrder() const { return _sortingOrder; }
    MenuHandler* MenuHandlerScript();
    /// The panel that stands in the middle, which the resource bar keeps clear of its counters; none when unset.
    SceneObject* Frame() const { return frame.Get(); }
    /// However the popup goes: a button, the back key or a timer.
    Event<> OnDismissed;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Centres the popup, takes its drawing order and arms the first frame.
    void Place();
    /// Tells the handler, which shows the next queued popup and destroys this one.
    void ReportDismissal();

    Ref<SceneObject> firstSelectedButton;
    Ref<SceneObject> frame;
    Ref<Canvas> _canvas;
    int _sortingOrder = 1;
    Ref<MenuHandler> _menuHandlerScript;
    bool _firstFrame = false;
};

}  // namespace kelto
