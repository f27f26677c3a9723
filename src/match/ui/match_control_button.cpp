/*
 * Turns touches on a control into one press and one release operation, called by name, however
 * many fingers are involved. The set of pointers held down is the only state: its first entry
 * triggers the press, and emptying it the release.
 */
#include "match/ui/match_control_button.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "match/ui/game_ui.h"

namespace kelto {

KELTO_COMPONENT(MatchControlButton);

void MatchControlButton::Describe(Type<MatchControlButton>& type) {
    type.Field("press", &MatchControlButton::press, Required)
        .Field("release", &MatchControlButton::release, Required)
        .Field("pressedLook", &MatchControlButton::pressedLook)
        .Field("target", &MatchControlButton::target);
}

// The first component that knows the operation takes it, and the rest are not asked. With no
// target and no overlay, nothing happens.
void MatchControlButton::Run(const std::string& operation) {
    if (SceneObject* object = target.Get()) {
        for (const auto& component : object->Components())
            if (component->Call(operation)) return;
        Log::Fault("MatchControlButton " + Owner().Path() + ": " + object->Path() + " has no operation " + operation);
        return;
    }
    GameUI* overlay = GameUI::Find();
    if (overlay && !overlay->Call(operation))
        Log::Fault("MatchControlButton " + Owner().Path() + ": the overlay has no operation " + operation);
}

void MatchControlButton::ShowPressed(bool pressed) {
    if (pressedLook) pressedLook->SetActive(pressed);
}

void MatchControlButton::OnPointerDown(const PointerEvent& event) {
    const bool first = _down.empty();
    _down.insert(event.pointerId);
    if (!first) return;
    ShowPressed(true);
    Run(press);
}

void MatchControlButton::OnPointerUp(const PointerEvent& event) {
    // Lifting a pointer that never went down here, or was already cleared by OnDisable, does
    // nothing.
    if (_down.erase(event.pointerId) == 0 || !_down.empty()) return;
    ShowPressed(false);
    Run(release);
}

void MatchControlButton::OnDisable() {
    if (_down.empty()) return;
    // Cleared before the release runs, so a later lift of the same finger can't release twice.
    _down.clear();
    ShowPressed(false);
    Run(release);
}

}  // namespace kelto
