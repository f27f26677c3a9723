/*
 * Turns pointer presence, presses, focus and canvas group locks into one of four states, and shows
 * that state as a tint and a nudge. Pointer events only edit two sets of pointer ids; the state is
 * worked out afresh from them whenever it is asked for. The late frame shows it when frames are
 * drawn, and otherwise raises one flag shared by the controls, which CatchUpLooks clears by
 * showing the enabled ones again.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/field_codecs.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

namespace {

/// Set by a control's late frame while frames are not drawn.
bool looksStale = false;

}  // namespace

KELTO_STRUCT(ColorBlock);
KELTO_ABSTRACT(Selectable);

void ColorBlock::Describe(Type<ColorBlock>& type) {
    type.Field("normal", &ColorBlock::normal)
        .Field("highlighted", &ColorBlock::highlighted)
        .Field("pressed", &ColorBlock::pressed)
        .Field("disabled", &ColorBlock::disabled);
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("navigable", &Selectable::navigable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Field("face", &Selectable::face)
        .Field("pressedOffset", &Selectable::pressedOffset);
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Asked by every button every frame: the groups are looked at in place, with no list made of them.
    for (const SceneObject* at = &Owner(); at; at = at->Parent()) {
        bool stop = false;
        for (const auto& component : at->Components()) {
            const CanvasGroup* group = ComponentCast<CanvasGroup>(component.get());
            if (!group || SceneObject::IsGone(*component) || !group->Enabled()) continue;
            if (!group->interactable) return false;
            stop = stop || group->ignoreParentGroups;
        }
        // Tested only after the object's whole component list, so the order of groups on one
        // object does not matter. A button in a panel whose open group ignores its parents stays
        // usable though a group further up is locked.
        if (stop) break;
    }
    return true;
}

// The strongest state wins: a locked control shows disabled even while held, and a held one stays
// pressed after the pointer slides off, since leaving clears only `_over`.
SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (!_pressing.empty()) return SelectionState::Pressed;
    if (!_over.empty() || EventSystem::FocusShownOn(*this)) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::Target() const {
    if (Graphic* target = targetGraphic.Get()) return target;
    return Get<Graphic>();
}

RectTransform* Selectable::Face() const {
    if (RectTransform* own = face.Get()) return own;
    Graphic* target = Target();
    return target ? target->Rectangle() : nullptr;
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    _over.insert(event.pointerId);
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    _over.erase(event.pointerId);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (IsInteractable()) _pressing.insert(event.pointerId);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Not guarded by IsInteractable as the press is: a control locked while held must still forget
    // the pointer, or it would show pressed once unlocked.
    _pressing.erase(event.pointerId);
}

void Selectable::OnStart() {
    // A virtual call, so a derived control's late-frame work, such as the slider placing its fill,
    // is done at the start too.
    OnLateFrame();
}

// The look follows the state after the game's frame, so that the layout that comes next sinks the face. Undrawn
// frames only note that the looks are behind: the layout catches them up when it is next made.
void Selectable::OnLateFrame() {
    if (!World::Drawing()) {
        looksStale = true;
        return;
    }
    ShowState();
}

void Selectable::CatchUpLooks() {
    if (!looksStale) return;
    looksStale = false;
    for (Selectable* control : World::FindObjectsOfType<Selectable>())
        if (control->Enabled()) control->ShowState();
}

void Selectable::ShowState() {
    const SelectionState state = State();
    if (Graphic* target = Target()) {
        switch (state) {
            case SelectionState::Normal: target->SetTint(colors.normal); break;
            case SelectionState::Highlighted: target->SetTint(colors.highlighted); break;
            case SelectionState::Pressed: target->SetTint(colors.pressed); break;
            case SelectionState::Disabled: target->SetTint(colors.disabled); break;
        }
    }
    if (RectTransform* sinking = Face()) sinking->SetNudge(state == SelectionState::Pressed ? pressedOffset : Vec2{});
}

void Selectable::OnDisable() {
    // Ids left here would make the control come back pressed or highlighted when enabled again.
    _pressing.clear();
    _over.clear();
    if (Graphic* target = Target()) target->SetTint(colors.normal);
    if (RectTransform* sinking = Face()) sinking->SetNudge({});
}

}  // namespace kelto
