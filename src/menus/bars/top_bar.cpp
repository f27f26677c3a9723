#include "menus/bars/top_bar.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/events/nb_kelto_event_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "menus/dialogs/popup_base.h"
#include "menus/screens/menu_handler.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(TopBar);

namespace {
constexpr float DialogMargin = 3;  // units between a dialog's top and the counters
constexpr const char* ShowEvent = "ShowTopBar";
constexpr const char* HideEvent = "HideTopBar";
constexpr float TitleMargin = 4;       // units between a title and the counters or a button beside it
constexpr float SmallestTitle = 0.6f;  // of its size: a title is never made smaller than that

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// Where a dialog's frame and everything on it stand on its own canvas, as the anchors place them; what a mask
/// clips, and what a layout group places, stays inside that one's rectangle.
std::optional<Rect> Extent(const SceneObject& root, const SceneObject& part, const Rect& whole) {
    std::optional<Rect> extent;
    if (const auto* rect = part.Get<RectTransform>()) extent = rect->AnchoredIn(root, whole);
    if (part.Get<RectMask2D>() || part.Get<Mask>() || part.Get<LayoutGroup>()) return extent;
    for (const SceneObject* child : part.Children()) {
        if (!child->ActiveSelf()) continue;
        if (const auto inner = Extent(root, *child, whole)) extent = extent ? Union(*extent, *inner) : *inner;
    }
    return extent;
}
}  // namespace

void TopBar::Describe(Type<TopBar>&) {}

// The order it starts with is the one it returns to, captured once.
void TopBar::OnCreate() {
    if (auto* canvas = Get<Canvas>()) _defaultSortingOrder = canvas->sortOrder;
}

void TopBar::OnEnable() {
    if (_observing) return;
    NBKeltoEventManager::AddObserver(*this, ShowEvent);
    NBKeltoEventManager::AddObserver(*this, HideEvent);
    _observing = true;
}

void TopBar::OnDisable() {
    if (!_observing) return;
    NBKeltoEventManager::RemoveObserver(*this, ShowEvent);
    NBKeltoEventManager::RemoveObserver(*this, HideEvent);
    _observing = false;
}

void TopBar::EventHappened(const NBEvent& event) {
    auto* canvas = Get<Canvas>();
    if (!canvas) return;
    if (event.EventName == ShowEvent) canvas->sortOrder = TopSortingOrder;
    if (event.EventName == HideEvent) canvas->sortOrder = _defaultSortingOrder;
}

void TopBar::OnLateFrame() {
    KeepTitlesClear();
    KeepDialogsClear();
}

std::optional<Rect> TopBar::Counters() const {
    SceneObject* root = Owner().Parent();
    const Canvas* canvas = root ? root->Get<Canvas>() : nullptr;
    if (!canvas) return std::nullopt;
    const Rect whole{{0, 0}, canvas->Size()};
    std::optional<Rect> counters;
    for (SceneObject* counter : Owner().Children()) {
        if (!counter->ActiveSelf()) continue;
        for (const SceneObject* part : {counter, counter->Find("Icon")}) {
            const auto* rect = part ? part->Get<RectTransform>() : nullptr;
            if (!rect) continue;
            const Rect area = rect->AnchoredIn(*root, whole);
            counters = counters ? Union(*counters, area) : area;
        }
    }
    return counters;
}

void TopBar::KeepTitlesClear() {
    SceneObject* root = Owner().Parent();
    const Canvas* canvas = root ? root->Get<Canvas>() : nullptr;
    SceneObject* screens = root ? root->Find("Screens") : nullptr;
    if (!canvas || !screens) return;
    // In the root canvas's units, as the anchors place things on this shape of screen.
    const Rect whole{{0, 0}, canvas->Size()};
    auto placed = [&](const SceneObject& object) {
        const auto* rect = object.Get<RectTransform>();
        return rect ? std::optional<Rect>(rect->AnchoredIn(*root, whole)) : std::nullopt;
    };
    // Where the counters begin, icons and all, and how low they reach.
    const std::optional<Rect> counters = Counters();
    if (!counters) return;
    // A screen's title, and the titles of what opens over the screen (the prize machine over the tournament).
    std::vector<std::pair<SceneObject*, SceneObject*>> titles;  // a title, and what holds it
    for (SceneObject* screen : screens->Children()) {
        if (!screen->ActiveSelf()) continue;
        if (SceneObject* title = screen->Find("Title")) titles.emplace_back(title, screen);
        for (SceneObject* over : screen->Children())
            if (over->ActiveSelf() && over->Name() != "Title")
                for (SceneObject* child : over->Children())
                    if (child->Name() == "Title") titles.emplace_back(child, over);
    }
    for (auto [title, holder] : titles) {
        auto* rect = title->Get<RectTransform>();
        if (!rect) continue;
        auto kept =
            std::find_if(_titles.begin(), _titles.end(), [&](const Title& t) { return t.object.Get() == title; });
        if (kept == _titles.end())
            kept =
                _titles.insert(_titles.end(), {Ref<SceneObject>(title), rect->anchoredPosition, title->LocalScale()});
        // Where its screen puts it, then moved only where the counters stand level with it.
        rect->anchoredPosition = kept->position;
        const Rect area = rect->AnchoredIn(*root, whole);
        const float width = area.Width() * kept->scale.x;
        const float centre = area.Center().x;
        // Clear of every button of the screen that stands level with the title on its left: a back button, a door.
        float left = TitleMargin;
        for (const SceneObject* button : holder->Children()) {
            if (button == title || !button->ActiveSelf() || !button->Get<Selectable>()) continue;
            const auto beside = placed(*button);
            if (beside && beside->Center().x < centre && beside->min.y < area.max.y && area.min.y < beside->max.y)
                left = std::max(left, beside->max.x + TitleMargin);
        }
        const float right = counters->min.x - TitleMargin;
        const bool level = area.min.y < counters->max.y && counters->min.y < area.max.y;
        float at = centre, scale = 1;
        if (level && centre + width / 2 > right) {
            at = right - width / 2;
            if (at - width / 2 < left) {
                scale = std::max(SmallestTitle, (right - left) / width);
                at = right - width * scale / 2;
            }
        }
        rect->anchoredPosition.x = kept->position.x + (at - centre);
        const Vec3 size{kept->scale.x * scale, kept->scale.y * scale, kept->scale.z};
        if (title->LocalScale().x != size.x || title->LocalScale().y != size.y) title->SetLocalScale(size);
    }
}

// Once each, the dialog that shows and the menus' popup on top.
void TopBar::KeepDialogsClear() {
    DialogManager* dialogs = DialogManager::Instance();
    if (Dialog* dialog = dialogs ? dialogs->ActiveDialog() : nullptr;
        dialog && _placedDialog.Get() != dialog && dialog->Owner().ActiveInHierarchy()) {
        _placedDialog = Ref<Component>(dialog);
        if (auto* element = dialog->Owner().GetInChildren<DialogElement>(true))
            KeepClear(dialog->Owner(), element->Owner());
    }
    SceneObject* root = Owner().Parent();
    const MenuHandler* handler = root ? root->Get<MenuHandler>() : nullptr;
    if (PopupBase* popup = handler ? handler->TopMostPopup() : nullptr;
        popup && _placedPopup.Get() != popup && popup->Owner().ActiveInHierarchy()) {
        _placedPopup = Ref<Component>(popup);
        if (SceneObject* frame = popup->Frame()) KeepClear(popup->Owner(), *frame);
    }
}

// The frame, its heading and close button included, moved down under the counters when it would reach up under
// them; one clear of them stays where its template puts it. The root stands over the whole screen.
void TopBar::KeepClear(const SceneObject& root, SceneObject& frame) {
    SceneObject* menus = Owner().Parent();
    const Canvas* canvas = menus ? menus->Get<Canvas>() : nullptr;
    auto* rect = frame.Get<RectTransform>();
    const std::optional<Rect> counters = Counters();
    if (!canvas || !rect || !counters) return;
    const std::optional<Rect> extent = Extent(root, frame, {{0, 0}, canvas->Size()});
    if (!extent || extent->max.x <= counters->min.x || counters->max.x <= extent->min.x) return;
    const float over = extent->max.y - (counters->min.y - DialogMargin);
    if (over > 0) rect->anchoredPosition.y -= over;
}

}  // namespace kelto
