// The keyboard's and pads' focus: which control they act on, how it moves, and how a press reaches it.

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/canvas_frame.h"
#include "engine/ui/internal/focus.h"
#include "engine/ui/internal/handlers.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace kelto {
namespace {

/// The pointer id that key and pad presses carry to the handlers.
constexpr int FocusPointer = -2;
/// A held direction steps again after this many real seconds, then every `RepeatEvery`.
constexpr double RepeatAfter = 0.45;
constexpr double RepeatEvery = 0.12;
/// Stick travel that counts as a push.
constexpr float StickPush = 0.5f;
/// Frames between looks at whether the focused control still shows, while no key is pressed.
constexpr uint64_t RecheckFrames = 8;

enum class Step { None, Up, Down, Left, Right, Next, Previous };

Ref<Selectable> focused;
bool shown = false;
Ref<Selectable> pressing;
Step held = Step::None;
double nextRepeat = 0;
/// While the focused control is gone, the screen it went with may still be leaving and the next one coming: the
/// focus comes back once the controls showing have stayed the same for a moment.
constexpr double SettleSeconds = 0.25;
std::vector<Ref<Selectable>> lastSeen;
double settledSince = 0;
EventSystem::FocusStyle style;

/// What a tap at the point would land on, over passes made once for all the controls tested.
SceneObject* TopmostIn(const std::vector<CanvasPass>& passes, Vec2 pixels) {
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        const Vec2 point = pass->root->PixelsToUnits(pixels);
        for (auto shown = pass->graphics.rbegin(); shown != pass->graphics.rend(); ++shown) {
            if (!shown->graphic->raycastTarget || !shown->blocksRaycasts) continue;
            if (canvas_frame::Hits(*shown, point)) return &shown->graphic->Owner();
        }
    }
    return nullptr;
}

bool Within(const SceneObject* inner, const SceneObject& outer) {
    for (const SceneObject* at = inner; at; at = at->Parent())
        if (at == &outer) return true;
    return false;
}

/// The control's rectangle in window pixels.
Rect PixelRect(const Selectable& control) {
    const auto* rect = control.Get<RectTransform>();
    const Canvas* canvas = control.Owner().GetInParent<Canvas>();
    if (!rect || !canvas) return {};
    const Canvas& root = canvas->RootCanvas();
    const Rect units = rect->WorldRect();
    return {root.UnitsToPixels(units.min), root.UnitsToPixels(units.max)};
}

using handlers::Nearest;
using handlers::Send;

PointerEvent PressEvent(Selectable& control) {
    PointerEvent event;
    event.pointerId = FocusPointer;
    if (const auto* rect = control.Get<RectTransform>())
        event.position = event.pressPosition = rect->WorldRect().Center();
    event.hit = &control.Owner();
    return event;
}

void Release(bool click) {
    Selectable* control = pressing.Get();
    pressing = nullptr;
    if (!control) return;
    const PointerEvent event = PressEvent(*control);
    SceneObject* object = &control->Owner();
    Send<IPointerUpHandler>(Nearest<IPointerDownHandler>(object), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (click && control->ActiveAndEnabled() && control->IsInteractable())
        Send<IPointerClickHandler>(Nearest<IPointerClickHandler>(object),
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

bool Contains(const std::vector<Selectable*>& list, const Selectable* control) {
    return control && std::find(list.begin(), list.end(), control) != list.end();
}

ScrollRect* ListAround(const Selectable& control);

/// The control nearest the middle of the screen, where a player's eye starts; in a list, its first row in view.
Selectable* Default(const std::vector<Selectable*>& candidates) {
    const Vec2 middle = Canvas::ScreenSize() / 2;
    Selectable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Selectable* candidate : candidates) {
        const float distance = Distance(PixelRect(*candidate).Center(), middle);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    if (const ScrollRect* list = best ? ListAround(*best) : nullptr)
        for (Selectable* candidate : candidates)  // in reading order
            if (ListAround(*candidate) == list &&
                Within(EventSystem::HitTest(PixelRect(*candidate).Center()), candidate->Owner()))
                return candidate;
    return best;
}

/// The nearest control that way: distance along the direction counts once, distance across it twice, and a
/// control must lie ahead of the focused one's middle.
Selectable* Toward(const Selectable& from, Vec2 direction, const std::vector<Selectable*>& candidates) {
    const Rect start = PixelRect(from);
    const Vec2 origin = start.Center();
    const float reach = std::abs(direction.x) * start.Width() / 2 + std::abs(direction.y) * start.Height() / 2;
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* candidate : candidates) {
        if (candidate == &from) continue;
        const Rect r = PixelRect(*candidate);
        const Vec2 d = r.Center() - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= reach * 0.5f) continue;
        // Across the direction, what overlaps the focused control's span counts as straight ahead; anything else by
        // how far its centre is off to the side.
        float across;
        if (direction.x != 0)
            across = r.min.y < start.max.y && r.max.y > start.min.y ? 0.f : std::abs(d.y);
        else
            across = r.min.x < start.max.x && r.max.x > start.min.x ? 0.f : std::abs(d.x);
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

/// The scroll list that a control is a row of, or none.
ScrollRect* ListAround(const Selectable& control) {
    for (SceneObject* at = control.Owner().Parent(); at; at = at->Parent())
        if (auto* list = at->Get<ScrollRect>(); list && list->ActiveAndEnabled()) return list;
    return nullptr;
}

/// A list's view in window pixels.
Rect ViewPixels(const ScrollRect& list) {
    const RectTransform* view = list.viewport ? list.viewport.Get() : list.Get<RectTransform>();
    const Canvas* canvas = list.Owner().GetInParent<Canvas>();
    if (!view || !canvas) return {};
    const Rect units = view->WorldRect();
    return {canvas->RootCanvas().UnitsToPixels(units.min), canvas->RootCanvas().UnitsToPixels(units.max)};
}

/// Moves a list so that the focused control is inside its view.
void Reveal(Selectable& control) {
    if (ScrollRect* list = ListAround(control))
        if (const auto* rect = control.Get<RectTransform>()) list->Reveal(rect->WorldRect());
}

void MoveTo(Selectable* control) {
    if (!control) return;
    if (pressing && pressing != control) Release(false);
    focused = control;
    shown = true;
    Reveal(*control);
}

Step Pressed(const Input& input, bool edge) {
    const auto key = [&](std::string_view name) { return edge ? input.GetKeyDown(name) : input.GetKey(name); };
    const auto pad = [&](GamepadButton button) {
        for (int i = 0; i < Input::MaxGamepads; ++i)
            if (edge ? input.GetGamepadButtonDown(i, button) : input.GetGamepadButton(i, button)) return true;
        return false;
    };
    if (key("up") || pad(GamepadButton::DpadUp)) return Step::Up;
    if (key("down") || pad(GamepadButton::DpadDown)) return Step::Down;
    if (key("left") || pad(GamepadButton::DpadLeft)) return Step::Left;
    if (key("right") || pad(GamepadButton::DpadRight)) return Step::Right;
    if (key("tab")) return input.GetKey("left shift") || input.GetKey("right shift") ? Step::Previous : Step::Next;
    return Step::None;
}

Step Stick(const Input& input) {
    for (int i = 0; i < Input::MaxGamepads; ++i) {
        const float x = input.GetGamepadAxis(i, GamepadAxis::LeftX), y = input.GetGamepadAxis(i, GamepadAxis::LeftY);
        if (std::max(std::abs(x), std::abs(y)) < StickPush) continue;
        if (std::abs(x) > std::abs(y)) return x > 0 ? Step::Right : Step::Left;
        return y > 0 ? Step::Down : Step::Up;  // the stick's y grows downwards
    }
    return Step::None;
}

/// This frame's step: a new press at once, a held one again after a while.
Step Wanted(const Input& input) {
    Step now = Pressed(input, true);
    if (now != Step::None) {
        held = now;
        nextRepeat = input.Clock() + RepeatAfter;
        return now;
    }
    Step still = Pressed(input, false);
    if (still == Step::None) still = Stick(input);
    if (still == Step::None) {
        held = Step::None;
        return Step::None;
    }
    if (still != held) {
        // A stick pushed anew steps at once.
        held = still;
        nextRepeat = input.Clock() + RepeatAfter;
        return still;
    }
    if (input.Clock() >= nextRepeat) {
        nextRepeat = input.Clock() + RepeatEvery;
        return still;
    }
    return Step::None;
}

bool PressDown(const Input& input) {
    if (input.GetKeyDown("return") || input.GetKeyDown("keypad enter")) return true;
    for (int i = 0; i < Input::MaxGamepads; ++i)
        if (input.GetGamepadButtonDown(i, GamepadButton::A)) return true;
    return false;
}

bool PressHeld(const Input& input) {
    if (input.GetKey("return") || input.GetKey("keypad enter")) return true;
    for (int i = 0; i < Input::MaxGamepads; ++i)
        if (input.GetGamepadButton(i, GamepadButton::A)) return true;
    return false;
}

}  // namespace

namespace focus {

void Process(const Input& input) {
    for (const Pointer& pointer : input.Pointers())
        if (pointer.down) {
            // A finger or the mouse took over: the frame goes until the next key.
            shown = false;
            Release(false);
            held = Step::None;
            return;
        }
    // No key or pad at all, and neither a frame shown nor a press going on: nothing to step, press or let go.
    if (!shown && !pressing && input.NothingHeld()) {
        held = Step::None;
        return;
    }
    const Step step = Wanted(input);
    const bool press = PressDown(input);
    if (pressing && !PressHeld(input)) Release(pressing == focused);
    if (step == Step::None && !press && !shown) return;
    // While only the frame shows, whether its control is still there is looked at a few times a second: the
    // controls showing cost a walk of every canvas to find.
    if (step == Step::None && !press && input.Frame() % RecheckFrames != 0) {
        Selectable* still = focused.Get();
        if (!still || still->ActiveAndEnabled()) return;
    }

    const std::vector<Selectable*> candidates = EventSystem::Focusable();
    Selectable* now = focused.Get();
    if (!Contains(candidates, now)) {
        // The focused control went (a screen changed or a dialog opened): the focus starts again where the eye does,
        // and a key that only brought the frame back moves nothing yet.
        if (pressing) Release(false);
        focused = nullptr;
        std::vector<Ref<Selectable>> seen(candidates.begin(), candidates.end());
        if (seen != lastSeen) {
            lastSeen = std::move(seen);
            settledSince = input.Clock();
        }
        if (candidates.empty()) return;
        const bool settled = input.Clock() - settledSince >= SettleSeconds;
        if (step != Step::None || press || (shown && settled)) MoveTo(Default(candidates));
        return;
    }
    if (!shown) {
        if (step != Step::None || press) MoveTo(now);
        return;
    }
    switch (step) {
        case Step::Up: MoveTo(Toward(*now, {0, 1}, candidates)); break;
        case Step::Down: MoveTo(Toward(*now, {0, -1}, candidates)); break;
        case Step::Left: MoveTo(Toward(*now, {-1, 0}, candidates)); break;
        case Step::Right: MoveTo(Toward(*now, {1, 0}, candidates)); break;
        case Step::Next:
        case Step::Previous: {
            const auto at = std::find(candidates.begin(), candidates.end(), now) - candidates.begin();
            const auto count = static_cast<std::ptrdiff_t>(candidates.size());
            MoveTo(candidates[static_cast<size_t>((at + (step == Step::Next ? 1 : count - 1)) % count)]);
            break;
        }
        case Step::None: break;
    }
    if (press && focused && !pressing) {
        Selectable& control = *focused;
        pressing = &control;
        const PointerEvent event = PressEvent(control);
        Send<IPointerDownHandler>(Nearest<IPointerDownHandler>(&control.Owner()),
                                  [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    }
}

std::optional<Frame> ShownFrame() {
    Selectable* control = focused.Get();
    if (!shown || !control || !control->ActiveAndEnabled()) return std::nullopt;
    const auto* rect = control->Get<RectTransform>();
    if (!rect) return std::nullopt;
    Rect box = rect->WorldRect();
    box.min -= Vec2{style.margin, style.margin};
    box.max += Vec2{style.margin, style.margin};
    return Frame{&control->Owner(), box};
}

}  // namespace focus

Selectable* EventSystem::Focused() {
    return focused.Get();
}

void EventSystem::Focus(Selectable* control) {
    if (!control) {
        focused = nullptr;
        shown = false;
        return;
    }
    MoveTo(control);
}

bool EventSystem::FocusShown() {
    return shown && focused;
}

bool EventSystem::FocusShownOn(const Selectable& control) {
    return shown && focused.Get() == &control;
}

std::vector<Selectable*> EventSystem::Focusable() {
    std::vector<Selectable*> found;
    const Rect screen{{0, 0}, Canvas::ScreenSize()};
    const std::vector<CanvasPass> passes = canvas_frame::Passes();
    for (const CanvasPass& pass : passes) {
        for (const ShownGraphic& graphic : pass.graphics) {
            if (!graphic.visible || graphic.alpha <= 0.05f || !graphic.interactable) continue;
            Selectable* control = graphic.graphic->Owner().GetInParent<Selectable>();
            if (!control || Contains(found, control)) continue;
            if (!control->navigable || !control->ActiveAndEnabled() || !control->IsInteractable()) continue;
            const Rect r = PixelRect(*control);
            if (r.Width() <= 0 || r.Height() <= 0) continue;
            // Covered where a tap would land, behind a dialog say, it cannot be reached. A row scrolled out of its
            // list's view is reached through the list: the focus scrolls it in.
            if (const ScrollRect* list = ListAround(*control)) {
                // Where the row would come into view, half its size inside the view's edge.
                const Rect view = ViewPixels(*list);
                const Vec2 inset{std::min(r.Width(), view.Width()) / 2, std::min(r.Height(), view.Height()) / 2};
                const Vec2 inside{std::clamp(r.Center().x, view.min.x + inset.x, view.max.x - inset.x),
                                  std::clamp(r.Center().y, view.min.y + inset.y, view.max.y - inset.y)};
                if (!screen.Contains(inside) || !Within(TopmostIn(passes, inside), list->Owner())) continue;
            } else if (!screen.Contains(r.Center()) || !Within(TopmostIn(passes, r.Center()), control->Owner())) {
                continue;
            }
            found.push_back(control);
        }
    }
    // Reading order: rows from the top, each from the left; a row takes what is level within a quarter of a row.
    std::stable_sort(found.begin(), found.end(),
                     [](Selectable* a, Selectable* b) { return PixelRect(*a).Center().y > PixelRect(*b).Center().y; });
    std::vector<Selectable*> ordered;
    for (size_t first = 0; first < found.size();) {
        const Rect lead = PixelRect(*found[first]);
        size_t end = first + 1;
        while (end < found.size() && lead.Center().y - PixelRect(*found[end]).Center().y < lead.Height() / 4) ++end;
        std::stable_sort(
            found.begin() + static_cast<std::ptrdiff_t>(first), found.begin() + static_cast<std::ptrdiff_t>(end),
            [](Selectable* a, Selectable* b) { return PixelRect(*a).Center().x < PixelRect(*b).Center().x; });
        ordered.insert(ordered.end(), found.begin() + static_cast<std::ptrdiff_t>(first),
                       found.begin() + static_cast<std::ptrdiff_t>(end));
        first = end;
    }
    return ordered;
}

void EventSystem::SetFocusStyle(FocusStyle newStyle) {
    style = std::move(newStyle);
}

const EventSystem::FocusStyle& EventSystem::GetFocusStyle() {
    return style;
}

}  // namespace kelto
