/*
 * Lays out the UI, gathers what it shows and draws it. Layout gives the root canvases their size
 * and walks down their children; collecting then flattens the active objects into passes of
 * graphics with inherited fade, clip and mask depth; drawing turns those passes into one list of
 * items for the renderer. `Passes` makes a postponed layout before it collects, so its callers see
 * current rectangles. The fonts, white texture, stale flag and reused draw list are shared by the
 * whole process, with no locking.
 */
#include "engine/ui/internal/canvas_frame.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/render/fonts.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/focus.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace kelto {
namespace {

// The UI lays out after the game's late frame, takes pointers right after the input, and draws after every camera.
constexpr int LayoutOrder = 100;
constexpr int EventOrder = 100;
constexpr int DrawOrder = 1000;
// A graphic scaled below this in either axis is not there for pointers.
constexpr float SmallestScale = 1e-6f;

// Keeps a second `Install` from adding the systems again, which would lay out and draw the UI
// twice a frame.
bool installed = false;
/// Set at each frame's layout step while frames are not drawn: the layout is then made only when something asks
/// what the canvases show (a hit test, a picture, a look from a tool), not every frame.
bool layoutStale = false;
std::unique_ptr<Fonts> fonts;
HanForms hanForms = HanForms::Japanese;

// With no clip yet, `b` alone clips. Rectangles that miss each other give a zero width or height,
// not a negative one: 0 to 10 against 20 to 30 starts as 20 to 10 and becomes 20 to 20. Returning
// none instead would mean unclipped.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    Rect both{{std::max(a->min.x, b.min.x), std::max(a->min.y, b.min.y)},
              {std::min(a->max.x, b.max.x), std::min(a->max.y, b.max.y)}};
    if (both.max.x < both.min.x) both.max.x = both.min.x;
    if (both.max.y < both.min.y) both.max.y = both.min.y;
    return both;
}

/// The root canvases shown, in the scene's order: the canvases enabled on active objects, which keep their own
/// list, so no frame searches the scene for them.
std::vector<Canvas*> RootCanvases() {
    std::vector<std::pair<std::vector<std::size_t>, Canvas*>> placed;
    std::vector<SceneObject*> roots;
    for (Canvas* canvas : Canvas::AllEnabled()) {
        if (!canvas->IsRoot() || canvas->offscreen || !canvas->Owner().ActiveInHierarchy()) continue;
        // Fetched when the first canvas passes the checks, then reused for the others.
        if (roots.empty()) roots = World::Roots();
        if (auto place = World::PlaceInScene(canvas->Owner(), roots)) placed.emplace_back(std::move(*place), canvas);
    }
    // Places compare element by element, so {0, 2} sorts before {1}, and {0} before both.
    std::sort(placed.begin(), placed.end());
    std::vector<Canvas*> shown;
    shown.reserve(placed.size());
    for (const auto& [place, canvas] : placed) shown.push_back(canvas);
    return shown;
}

// Works from the top down: a group arranges before its children are laid out, and a child's
// rectangle is settled before its own children are measured against it. A child without a
// `RectTransform` hands the parent's rectangle on unchanged. Inactive subtrees are skipped and
// keep the rectangles they had.
void LayOutChildren(SceneObject& object, const Rect& rect) {
    if (auto* group = object.Get<LayoutGroup>(); group && group->Enabled()) group->Arrange(rect);
    for (SceneObject* child : object.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        Rect inner = rect;
        if (auto* own = child->Get<RectTransform>()) {
            own->LayOut(rect);
            inner = own->GetRect();
        }
        LayOutChildren(*child, inner);
    }
}

/// What the walk down a canvas carries from parents to children.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rect> clip;
    // Enabled masks among the objects above: 0 outside masks, 1 for the children of an outermost
    // one.
    int maskDepth = 0;
};

/// Gathers the graphics of a canvas in drawing order; nested canvases that sort apart make passes of their own.
void Collect(SceneObject& object, Inherited state, CanvasPass& pass, std::vector<std::pair<int, CanvasPass>>& apart,
             bool first) {
    if (!object.ActiveInHierarchy()) return;
    if (!first) {
        // A nested canvas is met with `first` false and restarts as the head of its own pass with
        // `first` true, which stops it from splitting off again. `state` is handed over before
        // this object's groups are applied, so the restart applies them once. Fade, clip and mask
        // depth from above still hold in the new pass.
        if (Canvas* nested = object.Get<Canvas>(); nested && nested->Enabled() && nested->overrideSorting) {
            // `own` stays on the stack until its walk ends, so `apart` can grow meanwhile without
            // moving a pass that is being filled.
            CanvasPass own{nested, pass.root, {}};
            Collect(object, state, own, apart, true);
            return;
        }
    }
    for (const CanvasGroup* group : object.GetAll<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // Drops the fade and flags gathered so far but keeps clip and mask depth: under a parent
        // at 0.5, a group with alpha 0.8 that ignores it shows at 0.8, not 0.4.
        if (group->ignoreParentGroups) state = Inherited{1, true, true, state.clip, state.maskDepth};
        state.alpha *= Clamp01(group->alpha);
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    const Mask* mask = object.Get<Mask>();
    const bool masking = mask && mask->Enabled();
    for (Graphic* graphic : object.GetAll<Graphic>()) {
        if (!graphic->Enabled()) continue;
        ShownGraphic shown{graphic, state.alpha, state.clip,           state.maskDepth,
                           false,   true,        state.blocksRaycasts, state.interactable};
        if (masking) {
            shown.masking = true;
            shown.visible = mask->showMaskGraphic;
        }
        pass.graphics.push_back(shown);
    }
    const auto* rect = object.Get<RectTransform>();
    const auto* rectMask = object.Get<RectMask2D>();
    // Narrowed after the object's own graphics are recorded, so a mask clips its children and not
    // itself; the depth below goes up late for the same reason.
    if (rect && (masking || (rectMask && rectMask->Enabled()))) state.clip = Intersect(state.clip, rect->WorldRect());
    if (masking) ++state.maskDepth;
    for (SceneObject* child : object.Children()) Collect(*child, state, pass, apart, false);
    // A pass is filed once its subtree is done, so nested passes stand ahead of their parent's,
    // and the stable sort leaves them there when the sort orders are equal.
    if (first) apart.emplace_back(pass.canvas->sortOrder, std::move(pass));
}

std::shared_ptr<Texture> white;

}  // namespace

DrawState UiDraw::Next(Vec2 local) {
    DrawState state;
    state.transform = transform * Matrix::Compose(Vec3(local), Quat{}, Vec3::All(1));
    // Each call uses up a drawing number, so items have to be requested in the order they should
    // appear.
    state.orderInLayer = order++;
    state.clip = clip;
    if (maskDepth > 0) {
        state.mask = MaskInteraction::VisibleInsideMask;
        // The cast keeps eight bits: without the cap, a depth of 256 would wrap to 0.
        state.maskValue = static_cast<std::uint8_t>(std::min(maskDepth, 255));
    }
    return state;
}

const Sprite* UiDraw::FindSprite(const std::string& name) const {
    const Sprite* found = sprites ? sprites->Find(name) : nullptr;
    // Once a name, or a missing sprite on a screen would fill the log at sixty lines a second.
    static std::set<std::string, std::less<>> reported;
    if (!found && reported.insert(name).second) Log::Fault(fmt::format("there is no sprite '{}'", name));
    return found;
}

const Sprite& UiDraw::White() {
    static Sprite sprite;
    // Made on first use and shared from then on; users copy the sprite before they change its
    // pivot.
    if (!sprite) {
        Image pixel = Image::Blank(1, 1);
        std::fill(pixel.pixels.begin(), pixel.pixels.end(), 255);
        white = Texture::Create(pixel, {.smooth = false});
        sprite.texture = white;
        sprite.uv = {{0, 0}, {1, 1}};
        sprite.size = {1, 1};
    }
    return sprite;
}

namespace {

/// A ring around the focused control, gently breathing so that the eye finds it.
void DrawFocusFrame(UiDraw& draw, const Rect& box) {
    const EventSystem::FocusStyle& style = EventSystem::GetFocusStyle();
    Color color = style.color;
    // The sine moves the factor between 0.6 and 1, so the frame dims without vanishing.
    color.a *= 0.8f + 0.2f * std::sin(static_cast<float>(Time::RealNow()) * 6.f);
    // `draw` still holds the last graphic's transform, clip and mask depth, while `box` is in
    // canvas space; left in place they would shift or cut the frame. `order` runs on, which puts
    // the frame after the pass's own items.
    draw.transform = Matrix{};
    draw.clip.reset();
    draw.maskDepth = 0;
    const Sprite* picture = style.sprite.empty() ? nullptr : draw.FindSprite(style.sprite);
    // A sprite without borders cannot be sliced and falls through to the plain ring, as a missing
    // one does.
    if (picture && picture->border.Any()) {
        SpriteDraw item;
        static_cast<DrawState&>(item) = draw.Next(box.min + box.Size() * picture->pivot);
        item.sprite = *picture;
        item.tint = color;
        item.size = box.Size();
        item.mode = SpriteDrawMode::Sliced;
        draw.list->Add(std::move(item));
        return;
    }
    constexpr float Width = 2;
    // The side bars stop short of the bottom and top ones, so a translucent colour is not laid
    // twice in the corners: in a box from 0 to 40 high, the sides run from 2 to 38.
    const Rect bars[] = {{box.min, {box.max.x, box.min.y + Width}},
                         {{box.min.x, box.max.y - Width}, box.max},
                         {{box.min.x, box.min.y + Width}, {box.min.x + Width, box.max.y - Width}},
                         {{box.max.x - Width, box.min.y + Width}, {box.max.x, box.max.y - Width}}};
    for (const Rect& bar : bars) {
        SpriteDraw item;
        static_cast<DrawState&>(item) = draw.Next(bar.min);
        item.sprite = UiDraw::White();
        item.sprite.pivot = {0, 0};
        item.tint = color;
        item.size = bar.Size();
        draw.list->Add(std::move(item));
    }
}

}  // namespace

namespace canvas_frame {

void Install() {
    if (installed) return;
    installed = true;
    World::AddSystem(FramePhase::Input, EventOrder, [] {
        if (const Input* input = EventSystem::CurrentInput()) EventSystem::Process(*input);
    });
    World::AddSystem(FramePhase::Layout, LayoutOrder, [] {
        if (World::Drawing())
            LayOut();
        else
            layoutStale = true;
    });
    World::AddSystem(FramePhase::Draw, DrawOrder, Draw);
}

void LayOut() {
    layoutStale = false;
    Selectable::CatchUpLooks();
    for (Canvas* canvas : RootCanvases()) {
        SceneObject& object = canvas->Owner();
        auto* rect = object.Get<RectTransform>();
        if (!rect || !object.ActiveInHierarchy()) continue;
        const Vec2 size = canvas->Size();
        // A root's space is the canvas's: units from the screen's bottom left.
        rect->SetRect({size * -0.5f, size * 0.5f});
        // The rectangle is centred on the object's origin, so moving that origin by half the size
        // makes it start at zero: a width of 800 runs from -400 to 400, then from 0 to 800. The
        // view in `Draw` is centred to match.
        object.SetLocalPosition({size * 0.5f, 0});
        object.SetLocalScale({1, 1, 1});
        LayOutChildren(object, rect->GetRect());
    }
}

std::vector<CanvasPass> Passes() {
    if (layoutStale) LayOut();
    std::vector<std::pair<int, CanvasPass>> apart;
    for (Canvas* canvas : RootCanvases()) {
        CanvasPass pass{canvas, canvas, {}};
        Collect(canvas->Owner(), Inherited{}, pass, apart, true);
    }
    // Stable, so root canvases of the same sort order keep the order of the scene.
    std::stable_sort(apart.begin(), apart.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CanvasPass> passes;
    for (auto& [order, pass] : apart) passes.push_back(std::move(pass));
    return passes;
}

// Tests geometry alone and leaves fade, visibility and the raycast flags to the caller. A mask
// above counts by its clip rectangle, not by the shape of its picture.
bool Hits(const ShownGraphic& shown, Vec2 point) {
    const Graphic& graphic = *shown.graphic;
    const RectTransform* rect = graphic.Rectangle();
    if (!rect) return false;
    const Matrix& m = graphic.Owner().LocalToWorld();
    // A collapsed graphic (scaled to 0 while it pops in) covers nothing, though its inverse maps everything to it.
    if (std::abs(Cross(m.x.XY(), m.y.XY())) < SmallestScale * SmallestScale) return false;
    if (shown.clip && !shown.clip->Contains(point)) return false;
    const Vec3 local = m.Inverse().Point(Vec3(point));
    // An almost singular matrix can still invert to infinities or NaN, so these are turned away
    // before the rectangle is asked.
    return std::isfinite(local.x) && std::isfinite(local.y) && rect->GetRect().Contains(local.XY());
}

namespace {

// Makes the fonts on the first request, with the Han forms chosen by then. Null means that they
// are not ready yet, so a later call may succeed.
Fonts* ReadyFonts() {
    if (!fonts) {
        fonts = std::make_unique<Fonts>();
        fonts->SetHanForms(hanForms);
    }
    return fonts->Ready() ? fonts.get() : nullptr;
}

// The items of the passes, in drawing order, with the focus frame over the pass that shows the focused control.
void AddPasses(const std::vector<CanvasPass>& passes, UiDraw& draw, const std::optional<focus::Frame>& frame) {
    for (const CanvasPass& pass : passes) {
        bool focusHere = false;
        for (const ShownGraphic& shown : pass.graphics) {
            const RectTransform* rect = shown.graphic->Rectangle();
            if (!rect || shown.alpha <= 0) continue;
            // The pass shows the focus if one of its graphics sits on the focused object or below
            // it. Graphics skipped above for zero alpha do not count, so a fully faded control
            // gets no frame.
            if (frame && !focusHere)
                for (const SceneObject* at = &shown.graphic->Owner(); at && !focusHere; at = at->Parent())
                    focusHere = at == frame->object;
            draw.transform = shown.graphic->Owner().LocalToWorld();
            draw.rect = rect->GetRect();
            draw.alpha = shown.alpha;
            draw.clip = shown.clip;
            draw.maskDepth = shown.maskDepth;
            if (shown.masking) {
                // The mask's shape writes the stencil for everything inside it.
                MaskDraw item;
                static_cast<DrawState&>(item) = draw.Next(draw.rect.min);
                // One more than the depth the mask itself is under: an outermost mask has depth 0
                // and writes 1, and its children, at depth 1, test for 1. A mask inside it writes
                // 2, confined to the outer one by the state from `Next`.
                item.maskValue = static_cast<std::uint8_t>(std::min(shown.maskDepth + 1, 255));
                item.sprite = UiDraw::White();
                item.sprite.pivot = {0, 0};
                item.size = draw.rect.Size();
                draw.list->Add(std::move(item));
            }
            if (shown.visible) shown.graphic->Draw(draw);
        }
        // Added after the pass's graphics and before the next pass, so canvases higher up can
        // cover the frame.
        if (focusHere) DrawFocusFrame(draw, frame->rect);
    }
}

}  // namespace

void Draw() {
    Application* app = Application::Current();
    Renderer* renderer = app ? app->GetRenderer() : nullptr;
    if (!renderer) return;
    Fonts* ready = ReadyFonts();
    const std::vector<CanvasPass> passes = Passes();
    if (passes.empty()) return;
    // Kept for its room from frame to frame, and emptied once drawn, so that it holds nothing past the frame.
    static DrawList list;
    list.Clear();
    UiDraw draw;
    draw.list = &list;
    draw.sprites = &app->Sprites();
    draw.fonts = ready;
    AddPasses(passes, draw, focus::ShownFrame());
    // One view serves all the passes, sized by the root of the bottom one.
    const Vec2 size = passes.front().root->Size();
    View view;
    view.projection = Projection::Orthographic;
    // An orthographic size is half the height: a canvas of 800 by 600 gives 300, and the view is
    // centred on (400, 300).
    view.size = size.y / 2;
    view.position = {size.x / 2, size.y / 2, -10};
    // The cameras' colour stays under the UI, while depth and stencil start afresh so that old
    // mask values cannot let items through.
    view.clearColor = false;
    view.clearDepthStencil = true;
    renderer->Draw(view, list);
    list.Clear();
}

// Goes through the same layout, collecting and drawing as a frame, but for this one canvas and
// without a focus frame. One unit becomes one pixel. The rectangle, position and scale set here
// stay on the canvas afterwards; `RootCanvases` passes over offscreen canvases, so the frame's own
// layout does not overwrite them.
std::optional<Image> Picture(Canvas& canvas, int width, int height) {
    Application* app = Application::Current();
    Renderer* renderer = app ? app->GetRenderer() : nullptr;
    SceneObject& object = canvas.Owner();
    auto* rect = object.Get<RectTransform>();
    if (!renderer || !rect || !object.ActiveInHierarchy()) return std::nullopt;
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    rect->SetRect({size * -0.5f, size * 0.5f});
    object.SetLocalPosition({size * 0.5f, 0});
    object.SetLocalScale({1, 1, 1});
    LayOutChildren(object, rect->GetRect());
    CanvasPass pass{&canvas, &canvas, {}};
    std::vector<std::pair<int, CanvasPass>> apart;
    Collect(object, Inherited{}, pass, apart, true);
    std::stable_sort(apart.begin(), apart.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CanvasPass> passes;
    for (auto& [order, each] : apart) passes.push_back(std::move(each));
    // A list of its own leaves the one that `Draw` reuses untouched.
    DrawList list;
    UiDraw draw;
    draw.list = &list;
    draw.sprites = &app->Sprites();
    draw.fonts = ReadyFonts();
    AddPasses(passes, draw, std::nullopt);
    RenderTexture target(width, height);
    View view;
    view.projection = Projection::Orthographic;
    view.size = size.y / 2;
    view.position = {size.x / 2, size.y / 2, -10};
    view.target = &target;
    view.clearColor = true;
    // Transparent, so the picture holds the canvas alone and keeps its alpha where nothing is
    // drawn.
    view.background = Color{0, 0, 0, 0};
    view.clearDepthStencil = true;
    renderer->Draw(view, list);
    return target.ReadPixels();
}

int MakeGlyphs(std::string_view text, FontFace face, int most) {
    // Undrawn frames need no glyphs ahead: a text makes its own when it is first drawn.
    if (!World::Drawing()) return 0;
    Fonts* ready = ReadyFonts();
    return ready ? ready->MakeGlyphs(text, face, most) : 0;
}

// Remembered even before the fonts exist, since `ReadyFonts` applies the choice when it makes
// them; existing fonts change at once.
void SetHanForms(HanForms forms) {
    hanForms = forms;
    if (fonts) fonts->SetHanForms(forms);
}

}  // namespace canvas_frame
}  // namespace kelto
