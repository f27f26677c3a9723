#pragma once
#include <set>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace kelto {

/// An on-screen driving control of the match: the overlay's `press` operation runs when the first finger (or the
/// mouse) goes down on it and its `release` operation when the last one is lifted, wherever that is. The controls
/// live in their own scene beside the overlay, so they find it when pressed; a control given a `target` runs them on
/// that object's components instead. Several are held at once, a finger each.
class MatchControlButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Type<MatchControlButton>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool Held() const { return !_down.empty(); }

private:
    /// A control hidden while held is let go: the release must still reach the car.
    void OnDisable() override;
    void Run(const std::string& operation);
    void ShowPressed(bool pressed);

    std::string press, release;
    Ref<SceneObject> pressedLook;  // shown while held
    Ref<SceneObject> target;       // none: the match overlay
    std::set<int> _down;
};

}  // namespace kelto
