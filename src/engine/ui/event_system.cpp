/*
 * Turns each frame's pointers into hover, press, click and drag events, and reports which buttons
 * and texts show. Process drives it: every pointer is hit tested against the canvas passes and
 * followed in a map entry under its id, then the wheel and the focus take their turn, and last the
 * entries whose pointer has vanished are let go. The entries carry hover, press and drag targets
 * from one frame to the next. HitTest, ElementAt and Showing read the passes and leave that state
 * alone.
 */
#include "engine/ui/event_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <map>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/internal/canvas_frame.h"
#include "engine/ui/internal/focus.h"
#include "engine/ui/internal/handlers.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace kelto {
namespace {

/// One pointer followed from its press to its release.
struct Tracked {
    std::vector<Ref<SceneObject>> hovered;  // the object under it and its parents
    Ref<SceneObject> press;                 // took the down, gets the up
    Ref<SceneObject> click;                 // the click handler it went down on
    Ref<SceneObject> drag;                  // would take a drag
    bool dragging = false;
    bool clickable = false;
    Vec2 pressPosition;  // canvas units
    Vec2 lastPosition;   // canvas units
    // Kept once found, so positions and deltas stay in one scale even when the pointer crosses
    // onto another canvas.
    Ref<Canvas> canvas;  // whose units its positions are in
    uint64_t seen = 0;   // the last frame it was in the input
};

const Input* usedInput = nullptr;
std::map<int, Tracked> tracked;
uint64_t frames = 0;

struct Hit {
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
};

// Passes and their graphics come in drawing order, so both are walked backwards to meet the
// topmost first. The point is converted anew for each pass because roots can differ in scale.
Hit Topmost(Vec2 pixels) {
    const std::vector<CanvasPass> passes = canvas_frame::Passes();
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        const Vec2 point = pass->root->PixelsToUnits(pixels);
        for (auto shown = pass->graphics.rbegin(); shown != pass->graphics.rend(); ++shown) {
            if (!shown->graphic->raycastTarget || !shown->blocksRaycasts) continue;
            if (canvas_frame::Hits(*shown, point)) return {&shown->graphic->Owner(), pass->root};
        }
    }
    return {};
}

using handlers::Nearest;
using handlers::Send;

// Innermost first, ending at the scene root; empty for a null object, which is how Hover comes to
// exit everything on release.
std::vector<Ref<SceneObject>> Chain(SceneObject* from) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* at = from; at; at = at->Parent()) chain.emplace_back(at);
    return chain;
}

bool Contains(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

/// Exits what is no longer under the pointer, innermost first, then enters what newly is, outermost first.
void Hover(Tracked& t, SceneObject* now, const PointerEvent& event) {
    std::vector<Ref<SceneObject>> chain = Chain(now);
    for (const Ref<SceneObject>& old : t.hovered)
        if (!Contains(chain, old))
            Send<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    for (auto at = chain.rbegin(); at != chain.rend(); ++at)
        if (!Contains(t.hovered, *at))
            Send<IPointerEnterHandler>(at->Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
    t.hovered = std::move(chain);
}

// The order is up, click, end of drag, then exits. A click needs the same nearest click handler
// under the release as under the press: going down on a button's label and up on its background
// still clicks, while going up on another button does not.
void Release(Tracked& t, SceneObject* over, const PointerEvent& event) {
    Send<IPointerUpHandler>(t.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (t.clickable && t.click && Nearest<IPointerClickHandler>(over) == t.click.Get())
        Send<IPointerClickHandler>(t.click.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    if (t.dragging) Send<IEndDragHandler>(t.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    // A finger lifted is no longer over anything.
    Hover(t, nullptr, event);
}

void Follow(const Pointer& pointer) {
    const Hit hit = Topmost(pointer.position);
    Tracked& t = tracked[pointer.id];
    // A new press under a known id starts clean. This also empties the hover list, so the objects
    // under the pointer are entered again.
    if (pointer.down) t = Tracked{};
    // Stamped before the early return below, so that Process does not drop a pointer that is still
    // in the input.
    t.seen = frames;
    // Over empty space there is no hit canvas, yet positions still need units, so any canvas found
    // in the world serves.
    Canvas* canvas = t.canvas ? t.canvas.Get() : hit.canvas;
    if (!canvas) canvas = World::FindObjectOfType<Canvas>();
    if (!canvas) return;
    if (!t.canvas) t.canvas = canvas;

    PointerEvent event;
    event.pointerId = pointer.id;
    event.position = canvas->PixelsToUnits(pointer.position);
    // A press has no earlier position to measure from, so its delta is zero.
    event.delta = pointer.down ? Vec2{} : event.position - t.lastPosition;
    event.hit = hit.object;
    t.lastPosition = event.position;

    if (pointer.down) {
        t.pressPosition = event.position;
        event.pressPosition = event.position;
        Hover(t, hit.object, event);
        t.press = Nearest<IPointerDownHandler>(hit.object);
        t.click = Nearest<IPointerClickHandler>(hit.object);
        // An object that takes clicks and drags but no downs thus counts as its own press, and
        // dragging it does not cancel its click.
        if (!t.press) t.press = t.click;
        t.clickable = true;
        t.drag = Nearest<IDragHandler>(hit.object);
        Send<IPointerDownHandler>(t.press.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    }
    event.pressPosition = t.pressPosition;
    if (!pointer.down) Hover(t, hit.object, event);

    const bool moved = event.delta.x != 0 || event.delta.y != 0;
    // Measured in window pixels, not canvas units, so the threshold feels the same at any scale.
    // Moving from (100, 100) to (106, 108) is a distance of exactly 10 and starts the drag.
    if (!t.dragging && t.drag && Distance(pointer.position, pointer.start) >= EventSystem::DragThreshold) {
        t.dragging = true;
        Send<IBeginDragHandler>(t.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
        // Dragging something else takes the press away: a list scrolled by a finger on a button does not tap it.
        if (t.press != t.drag) {
            Send<IPointerUpHandler>(t.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
            // Cleared so that Release does not send this object a second up.
            t.press = nullptr;
            t.clickable = false;
        }
    }
    // Runs in the frame the drag begins too, so a handler gets its begin and its first drag
    // together.
    if (t.dragging && moved) Send<IDragHandler>(t.drag.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
    // Not an alternative to the press branch: a pointer that goes down and up within one frame
    // gets both. The erase ends the life of `t`, so nothing may use it afterwards.
    if (pointer.up) {
        Release(t, hit.object, event);
        tracked.erase(pointer.id);
    }
}

/// The wheel goes to what is under the mouse, whether a button is held or not.
void Wheel(const Input& input) {
    const Vec2 notches = input.WheelDelta();
    // Leaves before the hit test, which has to gather every canvas pass.
    if (notches.x == 0 && notches.y == 0) return;
    const Hit hit = Topmost(input.MousePosition());
    SceneObject* handler = Nearest<IScrollHandler>(hit.object);
    if (!handler || !hit.canvas) return;
    PointerEvent event;
    event.pointerId = Pointer::Mouse;
    event.position = event.pressPosition = hit.canvas->PixelsToUnits(input.MousePosition());
    event.hit = hit.object;
    event.scrollDelta = notches;
    Send<IScrollHandler>(handler, [&](IScrollHandler& h) { h.OnScroll(event); });
}

Rect ToPixels(const Rect& units, const Canvas& canvas) {
    return {canvas.UnitsToPixels(units.min), canvas.UnitsToPixels(units.max)};
}

// Cuts the rectangle down to its clip, then asks whether anything is left on screen. A graphic
// spanning 0 to 50 under a clip from 60 to 100 becomes 60 to 50, a negative width, and does not
// show.
bool Shows(const ShownGraphic& shown, const Canvas& root) {
    const RectTransform* rect = shown.graphic->Rectangle();
    if (!shown.visible || shown.alpha <= 0 || !rect) return false;
    Rect box = rect->WorldRect();
    if (shown.clip) {
        box = {{std::max(box.min.x, shown.clip->min.x), std::max(box.min.y, shown.clip->min.y)},
               {std::min(box.max.x, shown.clip->max.x), std::min(box.max.y, shown.clip->max.y)}};
    }
    const Rect screen{{0, 0}, root.Size()};
    return box.Width() > 0 && box.Height() > 0 && box.Overlaps(screen);
}

ShownElement ElementOf(const Button& button, const Canvas& root) {
    ShownElement element;
    element.kind = ShownElement::Kind::Button;
    element.path = button.Owner().Path();
    // A button without a text below it reports an empty string.
    if (const Text* label = button.Owner().GetInChildren<Text>()) element.text = label->text;
    if (const auto* rect = button.Get<RectTransform>()) element.screenRect = ToPixels(rect->WorldRect(), root);
    element.interactable = button.IsInteractable();
    return element;
}

ShownElement ElementOf(const Text& text, const Canvas& root) {
    ShownElement element;
    element.kind = ShownElement::Kind::Text;
    element.path = text.Owner().Path();
    element.text = text.text;
    element.overflows = text.Overflows();
    if (const auto* rect = text.Rectangle()) element.screenRect = ToPixels(rect->WorldRect(), root);
    return element;
}

}  // namespace

void EventSystem::UseInput(const Input* input) {
    // Only the pointer is kept, so the input must outlive its use here or be replaced first; null
    // goes back to the application's.
    usedInput = input;
}

const Input* EventSystem::CurrentInput() {
    if (usedInput) return usedInput;
    Application* app = Application::Current();
    return app ? &app->GetInput() : nullptr;
}

void EventSystem::Process(const Input& input) {
    // Must come before the pointers are followed: Follow stamps entries with this number, and the
    // sweep below drops those with an older one.
    ++frames;
    for (const Pointer& pointer : input.Pointers()) Follow(pointer);
    Wheel(input);
    focus::Process(input);
    // A pointer gone without being lifted (the window lost the focus) is let go where it was.
    for (auto it = tracked.begin(); it != tracked.end();) {
        if (it->second.seen == frames) {
            ++it;
            continue;
        }
        PointerEvent event;
        event.pointerId = it->first;
        event.position = it->second.lastPosition;
        event.pressPosition = it->second.pressPosition;
        // A lost pointer still sends its up and end of drag, but must not count as a tap.
        it->second.clickable = false;
        Release(it->second, nullptr, event);
        it = tracked.erase(it);
    }
}

SceneObject* EventSystem::HitTest(Vec2 pixels) {
    return Topmost(pixels).object;
}

// Unlike HitTest, this skips graphics that do not show and finds texts that take no pointers. The
// button test comes first, so a point on a button's label reports the button, not the text.
std::optional<ShownElement> EventSystem::ElementAt(Vec2 pixels) {
    const std::vector<CanvasPass> passes = canvas_frame::Passes();
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        const Vec2 point = pass->root->PixelsToUnits(pixels);
        for (auto shown = pass->graphics.rbegin(); shown != pass->graphics.rend(); ++shown) {
            if (!Shows(*shown, *pass->root) || !canvas_frame::Hits(*shown, point)) continue;
            if (const Button* button = shown->graphic->Owner().GetInParent<Button>())
                return ElementOf(*button, *pass->root);
            if (const auto* text = dynamic_cast<const Text*>(shown->graphic)) return ElementOf(*text, *pass->root);
            // Anything else that takes pointers covers what is below it.
            if (shown->graphic->raycastTarget && shown->blocksRaycasts) return std::nullopt;
        }
    }
    return std::nullopt;
}

// A button is listed once, at its first graphic that shows, however many it has. Its label is
// still listed as a text of its own, so a button with a background and a label gives two elements.
std::vector<ShownElement> EventSystem::Showing() {
    std::vector<ShownElement> shown;
    std::vector<const Button*> listed;
    for (const CanvasPass& pass : canvas_frame::Passes()) {
        for (const ShownGraphic& graphic : pass.graphics) {
            if (!Shows(graphic, *pass.root)) continue;
            // A button shows where any graphic of its own tree does.
            const Button* button = graphic.graphic->Owner().GetInParent<Button>();
            if (button && std::find(listed.begin(), listed.end(), button) == listed.end()) {
                listed.push_back(button);
                shown.push_back(ElementOf(*button, *pass.root));
            }
            if (const auto* text = dynamic_cast<const Text*>(graphic.graphic))
                shown.push_back(ElementOf(*text, *pass.root));
        }
    }
    return shown;
}

}  // namespace kelto
